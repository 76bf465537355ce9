// The soldiers' own animator controllers (assets/animation): every parameter
// the movement code sets, every state name and tag it follows, clips only on
// parts the soldier model has; and whole soldiers run on them: a type-1
// soldier patrols, is alarmed and fights fifteen stands at a blocker; a type-2
// soldier wanders, then attacks, fires, ducks and moves on.
#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "movement_fixture.h"
#include "platform/anim/animator_controller.h"

using movement_test::BulletStub;
using movement_test::MovementFixture;

namespace {

// The root folder of the game's own assets, fixed when the tests are built. Paths to the model and
// to the controllers are put together from it.
const std::string kAssets = LONGSHOT_ASSETS_DIR;

// One entry of the model file. Offset and rotation are relative to the parent part, the rotation
// in Euler angles. An empty parent means the part hangs directly below the model object.
struct ModelPart {
    std::string name, parent;
    glm::vec3 offset{0.0f}, rotation{0.0f};
};

// Keeps the order of the file, which the callers rely on: both look up a part's parent among the
// parts already handled, so a parent has to be listed before its children. A file that cannot be
// opened makes the parser throw.
std::vector<ModelPart> model_parts() {
    std::ifstream in(kAssets + "/models/soldier.json");
    nlohmann::json j = nlohmann::json::parse(in);
    std::vector<ModelPart> out;
    for (const auto& p : j["parts"]) {
        ModelPart m;
        m.name = p["name"];
        // The optional keys are tested first because reading a missing key from a const JSON
        // object is undefined. Parts without them keep the zero defaults.
        if (p.contains("parent")) m.parent = p["parent"];
        if (p.contains("offset")) m.offset = {p["offset"][0], p["offset"][1], p["offset"][2]};
        if (p.contains("rotation")) m.rotation = {p["rotation"][0], p["rotation"][1], p["rotation"][2]};
        out.push_back(m);
    }
    return out;
}

/// Part name -> its path below the model object ("hips/torso/head").
std::map<std::string, std::string> model_part_paths() {
    std::map<std::string, std::string> paths;
    // Each path extends the one stored for the parent: hips gives "hips", torso below it
    // "hips/torso", and head below that "hips/torso/head". If a parent came after its child, the
    // lookup would create an empty entry and the child's path would start with a slash.
    for (const ModelPart& p : model_parts())
        paths[p.name] = p.parent.empty() ? p.name : paths[p.parent] + "/" + p.name;
    return paths;
}

// What the code needs from one controller: parameters by type, states by name and states by tag.
// An empty list simply skips its check.
struct Expect {
    const char* file;
    std::vector<const char*> bools, floats, state_names, state_tags;
};

// These names repeat the strings the movement code uses. When that code sets a new parameter or
// follows a new state, the name belongs here too, or a controller lacking it would still pass.
const Expect kControllers[] = {
    {"animation/soldier_type1.json",
     {"idle_look", "look_here_there", "scared_run", "crouch", "one_frame", "after_fire_simple_run", "idle_pillar",
      "after_pillar_run", "start_fire_for_pillar"},
     {},
     {},
     {"idle_look_tag", "look_here_there_tag", "idle_for_pillar", "firing_stand_tag", "hit_tag"}},
    {"animation/soldier_type2.json",
     {"being_hit", "being_react", "running", "hide", "attack", "shoot"},
     {"mover_speed", "rand_idle", "rand_reaction", "rand_running"},
     {"idle_state", "hit_state", "first_reaction_state", "hit_state_2", "shooting_state", "crouch_state"},
     {}},
};

class ControllerContent : public ::testing::TestWithParam<Expect> {};

TEST_P(ControllerContent, NamesEveryParameterStateAndTagOnRealParts) {
    const Expect& e = GetParam();
    auto loaded = engine::anim::load_controller(kAssets + "/" + e.file);
    // Stops the test here on failure, because the next line dereferences the loaded value.
    ASSERT_TRUE(loaded) << loaded.error;
    const engine::anim::AnimatorController& c = *loaded.value;
    // Returns an empty optional for an unknown parameter. That compares unequal to every type, so
    // a missing parameter fails the checks below just as one of the wrong type does.
    auto type_of = [&](const char* p) {
        int i = c.find_parameter(p);
        return i < 0 ? std::optional<engine::anim::ParameterType>{} : c.parameters()[size_t(i)].type;
    };
    for (auto* p : e.bools) EXPECT_EQ(type_of(p), engine::anim::ParameterType::Bool) << p;
    for (auto* p : e.floats) EXPECT_EQ(type_of(p), engine::anim::ParameterType::Float) << p;
    for (auto* s : e.state_names) EXPECT_GE(c.find_state(0, s), 0) << s;
    // Several states may share a tag, so the states of the first layer are searched and one match
    // is enough.
    for (auto* tag : e.state_tags) {
        bool found = false;
        for (const auto& s : c.layers()[0].states) found |= s.tag == tag;
        EXPECT_TRUE(found) << tag;
    }
    for (const auto& s : c.layers()[0].states) EXPECT_TRUE(s.clip) << "state " << s.name << " has no clip";

    // Tracks name the paths of the child objects the soldier's renderer makes,
    // one per model part, nested as the parts are.
    const std::map<std::string, std::string> paths = model_part_paths();
    // Tracks are compared by full path and not by part name: a track called "head" would fail
    // where the part sits at "hips/torso/head". Moving a part to another parent therefore breaks
    // the clips that animate it.
    std::set<std::string> known;
    for (const auto& [name, path] : paths) known.insert(path);
    for (const std::string& part : c.parts()) EXPECT_TRUE(known.count(part)) << "no model part at " << part;
}

// The test name is cut from the file path. "animation/soldier_" is 18 characters long, so the next
// five give "type1" or "type2". A path with another prefix length would need other numbers, and
// the resulting names have to differ from each other.
INSTANTIATE_TEST_SUITE_P(Soldiers, ControllerContent, ::testing::ValuesIn(kControllers),
                         [](const auto& info) { return std::string(info.param.file).substr(18, 5); });

/// Soldiers built from code on the game's own controllers.
class RealSoldierTest : public MovementFixture {
  protected:
    RealSoldierTest() : MovementFixture(kAssets) {}

