/*
 * Builds small scenes from JSON text, steps the engine frame by frame and checks what the physics
 * system then reports: ray hits, object positions, contact messages and log lines. The scenes go
 * through the scene component layer, so loading creates the components, a step carries changed
 * transforms and fields into the physics world, and simulated poses come back to the objects.
 * Queries read the physics world rather than the scene, which is why many tests need a frame or a
 * sync between a change and the check. Contacts are read from the ContactProbe components, which
 * keep a list of text entries. The last test runs an engine without the fixture to cover the case
 * of no physics system.
 */
#include <gtest/gtest.h>

#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigidbody.h"
#include "scene_fixture.h"

namespace physics_test {
namespace {

using namespace engine::physics;
using Scene = SceneTest;

// Starts at height 1, 20 units behind the origin, and travels toward +Z, so nearer objects have
// the smaller z.
const Ray kForward{{0, 1, -20}, {0, 0, 1}};

TEST_F(Scene, RaysHitSceneObjectsByLayer) {
    // The arm fills z -16 to -14 and y 0 to 2, between the ray's start and the soldier. The
    // capsule reaches from y 0 to 2 and the head from 1.95 to 2.45, so a ray at y 2.2 clears both
    // arm and body and can meet only the head.
    load(R"({"objects":[
        {"name":"own_arm", "layer":8, "position":[0,1,-15],
         "components":[{"type":"BoxCollider", "size":[2,2,2]}]},
        {"name":"soldier", "tag":"enemy_soldier", "position":[0,0,10], "components":[
            {"type":"CapsuleCollider", "radius":0.5, "height":2, "center":[0,1,0]}],
         "children":[{"name":"head", "tag":"head", "position":[0,2.2,0],
                      "components":[{"type":"SphereCollider", "radius":0.25}]}]}
    ]})");
    struct Case {
        const char* name;
        Ray ray;
        LayerMask mask;
        const char* hit;  // nullptr: no hit
    } cases[] = {
        {"own arm first", kForward, LayerMask::all(), "own_arm"},
        {"arm skipped", kForward, LayerMask::all_except(8), "soldier"},
        {"head above the body", {{0, 2.2f, -20}, {0, 0, 1}}, LayerMask::all_except(8), "head"},
        {"over everything", {{0, 5, -20}, {0, 0, 1}}, LayerMask::all(), nullptr},
    };
    for (const auto& c : cases) {
        const auto hit = physics->raycast(c.ray, 1500.0f, c.mask);
        // A null name marks an expected miss; the loop moves on here because there is no hit to
        // read a name from.
        if (!c.hit) {
            EXPECT_FALSE(hit) << c.name;
            continue;
        }
        // ASSERT rather than EXPECT, since the next line dereferences the hit.
        ASSERT_TRUE(hit) << c.name;
        EXPECT_EQ(hit->object->name(), c.hit) << c.name;
    }
    // A head hit leads to the soldier through the object's root.
    const auto head = physics->raycast({{0, 2.2f, -20}, {0, 0, 1}}, 1500.0f, LayerMask::all_except(8));
    ASSERT_TRUE(head);
    // The collider that was struck belongs to the child tagged "head", so the soldier's own tag is
    // found only by climbing to the root.
    EXPECT_EQ(head->object->transform().root()->game_object().tag(), "enemy_soldier");
}

TEST_F(Scene, CameraRayThroughTheScreenCentre) {
    // The camera is turned 90 degrees about Y, so it looks along +X, straight at the target 30
    // units away at the same height.
    load(R"({"objects":[
        {"name":"cam", "tag":"MainCamera", "position":[0,1,0], "rotation":[0,90,0]},
        {"name":"target", "position":[30,1,0], "components":[{"type":"BoxCollider"}]}
    ]})");
    const glm::vec2 viewport{1280, 720};
    const auto hit = physics->raycast_from_camera(eng.main_camera()->transform(), 60.0f, viewport * 0.5f, viewport,
                                                  500.0f, LayerMask::all_except(8));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "target");
    // The box is 1 unit wide by default, so its near face is at x = 29.5. The ray starts at x =
    // 0.3, which leaves 29.2.
    EXPECT_NEAR(hit->distance, 29.2f, 1e-3f);  // from the near plane, 0.3 ahead of the camera
    // The viewport's far corner gives a ray that climbs and turns sideways. With a vertical
    // half-angle of 30 degrees it is far above the small box by the time it has gone 29.5 units
    // forward.
    EXPECT_FALSE(physics->raycast_from_camera(eng.main_camera()->transform(), 60.0f, {1280, 720}, viewport,
                                              500.0f));
}

