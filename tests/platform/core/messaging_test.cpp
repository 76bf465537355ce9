/*
 * Checks how a message sent by name finds operations on an object's components, how its argument
 * is converted, and how calls can be scheduled by name. Sending runs the operations before it
 * returns, so those tests read the probe's counters straight away. Scheduled calls run while the
 * engine steps, and their tests count frames of 1/60 s. Declared messages add a typed constant
 * shared by sender and receiver and can be looked up in a catalogue.
 */
#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "support/probe.h"

using engine::Engine;
using engine::GameObject;
using engine::SendOptions;
using engine::Value;

class Messaging : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::set_stderr_enabled(false);
        Probe::register_type();
    }
    Engine eng;
};

// Two components of the same type on one object both answer. No frame is stepped between sending
// and checking, so a queued delivery would fail here.
TEST_F(Messaging, ReachesEveryEnabledReceiverOnTheObjectSynchronously) {
    GameObject* o = eng.create_object("o");
    auto* a = o->add_component<Probe>();
    auto* b = o->add_component<Probe>();
    EXPECT_EQ(o->send_message("hit"), 2);
    EXPECT_EQ(a->hits, 1);
    EXPECT_EQ(b->hits, 1);
}

TEST_F(Messaging, UnansweredMessageLogsUnlessReceiverIsOptional) {
    GameObject* o = eng.create_object("o");
    engine::log::Capture cap;
    o->send_message("no_such_op");
    EXPECT_EQ(cap.count(engine::log::Level::Error, "no_such_op"), 1);
    // Drops the first error, so the empty list below speaks for the second send alone.
    cap.clear();
    o->send_message("no_such_op", {}, SendOptions::DontRequireReceiver);
    EXPECT_TRUE(cap.lines().empty());
}

TEST_F(Messaging, ArgumentsConvertAtTheReceiver) {
    GameObject* o = eng.create_object("o");
    auto* p = o->add_component<Probe>();
    struct Case {
        Value arg;
        int want_int;
    };
    // Floats are cut toward zero, not rounded down: -2.9 becomes -2 and not -3.
    for (auto [arg, want] : std::vector<Case>{{Value(2.9f), 2}, {Value(-2.9f), -2}, {Value(7), 7}, {Value(true), 1}}) {
        o->send_message("take_int", arg);
        EXPECT_EQ(p->last_int, want) << arg.to_string();
    }
    o->send_message("take_float", Value(3));
    EXPECT_FLOAT_EQ(p->last_float, 3.0f);
    o->send_message("take_name", Value("sniper"));
    EXPECT_EQ(p->label, "sniper");
}

TEST_F(Messaging, ValueFormsForTheConsole) {
    GameObject* parent = eng.create_object("ingamegui");
    GameObject* child = eng.create_object("pause_panel", parent);
    EXPECT_EQ(Value(5).to_string(), "5");
    EXPECT_EQ(Value(2.5f).to_string(), "2.5");
    EXPECT_EQ(Value(true).to_string(), "true");
    // Whole components print without a decimal point, and the commas match what the console
    // accepts after "vec:".
    EXPECT_EQ(Value(glm::vec3(1, 2.5f, -3)).to_string(), "1,2.5,-3");
    // An object prints as its path from the root.
    EXPECT_EQ(Value(child).to_string(), "/ingamegui/pause_panel");
    eng.destroy(child);
    EXPECT_EQ(Value(engine::ObjectRef()).to_string(), "none");
}

TEST_F(Messaging, ScheduledCallsRunByNameInGameTimeAndCancel) {
    GameObject* o = eng.create_object("o");
    auto* p = o->add_component<Probe>();
    p->invoke("hit", 0.5f);
    p->invoke("hit", 1.0f);
    // 31 frames is about 0.517 s: past the first call at 0.5 s and well before the second at 1 s,
    // which is therefore still pending.
    for (int i = 0; i < 31; ++i) eng.step_frame();
    EXPECT_EQ(p->hits, 1);
    EXPECT_TRUE(p->is_invoking("hit"));
    p->cancel_invoke("hit");
    // Runs on to about 1.5 s, so the cancelled call would have come due in this time.
    for (int i = 0; i < 60; ++i) eng.step_frame();
    EXPECT_EQ(p->hits, 1);
    EXPECT_FALSE(p->is_invoking());
}