    // Builds what both types share: agent, damage and a child object carrying the animator. The
    // movement components are left to the caller, which adds them after this returns, when the
    // animator is already loaded.
    engine::GameObject* soldier(const char* controller) {
        engine::GameObject* s = eng.create_object("soldier");
        s->set_tag("enemy_soldier");
        auto* ag = s->add_component<engine::nav::NavMeshAgent>();
        ag->radius = 0.3f;
        s->add_component<game::enemy_damage>();
        engine::GameObject* model = eng.create_object("model", s);
        model->add_component<engine::anim::AnimatorComponent>()->controller = controller;
        // The controller path is assigned after the component was added, so loading is asked for
        // explicitly once the path is known.
        model->get_component<engine::anim::AnimatorComponent>()->load();
        return s;
    }
};

TEST_F(RealSoldierTest, TheControllerPosesTheModelsNestedParts) {
    // The model's parts as the renderer spawns them: nested, at rest offset and rotation.
    engine::GameObject* s = eng.create_object("posed");
    engine::GameObject* model = eng.create_object("model", s);
    std::map<std::string, engine::GameObject*> made;
    // made.at() throws if a parent has not been created yet, so this loop depends on the
    // parents-first order of model_parts().
    for (const ModelPart& p : model_parts()) {
        engine::GameObject* parent = p.parent.empty() ? model : made.at(p.parent);
        engine::GameObject* o = eng.create_object(p.name, parent);
        o->transform().set_local_position(p.offset);
        o->transform().set_local_rotation(engine::euler_to_quat(p.rotation));
        made[p.name] = o;
    }
    auto* a = model->add_component<engine::anim::AnimatorComponent>();
    a->controller = "animation/soldier_type1.json";
    a->load();
    frames(2);
    // The local position is read, so the check is not disturbed by the pose of the parts above the
    // arm. Animation may turn the arm but must leave its offset alone.
    const glm::vec3 shoulder = made["upper_arm_r"]->transform().local_position();
    EXPECT_NEAR(shoulder.x, 0.26f, 1e-4f) << "parts keep their rest offsets";
    a->play("crouch_idle");
    frames(10);
    // These are world positions. The soldier was left where it was created, so y reads as height
    // above the ground: hips between 0.51 and 0.57, and the right boot below within 0.05 of 0.04.
    EXPECT_NEAR(made["hips"]->transform().position().y, 0.54f, 0.03f) << "kneeling";
    EXPECT_NEAR(made["boot_r"]->transform().position().y, 0.04f, 0.05f) << "the right knee down";
    EXPECT_GT(made["boot_l"]->transform().position().y, 0.0f);
    a->play("firing_stand");
    frames(29);  // risen, the rifle level at the shoulder, before the shot
    const glm::vec3 hand = made["hand_r"]->transform().position();
    // Turns the rifle's own forward axis into world space. The z limit of 0.95 keeps it within
    // about 18 degrees of straight ahead, and the y limit of 0.12 allows about 7 degrees up or
    // down.
    const glm::vec3 aim = made["rifle"]->transform().rotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(hand.y, 1.42f, 0.06f);
    EXPECT_GT(aim.z, 0.95f);
    EXPECT_LT(std::abs(aim.y), 0.12f);
}

TEST_F(RealSoldierTest, TypeOnePatrolsThenFightsFifteenStandsAtABlocker) {
    // Offers blockers only, so the soldier cannot pick a pillar, where it fights differently.
    firing_points({"f_block_a", "f_block_b"});
    engine::GameObject* s = soldier("animation/soldier_type1.json");
    auto* m = s->add_component<game::enemy_movement1>();
    auto* a = animator(s);
    // The two waits follow the patrol through both of its looking poses before the alarm, which
    // shows that the controller's own transitions carry it from one to the other.
    ASSERT_TRUE(run_until([&] { return a->is_tag("look_here_there_tag"); }, 30.0f)) << a->current_state_name();
    ASSERT_TRUE(run_until([&] { return a->is_tag("idle_look_tag"); }, 40.0f)) << a->current_state_name();
    s->send_message("start_shooting");
    ASSERT_TRUE(run_until([&] { return a->is_tag("firing_stand_tag"); }, 30.0f)) << a->current_state_name();
    // Number of the first firing point. A change of this number is the sign that the soldier is
    // done there and has chosen another.
    const int first = m->recieve_pos_firing;
    // Listens from the first stand until the firing point changes. The stands are counted by their
    // log line, so rewording that message in the movement code breaks the count below.
    engine::log::Capture log;
    // Fifteen stands within 120 seconds leave 8 seconds for each. On a timeout the message shows
    // how far the soldier's own counter got.
    ASSERT_TRUE(run_until([&] { return m->recieve_pos_firing != first; }, 120.0f)) << m->fifteen_times;
    EXPECT_EQ(log.count(engine::log::Level::Info, "print for fire, for blocker"), 15);
    ASSERT_TRUE(run_until([&] { return a->is_tag("firing_stand_tag"); }, 30.0f)) << a->current_state_name();
    EXPECT_LT(flat(s->transform().position(), m->target_point_firing), 1.0f);
}

TEST_F(RealSoldierTest, TypeOneAtAPillarRunsAsideFiresAndMovesOn) {
    firing_points({"f_pillar_a", "f_pillar_b"});
    engine::GameObject* s = soldier("animation/soldier_type1.json");
    auto* m = s->add_component<game::enemy_movement1>();
    auto* a = animator(s);
    // Gives the freshly added components their first frames before the alarm reaches them.
    frames(2);
    s->send_message("start_shooting");
    ASSERT_TRUE(run_until([&] { return m->one_time; }, 30.0f)) << a->current_state_name();
    ASSERT_TRUE(run_until([&] { return a->is_tag("firing_stand_tag"); }, 20.0f)) << a->current_state_name();
    const int first = m->recieve_pos_firing;
    // One fight is enough at a pillar, so the limit is 20 seconds here against 120 for the fifteen
    // stands at a blocker.
    ASSERT_TRUE(run_until([&] { return m->recieve_pos_firing != first; }, 20.0f)) << a->current_state_name();
    // The new point is chosen before the animator has changed over, so the running state is looked
    // for 20 frames later.
    frames(20);
    EXPECT_EQ(a->current_state_name(), "fire_run");
}

TEST_F(RealSoldierTest, TypeTwoWandersIdlesThenAttacksFiresDucksAndMovesOn) {
    engine::GameObject* s = soldier("animation/soldier_type2.json");
    auto* w = s->add_component<game::enemy_movement2>();
    auto* at = s->add_component<game::enemy_attacking_1>();
    auto* a = animator(s);
    // The attacking component has to be off from the moment it is added. Until the alarm the
    // wandering component alone drives the soldier, and two active ones would both steer the same
    // agent.
    EXPECT_FALSE(at->enabled());
    ASSERT_TRUE(run_until([&] { return a->is_name("idle_state"); }, 30.0f)) << a->current_state_name();
    ASSERT_TRUE(run_until([&] { return w->is_normal_moving; }, 10.0f)) << a->current_state_name();
    frames(20);
    s->send_message("start_shooting");
    ASSERT_TRUE(run_until([&] { return at->enabled(); }, 5.0f)) << a->current_state_name();
    ASSERT_TRUE(run_until([&] { return a->is_name("shooting_state"); }, 30.0f)) << a->current_state_name();
    const int first = at->mover_pos_number;
    // Starts at 1 with was_shooting true because the wait above ended inside the first shooting
    // state, which the edge count below would otherwise miss.
    int shots = 1;
    bool was_shooting = true;
    ASSERT_TRUE(run_until(
        [&] {
            const bool shooting = a->is_name("shooting_state");
            // Adds one only on the frame the shooting state is entered, however long it lasts.
            // With a limit of 5 the state is entered five more times after the first, which makes
            // the six expected below.
            shots += shooting && !was_shooting;
            was_shooting = shooting;
            return a->is_name("crouch_state");
        },
        30.0f))
        << a->current_state_name();
    EXPECT_EQ(shots, at->max_shooting_allowed + 1);
    // A new number alone does not show that the soldier has set off, so the run is required as
    // well. The last wait then proves that the cycle starts again at the second position.
    ASSERT_TRUE(run_until([&] { return at->mover_pos_number != first && at->is_running; }, 10.0f))
        << a->current_state_name();
    ASSERT_TRUE(run_until([&] { return a->is_name("shooting_state"); }, 30.0f)) << a->current_state_name();
}

TEST_F(RealSoldierTest, TypeTwoHitWhileWalkingReactsThenAttacks) {
    engine::GameObject* s = soldier("animation/soldier_type2.json");
    auto* w = s->add_component<game::enemy_movement2>();
    auto* at = s->add_component<game::enemy_attacking_1>();
    auto* a = animator(s);
    // Waits for the movement code and the animator to agree, so that the hit strikes a soldier
    // really walking and not one still changing states.
    ASSERT_TRUE(run_until([&] { return w->is_normal_moving && a->is_name("walk"); }, 5.0f)) << a->current_state_name();
    // No alarm is sent in this test. The hit alone has to lead through the hit and the first
    // reaction to the attacking phase.
    s->send_message("damage_is", 10.0f);
    ASSERT_TRUE(run_until([&] { return a->is_name("hit_state"); }, 1.0f)) << a->current_state_name();
    ASSERT_TRUE(run_until([&] { return a->is_name("first_reaction_state"); }, 3.0f)) << a->current_state_name();
    ASSERT_TRUE(run_until([&] { return at->enabled(); }, 5.0f)) << a->current_state_name();
    ASSERT_TRUE(run_until([&] { return a->is_name("run"); }, 3.0f)) << a->current_state_name();
}

TEST_F(RealSoldierTest, TypeTwoHitJustShortOfItsPointStillPopsUpAndFires) {
    // The hit lands in the run's last stretch: the soldier brakes onto its
    // point while the hit still plays, and must still come out of cover to fire.
    engine::GameObject* s = soldier("animation/soldier_type2.json");
    s->add_component<game::enemy_movement2>();
    auto* at = s->add_component<game::enemy_attacking_1>();
    auto* a = animator(s);
    frames(2);
    s->send_message("start_shooting");
    // The animator must have reached its running state too, or the hit below could fall into the
    // change from wandering to attacking.
    ASSERT_TRUE(run_until([&] { return at->enabled() && at->is_running && a->is_name("run"); }, 10.0f))
        << a->current_state_name();
    ASSERT_TRUE(run_until([&] {
        return flat(s->transform().position(), at->target_transform->transform().position()) < 0.6f;
    }, 30.0f));
    s->send_message("damage_is", 10.0f);
    // The run has only its last 0.6 left, hence the short limit. The longer wait after it covers
    // the rest of the hit and the rise from cover.
    ASSERT_TRUE(run_until([&] { return !at->is_running; }, 5.0f));
    ASSERT_TRUE(run_until([&] { return a->is_name("shooting_state"); }, 10.0f)) << a->current_state_name();
}

}  // namespace

