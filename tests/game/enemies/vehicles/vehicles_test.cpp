// Vehicles: health thresholds and counting each destruction once, the
// approach flight and the hand-over to the weapon, wandering between
// container points, and the armoured car's stopping point.
#include <algorithm>
#include <cmath>
#include <memory>

#include "game/core/play_state.h"
#include "game/enemies/vehicles/drone_controller.h"
#include "game/enemies/vehicles/drone_moving.h"
#include "game/enemies/vehicles/heli_controller.h"
#include "game/enemies/vehicles/heli_moving.h"
#include "game/enemies/vehicles/humvee_controller.h"
#include "game/enemies/vehicles/steering.h"
#include "platform/anim/animation_component.h"
#include "platform/anim/clip.h"
#include "vehicles_fixture.h"

namespace {

// Scene builders for the objects that vehicles and wander components look up by tag. The tests
// create the points first, spawn the vehicle, send its messages, then step the engine and read the
// public fields of its components. A list or container has to exist before the first frame,
// because that is when the drone and the armoured car choose their target.
class Vehicles : public VehiclesFixture {
  protected:
    /// A point list tagged `tag` with points at `positions`.
    void point_list(const char* tag, std::vector<glm::vec3> positions) {
        auto* list = eng.create_object(tag);
        list->set_tag(tag);
        auto* c = list->add_component<game::class_of_trans>();
        for (size_t i = 0; i < positions.size(); ++i) {
            // The points get no parent; only the list component ties them together. Their names
            // are the tag plus the index, so a test can ask for the second drone point as
            // "drone_dest_first_pos_1".
            auto* p = eng.create_object(std::string(tag) + "_" + std::to_string(i));
            p->transform().set_position(positions[i]);
            // The order of `positions` is kept, so a spawn number sent to a vehicle can be matched
            // with an index in this list.
            c->trasn.emplace_back(p);
        }
    }
    /// A wander container tagged `tag` at `at` with `children` child points.
    void container(const char* tag, glm::vec3 at, int children) {
        auto* root = eng.create_object(tag);
        root->set_tag(tag);
        root->transform().set_position(at);
        for (int i = 0; i < children; ++i) {
            // Unlike the points of a list, these are children of the tagged object. With `at` (0,
            // 10, 40) and three children the positions set are (10, 10, 40), (20, 10, 40) and (30,
            // 10, 40).
            auto* p = eng.create_object("pt" + std::to_string(i), root);
            p->transform().set_position(at + glm::vec3(10.0f * float(i + 1), 0, 0));
        }
    }
    // Normalizing a zero direction gives NaN, which the first four tests catch. The length test
    // also rejects a quaternion that is finite but not a unit one, such as all zeros.
    static bool finite(const glm::quat& q) {
        return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) &&
               std::isfinite(q.w) && std::abs(glm::length(q) - 1.0f) < 1e-3f;
    }
};

// A vehicle is destroyed when its health falls below zero, not when it reaches zero. The drone has
// 700: a hit of 700 leaves 0 and it lives, 700.9 still leaves 0 because health is a whole number,
// and 701 gives -1 and destroys it.
TEST_F(Vehicles, HealthThresholds) {
    struct Case {
        const char* tmpl;
        float hit;
        bool destroyed;
        // Compared only for survivors. In the destroyed rows it just shows the arithmetic, such as
        // 7000 - 10000 = -3000, since there is no controller left to ask.
        int health_left;
    };
    const Case cases[] = {
        {"drone", 700.0f, false, 0},  {"drone", 700.9f, false, 0},  {"drone", 701.0f, true, -1},
        {"heli", 7000.0f, false, 0},  {"heli", 7001.0f, true, -1},  {"heli", 10000.0f, true, -3000},
        {"humvee", 100.0f, false, 0}, {"humvee", 101.0f, true, -1},
    };
    for (const Case& c : cases) {
        // The destruction counters are static and outlive each vehicle, so without this reset the
        // second destroyed case would count 2.
        game::reset_play_state();
        // A reference rather than a raw pointer: it turns false once the vehicle is destroyed,
        // which is how the test tells the two outcomes apart right after the hit.
        engine::ObjectRef v(spawn(c.tmpl, {0, 5, 0}));
        eng.step_frame();
        v->send_message("damage_is", c.hit);
        // Summing all three counters checks two things at once: the destruction was counted, and
        // no other kind was counted along with it.
        int counted = game::GameManager::drone_destroyed + game::GameManager::heli_destroyed +
                      game::GameManager::humvee_destroyed;
        EXPECT_EQ(bool(!v), c.destroyed) << c.tmpl << " " << c.hit;
        EXPECT_EQ(counted, c.destroyed ? 1 : 0) << c.tmpl << " " << c.hit;
        if (v) {
            int health = std::string(c.tmpl) == "humvee"
                             ? v->get_component<game::humvee_controller>()->total_health
                         : std::string(c.tmpl) == "drone"
                             ? v->get_component<game::drone_controller>()->total_health
                             : v->get_component<game::heli_controller>()->total_health;
            EXPECT_EQ(health, c.health_left);
            // Survivors are removed by hand so that each case starts without the vehicle of the
            // one before.
            eng.destroy(v.get());
        }
        eng.step_frame();
    }
}