TEST_F(Scene, DynamicBodiesMoveTheirObjects) {
    // The ground's centre is at y = -1 and it is 2 high, so its top is y = 0. A crate of side 1
    // therefore comes to rest with its centre at 0.5.
    load(R"({"objects":[
        {"name":"ground", "position":[0,-1,0], "components":[{"type":"BoxCollider", "size":[40,2,40]}]},
        {"name":"crate", "position":[0,5,0], "components":[
            {"type":"BoxCollider"}, {"type":"Rigidbody", "mass":3}]},
        {"name":"paratrooper", "position":[5,5,0], "components":[
            {"type":"CapsuleCollider"}, {"type":"Rigidbody", "is_kinematic":true}]}
    ]})");
    frames(120);  // two seconds
    EXPECT_NEAR(object("crate").transform().position().y, 0.5f, 0.05f);
    // A kinematic body is not moved by gravity, so its height must be unchanged after the same two
    // seconds in which the crate fell.
    EXPECT_FLOAT_EQ(object("paratrooper").transform().position().y, 5.0f);
    // Freed from the scene data side (the field), it drops at the next step.
    object("paratrooper").get_component<Rigidbody>()->is_kinematic = false;
    frames(30);
    // The bounds are loose on purpose of the check: they prove that the body falls and has gained
    // speed, without fixing the exact path of the integration.
    EXPECT_LT(object("paratrooper").transform().position().y, 4.5f);
    EXPECT_LT(object("paratrooper").get_component<Rigidbody>()->velocity().y, -1.0f);
}

TEST_F(Scene, MovedObjectsTakeTheirCollidersAlong) {
    // With no position given, the wall sits at the origin and covers -1 to 1 on each axis, right
    // across the ray.
    load(R"({"objects":[{"name":"wall", "components":[{"type":"BoxCollider", "size":[2,2,2]}]}]})");
    const Ray ray{{0, 0, -20}, {0, 0, 1}};
    EXPECT_TRUE(physics->raycast(ray, 100.0f));
    object("wall").transform().set_position({10, 0, 0});
    frames(1);  // the next frame's first query picks up the move
    EXPECT_FALSE(physics->raycast(ray, 100.0f));
    // Without a frame in between, sync_transforms brings the world up to date.
    object("wall").transform().set_position({0, 0, 0});
    // The wall's transform is back on the ray's line, but the query still answers from the
    // collider's last synced place at x = 10. A caller that moves an object and queries in the
    // same frame has to sync first.
    EXPECT_FALSE(physics->raycast(ray, 100.0f));
    physics->sync_transforms();
    EXPECT_TRUE(physics->raycast(ray, 100.0f));
}

