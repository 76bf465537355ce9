// The component registry gives a name to one thing only: a second type, field,
// operation or static field under a taken name is refused with one error line
// naming the type and the name; running the same registration again is harmless.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/registry.h"
#include "platform/log/log.h"

namespace {

// The registry lives as long as the process and ties a name to a type in both directions. These
// small types and their reg_ names exist for these tests alone, so that the clashes made on
// purpose do not touch other registrations.
struct RegA : engine::Component {
    int hp = 0;
    int twice() const { return 2 * hp; }
    void go() {}
};
struct RegB : engine::Component {
    int hp = 0;
};
struct RegC : engine::Component {};

// Two variables of the same type, so that a second static field under the same name differs in its
// address and nothing else.
inline int reg_static_a = 0;
inline int reg_static_b = 0;

// Called by both tests, so each can run alone or after the other: if the names are already there,
// the call is a replay.
void register_a(engine::Registry& r) {
    r.component<RegA>("reg_a").field("hp", &RegA::hp).property("twice", &RegA::twice).op("go", &RegA::go);
    r.static_field("RegOwner", "count", &reg_static_a);
}

}  // namespace

TEST(Registry, RunningTheSameRegistrationAgainChangesNothing) {
    auto& r = engine::Registry::instance();
    engine::log::set_stderr_enabled(false);
    register_a(r);
    // The problem list may already hold entries from other tests, so the count is compared with
    // this starting point and not with zero.
    const size_t problems = r.problems().size();
    engine::log::Capture cap;
    register_a(r);
    EXPECT_EQ(cap.count(engine::log::Level::Error), 0);
    EXPECT_EQ(r.problems().size(), problems);
    ASSERT_NE(r.find("reg_a"), nullptr);
    // The property counts as a field: "hp" and "twice" make two.
    EXPECT_EQ(r.find("reg_a")->fields().size(), 2u);
    EXPECT_NE(r.find("reg_a")->operation("go"), nullptr);
}

TEST(Registry, ASecondThingUnderATakenNameIsRefusedWithOneErrorNamingBoth) {
    auto& r = engine::Registry::instance();
    engine::log::set_stderr_enabled(false);
    register_a(r);
    // The cases share one registry and run in order. The first tries RegB under a taken name, and
    // a later one registers the same type as "reg_b", so a refused attempt must not bind the type
    // to anything. A null error marks a case that has to pass.
    const struct {
        const char* what;
        std::function<void()> registration;
        const char* error;
    } cases[] = {
        {"another type under a taken name", [&] { r.component<RegB>("reg_a").field("hp", &RegB::hp); },
         "component 'reg_a': the name is already taken by another type"},
        {"the same type under a second name", [&] { r.component<RegA>("reg_a_again"); },
         "component 'reg_a_again': this type is already registered as 'reg_a'"},
        {"a fresh type, then a replay", [&] { r.component<RegC>("reg_c"); r.component<RegA>("reg_a"); },
         nullptr},
        {"a field twice in one registration",
         [&] { r.component<RegB>("reg_b").field("hp", &RegB::hp).field("hp", &RegB::hp); },
         "component 'reg_b': field 'hp' is registered twice"},
        {"a property under a field's name",
         [&] {
             // A new type with a free name leaves the clash inside the component as the one
             // possible error. Fields and properties share one set of names.
             struct RegD : engine::Component {
                 int hp = 0;
                 int get() const { return hp; }
             };
             r.component<RegD>("reg_d").field("hp", &RegD::hp).property("hp", &RegD::get);
         },
         "component 'reg_d': field 'hp' is registered twice"},
        {"an operation twice",
         [&] {
             // Two different methods, so the second op() call is a real clash and not a repeat of
             // the first.
             struct RegE : engine::Component {
                 void a() {}
                 void b() {}
             };
             r.component<RegE>("reg_e").op("run", &RegE::a).op("run", &RegE::b);
         },
         "component 'reg_e': operation 'run' is registered twice"},
        {"a static field twice", [&] { r.static_field("RegOwner", "count", &reg_static_b); },
         "static field 'RegOwner.count' is registered twice"},
    };
    for (auto& c : cases) {
        // A new capture for each case starts its error count at zero.
        engine::log::Capture cap;
        const size_t problems = r.problems().size();
        c.registration();
        if (!c.error) {
            EXPECT_EQ(cap.count(engine::log::Level::Error), 0) << c.what;
            continue;
        }
        // The first count takes all errors, the second those with the expected text. Both being 1
        // rules out extra errors, such as one from the field() call chained to a refused
        // component.
        EXPECT_EQ(cap.count(engine::log::Level::Error), 1) << c.what;
        EXPECT_EQ(cap.count(engine::log::Level::Error, c.error), 1) << c.what;
        // Asserted, so that back() below reads the entry this case added.
        ASSERT_EQ(r.problems().size(), problems + 1) << c.what;
        EXPECT_NE(r.problems().back().find(c.error), std::string::npos) << c.what;
    }
    // The first registrations stand.
    EXPECT_EQ(r.find("reg_a")->id(), engine::type_id<RegA>());
    // The refused second name must not have been entered as an alias.
    EXPECT_EQ(r.find("reg_a_again"), nullptr);
    EXPECT_EQ(r.find("reg_b")->fields().size(), 1u);
    // Writing to the first variable and reading through the registry shows which address was kept.
    // Had the second one replaced it, the result would be 0.
    reg_static_a = 5;
    EXPECT_EQ(r.static_field("RegOwner", "count")->get().as_int(), 5);
}