TEST_F(Messaging, ScheduledCallsStandStillAtTimeScaleZeroAndDieWithTheirObject) {
    GameObject* o = eng.create_object("o");
    auto* p = o->add_component<Probe>();
    p->invoke("hit", 0.1f);
    eng.time().time_scale = 0.0f;
    for (int i = 0; i < 60; ++i) eng.step_frame();
    EXPECT_EQ(p->hits, 0);
    eng.time().time_scale = 1.0f;
    // 0.1 s is 6 frames; the seventh leaves room for rounding. The 60 frames at time scale 0 must
    // not have used up any of the delay.
    for (int i = 0; i < 7; ++i) eng.step_frame();
    EXPECT_EQ(p->hits, 1);
    GameObject* o2 = eng.create_object("o2");
    o2->add_component<Probe>()->invoke("hit", 0.1f);
    // Destroyed while its call is still pending. The 20 frames that follow last about 0.33 s and
    // so pass the due time.
    eng.destroy(o2);
    for (int i = 0; i < 20; ++i) eng.step_frame();  // must not touch the freed component
}

TEST_F(Messaging, RepeatingCallsRepeat) {
    auto* p = eng.create_object("o")->add_component<Probe>();
    p->invoke_repeating("hit", 0.0f, 0.25f);
    // 60 frames end at 1 s, and the call due at that very moment counts too: one at the start plus
    // four periods of 0.25 s.
    for (int i = 0; i < 60; ++i) eng.step_frame();
    EXPECT_EQ(p->hits, 5);  // at 0, 0.25, 0.5, 0.75 and 1 s
}

TEST_F(Messaging, BroadcastReachesActiveChildren) {
    GameObject* root = eng.create_object("root");
    GameObject* a = eng.create_object("a", root);
    GameObject* b = eng.create_object("b", root);
    auto* pa = a->add_component<Probe>();
    auto* pb = b->add_component<Probe>();
    // An inactive child is skipped, although the broadcast starts at its active parent.
    b->set_active(false);
    root->broadcast_message("hit");
    EXPECT_EQ(pa->hits, 1);
    EXPECT_EQ(pb->hits, 0);
}

// Declared messages: one spelling for sender and receiver, the argument's type
// fixed by the declaration, and every declaration in the catalogue.
namespace {
// These two use names that the probe's operations already have, so a declared message also reaches
// an operation registered under a plain string.
const engine::Message<> kHit{"hit"};
const engine::Message<int> kTakeInt{"take_int"};

// Has one operation, registered through the declaration and not through a string, so the name is
// spelled in one place.
struct Declared : engine::Component {
    int heard = 0;
    void hear(int v) { heard = v; }
};
const engine::Message<int> kHear{"declared_hear"};
}  // namespace

TEST_F(Messaging, DeclaredMessagesReachTheirOperationsAndEnterTheCatalogue) {
    engine::Registry::instance().component<Declared>("Declared").op(kHear, &Declared::hear);
    GameObject* o = eng.create_object("o");
    auto* p = o->add_component<Probe>();
    auto* d = o->add_component<Declared>();
    // Two components sit on the object, but just the one with a matching operation is counted.
    EXPECT_EQ(o->send(kHit), 1);
    EXPECT_EQ(p->hits, 1);
    EXPECT_EQ(o->send(kTakeInt, 7), 1);
    EXPECT_EQ(o->send(kHear, 5), 1);
    EXPECT_EQ(d->heard, 5);

    const engine::MessageInfo* hear = engine::MessageCatalogue::find("declared_hear");
    ASSERT_NE(hear, nullptr);
    EXPECT_EQ(hear->argument, "int");
    ASSERT_NE(engine::MessageCatalogue::find("hit"), nullptr);
    // A message declared without an argument is listed with the type "none". An unknown name gives
    // a null pointer and no entry.
    EXPECT_EQ(engine::MessageCatalogue::find("hit")->argument, "none");
    EXPECT_EQ(engine::MessageCatalogue::find("never_declared"), nullptr);
}