TEST_F(Vehicles, EachKindRaisesItsOwnCounterAndLeavesItsEffects) {
    // `counter` points at the static counter of the kind, which lets one loop check that each
    // vehicle raises its own and not a neighbour's.
    struct Case {
        const char* tmpl;
        int* counter;
        int effects;
        int wrecks;
    };
    const Case cases[] = {{"drone", &game::GameManager::drone_destroyed, 1, 0},
                          {"heli", &game::GameManager::heli_destroyed, 1, 1},
                          {"humvee", &game::GameManager::humvee_destroyed, 1, 1}};
    for (const Case& c : cases) {
        game::reset_play_state();
        // Position and heading differ from the defaults on purpose: a wreck left at the origin or
        // without the vehicle's rotation would fail the comparison below.
        engine::GameObject* v = spawn(c.tmpl, {3, 4, 5});
        v->transform().set_euler_angles({0, 90, 0});
        eng.step_frame();
        v->send_message("damage_is", 100000);
        EXPECT_EQ(*c.counter, 1) << c.tmpl;
        EXPECT_EQ(eng.count_with_tag("effect"), c.effects) << c.tmpl;
        EXPECT_EQ(eng.count_with_tag("wreck"), c.wrecks) << c.tmpl;
        // The drone leaves no wreck, so this block runs for the helicopter and the armoured car
        // only.
        if (engine::GameObject* w = eng.find_with_tag("wreck")) {
            EXPECT_EQ(w->transform().position(), glm::vec3(3, 4, 5));
            // The dot product of two unit directions is 1 when they agree. Comparing directions
            // avoids a false failure from rounding or from a quaternion and its negative, which
            // mean the same rotation.
            EXPECT_NEAR(glm::dot(w->transform().forward(), v->transform().forward()), 1.0f, 1e-3f);
        }
        // Effects and wrecks outlive the vehicle. Left in place, they would be added to the counts
        // of the next kind.
        for (auto* o : eng.find_all_with_tag("effect")) eng.destroy(o);
        for (auto* o : eng.find_all_with_tag("wreck")) eng.destroy(o);
        eng.step_frame();
    }
}

TEST_F(Vehicles, ExplodeAndHitInTheSameFrameCountOnce) {
    for (const char* tmpl : {"drone", "heli", "humvee"}) {
        game::reset_play_state();
        engine::GameObject* v = spawn(tmpl);
        eng.step_frame();
        // The first message destroys the vehicle; the two that follow arrive before the next frame
        // and must find it already counted. The missing effect proves the same for the hit, since
        // a lethal hit that was handled would leave one.
        v->send_message("explode");
        v->send_message("damage_is", 100000);
        v->send_message("explode");
        int counted = game::GameManager::drone_destroyed + game::GameManager::heli_destroyed +
                      game::GameManager::humvee_destroyed;
        EXPECT_EQ(counted, 1) << tmpl;
        EXPECT_EQ(eng.count_with_tag("effect"), 0) << tmpl << ": explode leaves no blast";
        // Only the armoured car leaves its wreck when it explodes.
        EXPECT_EQ(eng.count_with_tag("wreck"), std::string(tmpl) == "humvee" ? 1 : 0) << tmpl;
        for (auto* o : eng.find_all_with_tag("wreck")) eng.destroy(o);
        eng.step_frame();
    }
}