TEST_F(Scene, TriggerAndCollisionEnterOncePerContact) {
    // Two separate contacts share one run: the bullet crosses the zone near x = 0, while the crate
    // drops on the ground near x = 20. They are far enough apart not to add entries to each
    // other's lists.
    load(R"({"objects":[
        {"name":"zone", "position":[0,0,0], "components":[
            {"type":"BoxCollider", "size":[4,4,4], "is_trigger":true}, {"type":"ContactProbe"}]},
        {"name":"ground", "position":[20,-1,0], "components":[
            {"type":"BoxCollider", "size":[10,2,10]}, {"type":"ContactProbe"}]},
        {"name":"crate", "position":[20,3,0], "components":[
            {"type":"BoxCollider"}, {"type":"Rigidbody"}, {"type":"ContactProbe"}]},
        {"name":"bullet", "position":[0,0,-10], "components":[
            {"type":"SphereCollider", "radius":0.1, "is_trigger":true},
            {"type":"Rigidbody", "is_kinematic":true}, {"type":"ContactProbe"}]}
    ]})");
    engine::GameObject& bullet = object("bullet");
    for (int i = 0; i < 120; ++i) {
        // Steps of 0.2 take z from -10 to 13.8. The zone spans -2 to 2 and the bullet's radius is
        // 0.1, so they overlap from i = 40 (z = -2.0) through i = 60 (z = 2.0) and are apart at i
        // = 61 (z = 2.2). The step is much smaller than the zone, so the bullet cannot jump over
        // it.
        bullet.transform().set_position({0, 0, -10.0f + 0.2f * float(i)});  // through the zone and out
        eng.step_frame();
    }
    using V = std::vector<std::string>;
    // The overlap lasts about 21 steps, yet the whole list is one enter and one exit. Comparing
    // complete lists also catches repeated or extra entries.
    EXPECT_EQ(object("zone").get_component<ContactProbe>()->contacts, (V{"trigger_enter:bullet", "trigger_exit:bullet"}));
    EXPECT_EQ(bullet.get_component<ContactProbe>()->contacts, (V{"trigger_enter:zone", "trigger_exit:zone"}));
    // The crate stays on the ground until the end, so there is an enter without an exit.
    EXPECT_EQ(object("ground").get_component<ContactProbe>()->contacts, (V{"collision_enter:crate"}));
    EXPECT_EQ(object("crate").get_component<ContactProbe>()->contacts, (V{"collision_enter:ground"}));
}

TEST_F(Scene, ChildCollidersReportToTheirBodyToo) {
    // The head has a collider but no Rigidbody of its own, and the bullet has no Rigidbody at all.
    // The contact therefore depends on the head counting as part of its parent's kinematic body.
    load(R"({"objects":[
        {"name":"soldier", "tag":"enemy_soldier", "components":[
            {"type":"CapsuleCollider"}, {"type":"Rigidbody", "is_kinematic":true}, {"type":"ContactProbe"}],
         "children":[{"name":"head", "tag":"head", "position":[0,1.5,0],
                      "components":[{"type":"SphereCollider", "radius":0.3}, {"type":"ContactProbe"}]}]},
        {"name":"bullet", "position":[0,1.5,-5], "components":[
            {"type":"SphereCollider", "radius":0.05, "is_trigger":true}]}
    ]})");
    // The head rides on the soldier's body, so a static trigger meets it.
    frames(2);
    // Puts the bullet at the centre of the head, which was 5 units away during the first two
    // frames.
    object("bullet").transform().set_position({0, 1.5f, 0});
    frames(2);
    using V = std::vector<std::string>;
    EXPECT_EQ(eng.find("/soldier/head")->get_component<ContactProbe>()->contacts, (V{"trigger_enter:bullet"}));
    // The same contact is delivered twice: to the object that owns the collider and to the object
    // that owns the body.
    EXPECT_EQ(object("soldier").get_component<ContactProbe>()->contacts, (V{"trigger_enter:bullet"}));
    // The child follows its parent's moves.
    object("soldier").transform().set_position({10, 0, 0});
    frames(1);
    // The head should now be at (10, 1.5, 0). Starting from z = -5, the ray reaches its surface
    // after about 4.7 units, within the range of 10.
    const auto hit = physics->raycast({{10, 1.5f, -5}, {0, 0, 1}}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "head");
}

