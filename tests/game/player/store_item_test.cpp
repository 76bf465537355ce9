// The consumables stock: store defaults and mirroring, the medical kit, the
// air strike and its sweep over every soldier.
#include "game/player/store_item_controller.h"

#include "game/enemies/enemy_damage.h"
#include "platform/core/routine.h"
#include "player_fixture.h"

using engine::GameObject;
using game::store_item_controller;

namespace {

/// The aircraft's sweep as the air strike flies it: every soldier found when it
/// starts gets "die_with_air_strike", one after another, 0.05 s apart.
struct AirStrikeStub : engine::Component {
    void start() override { start_routine(sweep()); }
    engine::Routine sweep() {
        // The list is fixed at the start, but soldiers can be destroyed while the routine waits.
        // An ObjectRef then tests false, where a plain pointer would dangle.
        std::vector<engine::ObjectRef> targets;
        for (GameObject* s : engine().find_all_with_tag("enemy_soldier")) targets.emplace_back(s);
        for (auto& t : targets) {
            // A soldier that is already gone is skipped without using up a 0.05 s wait.
            if (!t) continue;
            t->send_message("die_with_air_strike", {}, engine::SendOptions::DontRequireReceiver);
            // The wait follows the message, so the first soldier is hit at once and four soldiers
            // are hit at 0, 0.05, 0.10 and 0.15 s.
            co_await engine::wait_seconds(0.05f);
        }
    }
};

class StoreItems : public PlayerFixture {
  protected:
    void SetUp() override {
        // The base set-up comes first because it resets the counters and gives the engine its
        // store.
        PlayerFixture::SetUp();
        engine::Registry::instance().component<AirStrikeStub>("AirStrikeStub");
    }
    // The controller reads and fills the store as soon as it is added, before a frame runs. A test
    // that wants its own stock must therefore write it to the store before this call.
    store_item_controller* add_controller() {
        GameObject* o = eng.create_object("store_items");
        o->set_tag("store_item_controller");
        auto* c = o->add_component<store_item_controller>();
        c->jet = eng.load_template("jet");
        return c;
    }
};

TEST_F(StoreItems, DefaultsAreWrittenOnlyWhenMissing) {
    struct Case {
        bool preset;
        std::vector<int> counts;
    };
    for (const Case& c : {Case{false, {1, 1, 0}}, Case{true, {3, 2, 5}}}) {
        // Assigning to the same member keeps the pointer the engine got from set_store valid while
        // its contents start empty.
        store = engine::store::SettingsStore::in_memory();
        if (c.preset) {
            store.set_int("air_strike_count", 3);
            store.set_int("medic_pack_count", 2);
            store.set_int("shield_count", 5);
        }
        build_level();
        auto* items = add_controller();
        // The fallback of -1 tells a missing key from a stored 0, which matters for the shield
        // count whose default is 0.
        EXPECT_EQ(store.get_int("air_strike_count", -1), c.counts[0]);
        EXPECT_EQ(store.get_int("medic_pack_count", -1), c.counts[1]);
        EXPECT_EQ(store.get_int("shield_count", -1), c.counts[2]);
        eng.step_frame();
        // One frame gives exactly one report, in the order air strikes, medical kits, shields.
        EXPECT_EQ(gui->item_reports, (std::vector<std::vector<int>>{c.counts}));
        EXPECT_TRUE(items->can_bombar);
        EXPECT_EQ(items->player.get(), player);
        // Clears the scene so that the second case finds its own HUD and player, not those of the
        // first.
        for (GameObject* o : eng.root_objects()) eng.destroy(o);
        eng.step_frame();
    }
}

TEST_F(StoreItems, MedicalKitHealsAndUsesOneFromTheStock) {
    store.set_int("medic_pack_count", 1);
    build_level();
    auto* items = add_controller();
    eng.step_frame();
    player->send_message("make_damage", 40.0f);
    // One call has to change four places: the player's damage, the controller's count, the store
    // and the HUD.
    items->use_medic_kit();
    EXPECT_EQ(health->overall_damage, 0.0f);
    EXPECT_EQ(items->medic_pack_count, 0);
    EXPECT_EQ(store.get_int("medic_pack_count"), 0);
    // The air strike count of 1 is the default, as this test stores only the medical kits.
    EXPECT_EQ(gui->item_reports.back(), (std::vector<int>{1, 0, 0}));

    run(1.2f);
    player->send_message("make_damage", 30.0f);
    // The number of reports is kept because a repeated push of the same counts would not show in
    // the last entry.
    size_t reports = gui->item_reports.size();
    items->use_medic_kit();  // empty stock: nothing
    EXPECT_EQ(health->overall_damage, 30.0f);
    EXPECT_EQ(gui->item_reports.size(), reports);
    EXPECT_EQ(store.get_int("medic_pack_count"), 0);
}

TEST_F(StoreItems, AirStrikeSendsTheJetBesideThePlayerAndUsesOne) {
    store.set_int("air_strike_count", 2);
    build_level();
    player->transform().set_position({4, 1, -6});
    auto* items = add_controller();
    eng.step_frame();
    items->bombard_enemies();
    GameObject* jet = eng.find_with_tag("jet");
    ASSERT_NE(jet, nullptr);
    // The jet appears at the player's position plus (-10, -2, 0): (4, 1, -6) becomes (-6, -1, -6).
    EXPECT_EQ(jet->transform().position(), glm::vec3(-6, -1, -6));
    glm::vec3 to_player = glm::normalize(glm::vec3(4, 1, -6) - jet->transform().position());
    // A dot product of 1 between two unit vectors means the jet's nose points straight at the
    // player.
    EXPECT_NEAR(glm::dot(jet->transform().forward(), to_player), 1.0f, 1e-5f);
    EXPECT_EQ(items->air_strike_count, 1);
    EXPECT_EQ(store.get_int("air_strike_count"), 1);
    EXPECT_EQ(gui->item_reports.back(), (std::vector<int>{1, 1, 0}));
}

TEST_F(StoreItems, EmptyStockSendsNoJet) {
    // A stored 0 counts as present, so the default of 1 does not replace it.
    store.set_int("air_strike_count", 0);
    build_level();
    auto* items = add_controller();
    eng.step_frame();
    size_t reports = gui->item_reports.size();
    items->bombard_enemies();
    EXPECT_EQ(eng.count_with_tag("jet"), 0);
    EXPECT_EQ(gui->item_reports.size(), reports);
    items->consume_air_strike();  // pushes the counts anyway, stays at 0
    EXPECT_EQ(items->air_strike_count, 0);
    EXPECT_EQ(store.get_int("air_strike_count"), 0);
    EXPECT_EQ(gui->item_reports.size(), reports + 1);
}

TEST_F(StoreItems, WithoutAPlayerTheJetAimsAtTheCameraOrTheOrigin) {
    store.set_int("air_strike_count", 2);
    // build_level is not called, so there is neither a player nor a HUD, and the controller must
    // work without both.
    auto* items = add_controller();
    GameObject* cam = eng.create_object("camera");
    cam->set_tag("MainCamera");
    cam->transform().set_position({0, 5, 0});
    eng.step_frame();
    items->bombard_enemies();
    EXPECT_EQ(eng.find_with_tag("jet")->transform().position(), glm::vec3(-10, 3, 0));
    // The first jet is removed so that the next lookup by tag can only find the second one.
    eng.destroy(eng.find_with_tag("jet"));
    eng.destroy(cam);
    // With the camera gone too, the same offset is applied to the origin. The target is looked up
    // per strike, and both strikes are paid for, which takes the stock from 2 to 0.
    items->bombard_enemies();
    EXPECT_EQ(eng.find_with_tag("jet")->transform().position(), glm::vec3(-10, -2, 0));
    EXPECT_EQ(items->air_strike_count, 0);
}

TEST_F(StoreItems, ReloadPicksUpWhatTheShopStored) {
    build_level();
    auto* items = add_controller();
    eng.step_frame();
    store.set_int("air_strike_count", 4);
    store.set_int("medic_pack_count", 3);
    store.set_int("shield_count", 2);
    // The controller keeps its own copies of the counts, so changes made directly in the store
    // need this call to reach it and the HUD.
    items->calculate_variable_values();
    EXPECT_EQ(items->air_strike_count, 4);
    EXPECT_EQ(gui->item_reports.back(), (std::vector<int>{4, 3, 2}));
}

TEST_F(StoreItems, AirStrikeReachesEverySoldierOneByOne) {
    store.set_int("air_strike_count", 1);
    build_level();
    std::vector<engine::ObjectRef> soldiers;
    // The distances run from 12 to over 1200 units and are not in order, so the sweep can depend
    // neither on range nor on nearness.
    for (glm::vec3 p : {glm::vec3(5, 0, 40), glm::vec3(-30, 0, 90), glm::vec3(0, 0, 12),
                        glm::vec3(900, 0, 900)}) {
        GameObject* s = eng.create_object("soldier");
        s->set_tag("enemy_soldier");
        s->transform().set_position(p);
        s->add_component<game::enemy_damage>();
        soldiers.emplace_back(s);
    }
    auto* items = add_controller();
    eng.step_frame();
    items->bombard_enemies();
    std::vector<double> died(soldiers.size(), -1.0);
    // 200 frames of 0.005 s make one second, far more than four soldiers need, in steps ten times
    // finer than the 0.05 s gap.
    for (int frame = 0; frame < 200; ++frame) {
        for (size_t i = 0; i < soldiers.size(); ++i)
            if (!soldiers[i] && died[i] < 0) died[i] = eng.time().time;
        eng.step_frame(0.005f);
    }
    // This stops the test if a soldier survived, as the -1 marker would make the differences below
    // meaningless.
    for (size_t i = 0; i < soldiers.size(); ++i) ASSERT_GE(died[i], 0.0) << "soldier " << i;
    // Positive gaps also prove that the soldiers die in the order they were created. The tolerance
    // is one frame of 0.005 s plus a little for rounding.
    for (size_t i = 1; i < soldiers.size(); ++i)
        EXPECT_NEAR(died[i] - died[i - 1], 0.05, 0.0051) << i;
    // Four deaths give four kills, so none is counted twice.
    EXPECT_EQ(stubs::Counters::soldier_killed, 4);
    EXPECT_EQ(gui->kills_shown, 4);
}

}  // namespace