TEST_F(Vehicles, DroneFliesToItsPointFacesThePlayerAndStartsWandering) {
    // The player stands on the far side from the chosen point: the drone flies toward +z and must
    // then turn round to look toward -z, so the final facing cannot be right by chance.
    add_player({0, 0, -40});
    point_list("drone_dest_first_pos", {{30, 10, 0}, {0, 10, 40}, {-30, 10, 0}});
    container("drone_moving_container", {0, 10, 40}, 3);
    engine::GameObject* d = spawn("drone", {0, 10, 0});
    // Sent before the first frame, because the target is picked in that frame. Number 1 selects
    // the second point, (0, 10, 40).
    d->send_message("my_spawn_id", 1);
    auto* ctrl = d->get_component<game::drone_controller>();
    auto* wander = d->get_component<game::drone_moving>();
    eng.step_frame();
    EXPECT_FALSE(wander->enabled()) << "wandering waits for the approach";
    EXPECT_EQ(ctrl->total_health, 700);
    EXPECT_EQ(ctrl->temp_target.get(), eng.find("drone_dest_first_pos_1"));
    auto* gun = d->transform().find("gun")->game_object().get_component<vstub::Weapon>();
    ASSERT_NE(gun, nullptr);
    bool arrived = false;
    // The limit of 600 frames keeps a drone that never arrives from looping for ever. Normally the
    // loop ends earlier, when the controller disables itself at the hand-over.
    for (int i = 0; i < 600 && ctrl->enabled(); ++i) {
        eng.step_frame();
        EXPECT_TRUE(finite(d->transform().rotation()));
        // Caught on the first frame in which the drone no longer flies. The `arrived` latch keeps
        // the later frames, in which it only turns, from repeating the check.
        if (!ctrl->flying && !arrived) {
            arrived = true;
            EXPECT_LT(glm::distance(d->transform().position(), glm::vec3(0, 10, 40)), 2.0f);
            EXPECT_GE(ctrl->counter, 7);
        }
    }
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(ctrl->enabled()) << "the controller hands over";
    EXPECT_TRUE(wander->enabled());
    // Exactly one: the weapon is started at the hand-over and not again on each frame of the turn.
    EXPECT_EQ(gun->count("start_firing"), 1);
    glm::vec3 to_player = glm::normalize(glm::vec3(0, 0, -40) - d->transform().position());
    // A dot product above 0.999 means less than about 2.6 degrees off the line to the player.
    EXPECT_GT(glm::dot(to_player, d->transform().forward()), 0.999f)
        << "looks straight at the player";
    run(5.0f);
    // Number 0 stands for the container itself and 1 to 3 for its children, so any value from 1 up
    // shows that a real point was drawn.
    EXPECT_GE(wander->current_pt, 1) << "wanders between the container's points";
}

TEST_F(Vehicles, DroneWithoutWeaponStaysAfterTurning) {
    add_player({0, 0, -40});
    // No spawn number is sent here, and with a single point in the list the target is the same
    // whatever is chosen.
    point_list("drone_dest_first_pos", {{0, 10, 20}});
    container("drone_moving_container", {0, 10, 40}, 3);
    engine::GameObject* d = spawn("drone", {0, 10, 0});
    auto* ctrl = d->get_component<game::drone_controller>();
    // The hand-over depends on the weapon. Without one the drone still flies and finishes its
    // turn, but its controller stays enabled and the wander component is never switched on.
    ctrl->weapon.reset();
    run(10.0f);
    EXPECT_FALSE(ctrl->flying);
    EXPECT_FALSE(ctrl->need_rotation);
    EXPECT_TRUE(ctrl->enabled());
    EXPECT_FALSE(d->get_component<game::drone_moving>()->enabled()) << "never wanders";
    glm::vec3 here = d->transform().position();
    // The positions are compared exactly: after the turn the drone must not drift at all, even
    // though its controller is still running.
    run(2.0f);
    EXPECT_EQ(d->transform().position(), here);
}

TEST_F(Vehicles, HelicopterKeepsItsRotorTurningAfterStartingItsWeapon) {
    add_player({0, 0, -60});
    point_list("heli_dest_pos", {{0, 20, 30}});
    engine::GameObject* h = spawn("heli", {0, 20, 0});
    auto* ctrl = h->get_component<game::heli_controller>();
    auto* rotor = ctrl->heli_moving_anim.get();
    ASSERT_NE(rotor, nullptr);
    // The clip has no tracks; it only needs the name the controller plays. It lasts one second, so
    // it must loop to be still playing after the 15 seconds below, and it has to be added before
    // the first frame runs.
    rotor->player().add_clip(std::make_shared<engine::anim::Clip>(
        "heli_animation", 1.0f, engine::anim::WrapMode::Loop, std::vector<engine::anim::Track>{}));
    run(15.0f);
    EXPECT_TRUE(ctrl->start_moving);
    EXPECT_TRUE(ctrl->enabled()) << "a helicopter keeps its controller";
    EXPECT_TRUE(rotor->is_playing("heli_animation"));
    EXPECT_EQ(h->transform().find("gun")->game_object().get_component<vstub::Weapon>()->count(
                  "start_firing"),
              1);
}