TEST_F(Scene, DestroyedAndInactiveObjectsLeaveAtOnce) {
    // Both boxes lie on the path of kForward, so whichever is nearest and still present decides
    // the answer.
    load(R"({"objects":[
        {"name":"near", "position":[0,1,0], "components":[{"type":"BoxCollider"}]},
        {"name":"far", "position":[0,1,10], "components":[{"type":"BoxCollider"}]}
    ]})");
    EXPECT_EQ(physics->raycast(kForward, 100.0f)->object->name(), "near");
    object("near").set_active(false);
    // No frame has run since the object was switched off, so deactivation must reach the physics
    // world by itself.
    EXPECT_EQ(physics->raycast(kForward, 100.0f)->object->name(), "far");
    // The object is inactive at this point, so the lookup by path has to return it all the same.
    eng.find("/near")->set_active(true);
    EXPECT_EQ(physics->raycast(kForward, 100.0f)->object->name(), "near");
    eng.destroy(eng.find("near"));
    EXPECT_EQ(physics->raycast(kForward, 100.0f)->object->name(), "far");
    // Counted before the next step: the destroyed object's collider must already be gone, not just
    // hidden from rays.
    EXPECT_EQ(physics->world().collider_count(), 1u);
    // Runs a frame after the destruction to show that later clean-up neither brings the collider
    // back nor disturbs the other one.
    frames(1);
    EXPECT_EQ(physics->raycast(kForward, 100.0f)->object->name(), "far");
}

TEST_F(Scene, ContactHandlersMayDestroyTheOtherObject) {
    // The zone covers -2 to 2, so both spheres, at x = 0 and x = 1, are inside it from the start
    // and each gives a trigger contact.
    load(R"({"objects":[
        {"name":"zone", "components":[
            {"type":"BoxCollider", "size":[4,4,4], "is_trigger":true}, {"type":"ContactProbe", "destroy_other":true}]},
        {"name":"a", "components":[{"type":"SphereCollider"}, {"type":"Rigidbody", "is_kinematic":true},
                                   {"type":"ContactProbe"}]},
        {"name":"b", "position":[1,0,0], "components":[{"type":"SphereCollider"},
                                                       {"type":"Rigidbody", "is_kinematic":true}]}
    ]})");
    // The pointer may be kept across the frames because the zone is the object that destroys the
    // others and is not destroyed itself.
    ContactProbe* zone = object("zone").get_component<ContactProbe>();
    frames(3);
    // Destroying one object from within a handler must not lose the other's contact, and no exit
    // entries follow for the destroyed objects.
    EXPECT_EQ(zone->contacts.size(), 2u);  // both entered, both destroyed
    EXPECT_EQ(eng.find("a"), nullptr);
    EXPECT_EQ(eng.find("b"), nullptr);
    EXPECT_EQ(physics->world().collider_count(), 1u);
}

TEST_F(Scene, ExplosionThroughOverlapAndAttachedBodies) {
    // Gravity is off so that any vertical speed comes from the blast alone. The wall is inside the
    // 10 unit radius but has no body; the far barrel has a body but is 30 units away.
    load(R"({"objects":[
        {"name":"barrel", "position":[3,0,0], "components":[{"type":"BoxCollider"}, {"type":"Rigidbody", "use_gravity":false}]},
        {"name":"far_barrel", "position":[30,0,0], "components":[{"type":"BoxCollider"}, {"type":"Rigidbody", "use_gravity":false}]},
        {"name":"wall", "position":[0,0,3], "components":[{"type":"BoxCollider"}]}
    ]})");
    const glm::vec3 blast{0, 0, 0};
    int pushed = 0;
    for (Collider* c : physics->overlap_sphere(blast, 10.0f)) {
        // Static colliders such as the wall are returned by the overlap too, and they have no body
        // to push.
        if (Rigidbody* body = c->attached_rigidbody()) {
            body->add_explosion_force(500.0f, blast, 10.0f, 3.0f);
            ++pushed;
        }
    }
    EXPECT_EQ(pushed, 1);
    frames(3);
    const glm::vec3 v = object("barrel").get_component<Rigidbody>()->velocity();
    EXPECT_GT(v.x, 0.0f);  // away from the blast
    EXPECT_GT(v.y, 0.0f);  // and lifted by the upward modifier
    EXPECT_NEAR(v.y / v.x, 1.0f, 1e-3f);  // centre lowered by 3 at a distance of 3: 45 degrees
    // Exact equality holds because no force was applied to this body and gravity does not act on
    // it.
    EXPECT_EQ(object("far_barrel").get_component<Rigidbody>()->velocity(), glm::vec3(0.0f));
}