namespace {

TEST_F(RealSoldierTest, AFightOfBothTypesKeepsEverySoldierFighting) {
    // Ten soldiers, six firing (and attack) points shared by both types, over
    // nearly seven minutes: nobody gets stuck, everybody keeps firing and
    // moving on, and nobody glides across the ground in a standing pose.
    // A bigger level: sixteen wander points, four blockers and two pillars.
    auto* dist = obj("dest_wand")->get_component<game::position_distributor>();
    dist->wandering_pos.clear();
    for (int i = 0; i < 16; ++i) {
        engine::GameObject* w = eng.create_object("wander");
        // Sixteen steps of 22.5 degrees make a full circle of radius 15 around (0, -5) on the
        // ground: number 0 lies at (15, 0, -5) and number 4 at (0, 0, 10).
        const float a = glm::radians(22.5f * float(i));
        w->transform().set_position({15.0f * std::cos(a), 0, 15.0f * std::sin(a) - 5.0f});
        dist->wandering_pos.push_back(w);
    }
    // One flag for each wander point, so the length must match the sixteen points added above.
    // False means the point is free.
    dist->pos_free_lock_wand.assign(16, false);
    std::vector<const char*> spots = {"f_block_a", "f_block_b", "f_pillar_a", "f_pillar_b"};
    for (glm::vec3 p : {glm::vec3(-18, 0, 22), glm::vec3(18, 0, 22)}) {
        // The object's name follows from the sign of x: the point at -18 becomes f_block_c and the
        // one at 18 becomes f_block_d. The lists below find the points by these names.
        engine::GameObject* f = eng.create_object(p.x < 0 ? "f_block_c" : "f_block_d");
        f->transform().set_position(p);
        f->add_component<game::target_properties>()->is_blocker = true;
    }
    obj("side_a")->transform().set_position({-11.5f, 0, 18});  // pillar side points 1.5 aside
    obj("side_b")->transform().set_position({11.5f, 0, 18});
    spots.push_back("f_block_c");
    spots.push_back("f_block_d");
    // Called after the two new blockers exist. The attacking positions below are filled from the
    // same list in the same order, so both types compete for the same six places.
    firing_points(spots);
    dist->attacking_positions.clear();
    for (auto* n : spots) dist->attacking_positions.push_back(obj(n));
    // Sized from the same list, because a soldier's position number indexes both the positions and
    // these flags. All start out free.
    dist->attacking_free_poses.assign(spots.size(), false);

    // Observations on one soldier, gathered from outside frame by frame, so the test does not
    // depend on counters kept by the code it checks.
    struct Watch {
        engine::GameObject* s;
        engine::anim::AnimatorComponent* a;
        bool type1;
        int fights = 0;  // firing stands (type 1) or shooting states (type 2) entered
        // Whether the soldier was already in that state on the frame before, so that a stand or
        // shooting state counts once and not once per frame.
        bool in = false;
        int slides = 0;  // frames moving fast in a standing pose
    };
    std::vector<Watch> soldiers;
    for (int i = 0; i < 10; ++i) {
        // Even numbers become type 1 and odd ones type 2, five of each. They stand in a row two
        // apart, from x = -10 for the first to x = 8 for the last.
        const bool type1 = i % 2 == 0;
        engine::GameObject* s = soldier(type1 ? "animation/soldier_type1.json" : "animation/soldier_type2.json");
        s->transform().set_position({float(i * 2 - 10), 0, -5});
        if (type1) {
            s->add_component<game::enemy_movement1>();
        } else {
            s->add_component<game::enemy_movement2>();
            s->add_component<game::enemy_attacking_1>();
        }
        soldiers.push_back({s, animator(s), type1});
    }
    // Five seconds of patrolling and wandering come first, so the alarm catches the soldiers in
    // different states.
    frames(5 * 60);
    for (auto* s : eng.find_all_with_tag("enemy_soldier")) s->send_message("start_shooting");
    // The last position starts at -1, so taking a first position counts as a change. A soldier
    // going from 3 to 1 has made two by then.
    std::vector<int> attack_moves(soldiers.size(), 0), last_pos(soldiers.size(), -1);
    // 400 seconds at 60 frames each, 24000 frames in all. The state is sampled after each one,
    // because sampling less often could miss short states.
    for (int f = 0; f < 400 * 60; ++f) {
        eng.step_frame();
        for (size_t i = 0; i < soldiers.size(); ++i) {
            Watch& w = soldiers[i];
            const bool now = w.type1 ? w.a->is_tag("firing_stand_tag") : w.a->is_name("shooting_state");
            // Counts entries only: for the samples no, yes, yes, no, yes it adds two.
            w.fights += now && !w.in;
            w.in = now;
            // Moving fast in a pose meant for standing is a soldier sliding across the ground.
            static const std::set<std::string> kStill = {"crouch_idle", "firing_stand", "pillar_stand", "pillar_idle",
                                                         "look_here_there", "idle_look", "idle_state", "popup",
                                                         "shooting_state", "aim_hold", "crouch_state", "stand"};
            // The limit of 2 lies well below an attack run, which is at least 3.5, so a soldier
            // running in a standing pose is caught while one coasting to a halt soon drops under
            // it.
            if (glm::length(agent(w.s)->velocity()) > 2.0f && kStill.count(w.a->current_state_name())) ++w.slides;
            if (!w.type1) {
                const int held = w.s->get_component<game::enemy_attacking_1>()->mover_pos_number;
                attack_moves[i] += held != last_pos[i];
                last_pos[i] = held;
            }
        }
    }
    for (size_t i = 0; i < soldiers.size(); ++i) {
        const Watch& w = soldiers[i];
        // A few frames are tolerated, since the agent may still be braking or already starting
        // while the animator changes its state.
        EXPECT_LE(w.slides, 5) << "soldier " << i << " slides in a standing pose";
        if (w.type1) {
            auto* m = w.s->get_component<game::enemy_movement1>();
            // Sixty fights in 400 seconds mean one about every seven seconds. The long message
            // prints the soldier's whole situation, because a stuck one is hard to reproduce. The
            // side distance reads -1 when there is no pillar side point, which also keeps the null
            // pointer from being followed.
            EXPECT_GE(w.fights, 60) << "type-1 soldier " << i << " in " << w.a->current_state_name() << " pillar "
                                    << m->pillar_bool << " one_time " << m->one_time << " check " << m->pillar_check
                                    << " crouching " << m->crouching << " dist "
                                    << flat(w.s->transform().position(), m->target_point_firing) << " pos "
                                    << m->recieve_pos_firing << " side "
                                    << (m->rec_pos_pillar ? flat(w.s->transform().position(), m->rec_pos_pillar->transform().position()) : -1.0f)
                                    << " params " << w.a->parameters();
            // A negative number would mean that the soldier ended the fight without a firing
            // point.
            EXPECT_GE(w.s->get_component<game::enemy_movement1>()->recieve_pos_firing, 0);
        } else {
            EXPECT_GE(w.fights, 60) << "type-2 soldier " << i << " in " << w.a->current_state_name();
            // Firing often is not enough, since a soldier could do so from one place. Ten changes
            // mean a new position at least every 40 seconds on average.
            EXPECT_GE(attack_moves[i], 10) << "type-2 soldier " << i << " moves on between positions";
        }
    }
}

}  // namespace