TEST_F(Vehicles, VehicleOnThePlayersPointTurnsWithoutInvalidRotations) {
    add_player({0, 10, 0});
    // The drone and the player share a position, so the direction to look in is the zero vector
    // and normalizing it would fill the rotation with NaN.
    engine::GameObject* d = spawn("drone", {0, 10, 0});  // no point list: turns where it is
    auto* ctrl = d->get_component<game::drone_controller>();
    frames(3);
    // The turn must count as finished even though there is no direction to reach, or the drone
    // would stay in it for ever.
    EXPECT_FALSE(ctrl->need_rotation);
    EXPECT_TRUE(finite(d->transform().rotation()));
    EXPECT_TRUE(std::isfinite(d->transform().position().x));

    // A wanderer on the player's point and on its own target.
    container("heli_moving_container", {0, 10, 0}, 0);
    auto* w = eng.create_object("w");
    w->transform().set_position({0, 10, 0});
    auto* hm = w->add_component<game::heli_moving>();
    run(3.0f);
    EXPECT_EQ(hm->current_pt, 0);
    EXPECT_TRUE(finite(w->transform().rotation()));
}

TEST_F(Vehicles, WanderPointsWithTooFewChildrenNeverHang) {
    // Drawing again until the point differs from the current one would never end when there is
    // just one candidate, so reaching the checks at all is part of the test.
    for (int children : {0, 1}) {
        // An empty scene between the passes keeps the container of the first pass, which has the
        // same tag, from being found in the second.
        eng.load_scene_from_text("empty", R"({"objects":[]})");
        add_player({0, 0, -40});
        container("drone_moving_container", {0, 10, 40}, children);
        auto* o = eng.create_object("drone");
        auto* m = o->add_component<game::drone_moving>();
        run(12.0f);  // several visits of the same point
        // Without children the container, number 0, is the target. With one child that child is
        // drawn again and again.
        EXPECT_EQ(m->current_pt, children == 0 ? 0 : 1) << children;
        // The drone starts at the origin, 41 or 42 units from its point, and has to end within 3.8
        // units of it, so it really flew there and stayed near.
        EXPECT_LT(glm::distance(o->transform().position(), m->current_target), 3.3f + 0.5f);
    }
}

TEST_F(Vehicles, WanderingPicksADifferentPointEachTime) {
    add_player({0, 0, -40});
    container("drone_moving_container", {0, 10, 40}, 3);
    auto* o = eng.create_object("drone");
    o->transform().set_position({0, 10, 40});
    auto* m = o->add_component<game::drone_moving>();
    std::vector<int> visits;
    int last = -1;
    // 3600 frames, one minute at 60 frames a second, long enough for several flights between the
    // points.
    for (int i = 0; i < 60 * 60; ++i) {
        eng.step_frame();
        // Only changes are recorded, so more than four entries mean that the drone kept leaving
        // one point for another instead of staying at the first.
        if (m->current_pt != last) {
            visits.push_back(m->current_pt);
            last = m->current_pt;
        }
    }
    ASSERT_GT(visits.size(), 4u);
    for (int v : visits) {
        EXPECT_GE(v, 1) << "the container itself is never drawn while it has children";
        EXPECT_LE(v, 3);
    }
}

TEST_F(Vehicles, MissingContainerIsLogged) {
    // Opened before the components are created, so that a message is caught whenever they write
    // it.
    engine::log::Capture log;
    auto* o = eng.create_object("heli");
    o->add_component<game::heli_moving>();
    auto* d = eng.create_object("drone");
    d->add_component<game::drone_moving>();
    run(2.0f);
    EXPECT_TRUE(log.contains("Heli Container Could not found"));
    EXPECT_TRUE(log.contains("Drone Container Could not found"));
    EXPECT_EQ(o->transform().position(), glm::vec3(0.0f)) << "it hovers where it is";
}