TEST_F(Scene, FieldChangesReachTheWorld) {
    load(R"({"objects":[{"name":"box", "components":[{"type":"BoxCollider", "size":[1,1,1]}]}]})");
    auto* box = object("box").get_component<BoxCollider>();
    // A box of side 1 at the origin ends at y = 0.5, so a ray at y = 1.5 passes over it. After the
    // change to side 4 the top is at y = 2 and the same ray hits.
    EXPECT_FALSE(physics->raycast({{0, 1.5f, -20}, {0, 0, 1}}, 100.0f));
    box->size = {4, 4, 4};
    object("box").set_layer(8);
    // Size is a plain field, so writing it changes nothing in the physics world by itself; the
    // step carries it over.
    frames(1);
    EXPECT_TRUE(physics->raycast({{0, 1.5f, -20}, {0, 0, 1}}, 100.0f));
    // The miss shows that the new layer arrived along with the new size.
    EXPECT_FALSE(physics->raycast({{0, 1.5f, -20}, {0, 0, 1}}, 100.0f, LayerMask::all_except(8)));
    box->is_trigger = true;
    frames(1);
    // A raycast with default arguments passes through triggers, so the same box stops being hit.
    EXPECT_FALSE(physics->raycast({{0, 1.5f, -20}, {0, 0, 1}}, 100.0f));
}

TEST_F(Scene, MeshCollidersInlineAndByName) {
    // Set before loading, because the floor names its mesh instead of listing vertices. Returning
    // false tells the collider that the name is unknown.
    physics->set_mesh_source([](std::string_view name, MeshShape& out) {
        if (name != "floor") return false;
        out.vertices = {{-50, 0, -50}, {-50, 0, 50}, {50, 0, 50}, {50, 0, -50}};
        // Two triangles make a square of side 100, wound so that cross(b - a, c - a) points to +Y,
        // toward the ray from above.
        out.indices = {0, 1, 2, 0, 2, 3};
        return true;
    });
    load(R"({"objects":[
        {"name":"floor", "components":[{"type":"MeshCollider", "mesh":"floor"}]},
        {"name":"ramp", "position":[0,0,20], "components":[{"type":"MeshCollider",
            "vertices":[[-5,0,0],[5,0,0],[5,5,0],[-5,5,0]], "indices":[0,3,2,0,2,1]}]}
    ]})");
    const auto down = physics->raycast({{0, 10, 0}, {0, -1, 0}}, 100.0f);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->object->name(), "floor");
    // At height 1 the ray runs parallel to the floor and cannot meet it. The ramp's plate spans y
    // 0 to 5 at z = 20, with its winding facing -Z, toward the ray.
    const auto ahead = physics->raycast({{0, 1, 0}, {0, 0, 1}}, 100.0f);
    ASSERT_TRUE(ahead);
    EXPECT_EQ(ahead->object->name(), "ramp");

    engine::log::Capture capture;
    engine::GameObject* bad = eng.create_object("bad");
    bad->add_component<MeshCollider>()->mesh = "nowhere";  // tried again at the next step
    frames(2);
    EXPECT_TRUE(capture.contains("mesh \"nowhere\" not found"));
    // A default id means that no collider was created in the world, although the component itself
    // stays on the object.
    EXPECT_EQ(bad->get_component<MeshCollider>()->id(), ColliderId{});
}