TEST_F(Vehicles, ArmouredCarDrivesToTheStoppingPointOfItsSpawnNumber) {
    point_list("humvee_spawn_pos", {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    // There is one more stopping point than there are start points, so a mix-up of the two lists
    // would show in the two maxima. Spawn number 2 selects (20, 0, 50).
    point_list("humvee_end_pos", {{0, 0, 50}, {10, 0, 50}, {20, 0, 50}, {30, 0, 50}});
    engine::GameObject* car = spawn("humvee", {20, 0, 0});
    car->send_message("set_spawn_id", 2);
    auto* ctrl = car->get_component<game::humvee_controller>();
    eng.step_frame();
    EXPECT_EQ(ctrl->target_point, glm::vec3(20, 0, 50));
    EXPECT_EQ(ctrl->max_start_pos, 3);
    EXPECT_EQ(ctrl->max_end_pos, 4);
    EXPECT_TRUE(ctrl->is_moving);
    EXPECT_GE(ctrl->stopping_distance, 5.0f);
    EXPECT_LT(ctrl->stopping_distance, 15.0f);
    // Equal to its own floor, hence a whole number. With the two bounds above, the distance is one
    // of 5 to 14.
    EXPECT_EQ(ctrl->stopping_distance, std::floor(ctrl->stopping_distance));
    auto* gun = car->transform().find("gun")->game_object().get_component<vstub::Weapon>();
    frames(10);
    EXPECT_EQ(gun->count("start_firing"), 0);
    // Driving is the agent's; here the car is put next to its point.
    car->transform().set_position({20, 0, 50 - ctrl->stopping_distance + 0.5f});
    // The car was placed half a unit inside its limit. With a stopping distance of 8 it stands at
    // z 42.5, which is 7.5 units from the point, so it must count as arrived whatever distance it
    // has.
    frames(5);
    EXPECT_FALSE(ctrl->is_moving);
    EXPECT_EQ(gun->count("start_firing"), 1);
    // The car stays in range for these frames, so a weapon started on every frame instead of once
    // on stopping would show up here.
    frames(20);
    EXPECT_EQ(gun->count("start_firing"), 1);
}

TEST_F(Vehicles, ArmouredCarWithASpawnNumberBeyondTheStoppingPointsDrawsOne) {
    point_list("humvee_end_pos", {{0, 0, 50}, {10, 0, 50}});
    // With two points the valid numbers are 0 and 1. The cases take one below the range, the first
    // above it and one far above. Either point is accepted, because the replacement is drawn.
    for (int id : {-1, 2, 7}) {
        engine::GameObject* car = spawn("humvee");
        car->send_message("set_spawn_id", id);
        eng.step_frame();
        glm::vec3 t = car->get_component<game::humvee_controller>()->target_point;
        EXPECT_TRUE(t == glm::vec3(0, 0, 50) || t == glm::vec3(10, 0, 50)) << id;
        eng.destroy(car);
    }
}

}  // namespace

namespace {

class Steering : public VehiclesFixture {};

TEST_F(Steering, PointDrawsAlwaysEnd) {
    struct Case {
        // `count` includes the container as number 0, so 4 means three children. A draw comes from
        // 1 to count - 1 without `current`: with 4 points and current 2 it gives 1 or 3. With no
        // more than one point it gives 0, and an only child may be repeated, as 2 points with
        // current 1 show.
        int count, current;
        std::vector<int> allowed;
    };
    const Case cases[] = {
        {0, -1, {0}}, {1, -1, {0}}, {1, 0, {0}}, {2, -1, {1}},
        {2, 1, {1}},  {3, 1, {2}},  {3, 2, {1}}, {4, 2, {1, 3}},
    };
    for (const Case& c : cases)
        for (int i = 0; i < 50; ++i) {
            int p = game::steer::draw_point(c.count, c.current);
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), p), c.allowed.end())
                << c.count << " points, current " << c.current << ": drew " << p;
        }
}

TEST_F(Steering, LookRotationKeepsTheFallbackWithoutADirection) {
    const glm::quat fallback = engine::euler_to_quat({0, 45, 0});
    const float nan = std::nanf("");
    // No length, a length too small to give a direction, and NaN. The last one needs care, because
    // every comparison with NaN except "not equal" is false, so a test like "shorter than" alone
    // lets it through.
    for (glm::vec3 dir : {glm::vec3(0.0f), glm::vec3(1e-9f, 0, 0), glm::vec3(nan, 0, 0)})
        EXPECT_EQ(game::steer::look_rotation(dir, fallback), fallback);
    // Straight up and straight down are the hard cases: they are parallel to the usual up axis, so
    // the cross product a look rotation is commonly built from vanishes.
    for (glm::vec3 dir :
         {glm::vec3(0, 0, 5), glm::vec3(3, 0, 0), glm::vec3(0, 7, 0), glm::vec3(0, -2, 0)}) {
        glm::quat q = game::steer::look_rotation(dir, fallback);
        // Forward is +z, so turning that axis by the result must give the requested direction.
        EXPECT_NEAR(glm::dot(q * glm::vec3(0, 0, 1), glm::normalize(dir)), 1.0f, 1e-5f);
    }
}

}  // namespace

namespace {

class SceneData : public VehiclesFixture {};

// Each scene has one wrong value: text for a number, a number in a list of references, text for a
// list, and a path that leads to no object. The load has to fail as a whole and name the field.
TEST_F(SceneData, BadVehicleDataIsACleanLoadError) {
    struct Case {
        const char* json;
        const char* names;
    };
    const Case cases[] = {
        {R"({"objects":[{"name":"d","components":[{"type":"drone_controller","speed":"fast"}]}]})",
         "speed"},
        {R"({"objects":[{"name":"w","components":[{"type":"enemy_weapon_controller","bullet_pos":[3]}]}]})",
         "bullet_pos"},
        {R"({"objects":[{"name":"b","components":[{"type":"bird_movement_1","animations":"fly"}]}]})",
         "animations"},
        {R"({"objects":[{"name":"h","components":[{"type":"humvee_controller","weapon":"/nowhere"}]}]})",
         "weapon"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so that the count of exactly one error does not include
        // errors from earlier cases.
        engine::log::Capture log;
        EXPECT_FALSE(eng.load_scene_from_text("bad", c.json)) << c.names;
        EXPECT_EQ(log.count(engine::log::Level::Error, c.names), 1) << c.names;
        // The object was named in the scene before its component failed, so zero objects means the
        // load also removed what it had begun to build.
        EXPECT_EQ(eng.object_count(), 0u) << "nothing is left behind";
    }
}

TEST_F(SceneData, EveryFieldIsReadable) {
    // None of the components is given a value, so the table below checks the defaults, read by
    // type and field name as scene data would address them.
    load(R"({"objects":[{"name":"all","components":[
        {"type":"enemy_bullet_mover"}, {"type":"enemy_weapon_controller"}, {"type":"Damage"},
        {"type":"DamageManager"}, {"type":"drone_controller"}, {"type":"heli_controller"},
        {"type":"drone_moving"}, {"type":"heli_moving"}, {"type":"humvee_controller"},
        {"type":"bird_movement_1"}, {"type":"enemy_effect_controller"}, {"type":"curve_fadeout_image"}]}]})");
    struct Want {
        const char* type;
        const char* field;
        std::string value;
    };
    const Want wants[] = {
        {"enemy_bullet_mover", "damage", "2"},
        {"enemy_weapon_controller", "fire_rate", "0.04"},
        {"Damage", "Damage", "20"},
        {"Damage", "ExplosionRadius", "20"},
        {"DamageManager", "HP", "100"},
        {"drone_controller", "speed", "8"},
        {"heli_controller", "speed", "20"},
        {"heli_controller", "total_health", "7000"},
        {"drone_moving", "speed", "5"},
        {"heli_moving", "speed", "8"},
        {"humvee_controller", "total_health", "100"},
        {"bird_movement_1", "kill_duration", "0.5"},
        {"bird_movement_1", "current_pt", "-1"},
        {"curve_fadeout_image", "incrementStep", "0"},
    };
    engine::GameObject* o = find("/all");
    for (const Want& w : wants) {
        engine::Component* c = o->get_component(w.type);
        // An assertion that stops the test, because the next line goes through the pointer.
        ASSERT_NE(c, nullptr) << w.type;
        const engine::FieldInfo* f = c->type().field(w.field);
        ASSERT_NE(f, nullptr) << w.type << "." << w.field;
        // Comparing as text lets one table hold fields of different types.
        EXPECT_EQ(f->get(*c).to_string(), w.value) << w.type << "." << w.field;
    }
}

}  // namespace