TEST_F(Scene, BadSceneDataIsACleanLoadError) {
    // The message is the name of the offending field, which must turn up in the log so that the
    // author of a scene can find it.
    struct Case {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"objects":[{"name":"a","components":[{"type":"BoxCollider","sizee":[1,1,1]}]}]})", "sizee"},
        {R"({"objects":[{"name":"a","components":[{"type":"SphereCollider","radius":"big"}]}]})", "radius"},
        {R"({"objects":[{"name":"a","components":[{"type":"Rigidbody","is_kinematic":[1]}]}]})", "is_kinematic"},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case, so that a message logged by an earlier case cannot
        // satisfy this one.
        engine::log::Capture capture;
        EXPECT_FALSE(eng.load_scene_from_text("bad", c.json)) << c.json;
        EXPECT_TRUE(capture.contains(c.message)) << c.json;
    }
    EXPECT_EQ(physics->world().collider_count(), 0u);

    // A negative size is the world's to refuse: the object stays, without a collider.
    engine::log::Capture capture;
    load(R"({"objects":[{"name":"a","components":[{"type":"BoxCollider","size":[1,-1,1]}]}]})");
    EXPECT_TRUE(capture.contains("refused"));
    EXPECT_EQ(physics->world().collider_count(), 0u);
    // The object with the refused collider must also get through ordinary steps.
    frames(2);
}

TEST_F(Scene, BodyWithoutColliderAndBadMassAreReported) {
    engine::log::Capture capture;
    // The scene still loads in spite of both problems; they are reported in the log, and the ghost
    // is named by its full path.
    load(R"({"objects":[
        {"name":"ghost", "components":[{"type":"Rigidbody"}]},
        {"name":"feather", "position":[0,10,0], "components":[{"type":"BoxCollider"}, {"type":"Rigidbody", "mass":0}]}
    ]})");
    EXPECT_TRUE(capture.contains("Rigidbody on /ghost has no collider"));
    EXPECT_TRUE(capture.contains("mass 0"));
    frames(10);
    EXPECT_LT(object("feather").transform().position().y, 10.0f);  // falls as 1 kg
}

TEST_F(Scene, BodyAddedAfterColliderAndRemovedAgain) {
    engine::GameObject* o = eng.create_object("late");
    o->transform().set_position({0, 10, 0});
    o->add_component<BoxCollider>();
    auto* body = o->add_component<Rigidbody>();
    // The body takes up a collider that was already on the object, so the order of adding the two
    // does not have to be body first.
    EXPECT_EQ(body->collider(), o->get_component<BoxCollider>());
    frames(10);
    EXPECT_LT(o->transform().position().y, 10.0f);
    // From here on body must not be used; the collider stays and turns static.
    o->destroy_component(body);
    // Read right after the removal, so that any further fall in the next ten frames would show.
    const float y = o->transform().position().y;
    frames(10);
    EXPECT_FLOAT_EQ(o->transform().position().y, y);  // static again
    // Removing the body must leave the collider registered under an id that the world still
    // accepts.
    EXPECT_TRUE(physics->world().is_valid(o->get_component<BoxCollider>()->id()));
}

TEST_F(Scene, CharacterControllerAndGravity2D) {
    load(R"({"objects":[{"name":"Player", "tag":"Player", "components":[{"type":"CharacterController"}]}]})");
    auto* controller = object("Player").get_component<CharacterController>();
    controller->set_velocity({0, 0, 3});
    EXPECT_EQ(controller->velocity(), glm::vec3(0, 0, 3));
    physics->world().set_gravity_2d({0, 0});
    frames(5);
    // Stepping the world must leave the 2D gravity as it was set.
    EXPECT_EQ(physics->world().gravity_2d(), glm::vec2(0.0f));
}

// Plain TEST instead of TEST_F, so no fixture sets up a physics system for this engine.
TEST(SceneWithoutPhysics, CollidersWarnAndDoNothing) {
    engine::log::set_stderr_enabled(false);
    // The component types must be registered by hand here, or the loader would not know
    // "BoxCollider".
    engine::physics::register_physics_types(engine::Registry::instance());
    engine::Engine eng;
    // Starts before the load, so the warning is found whether it is logged while loading or in the
    // first step.
    engine::log::Capture capture;
    ASSERT_TRUE(eng.load_scene_from_text("t", R"({"objects":[{"name":"a","components":[{"type":"BoxCollider"}]}]})"));
    eng.step_frame();
    EXPECT_TRUE(capture.contains("no physics system"));
}

}  // namespace
}  // namespace physics_test
