// Weapon console commands; see weapon_console.h.
#include "game/player/weapon/weapon_console.h"

#include <cmath>

#include "game/player/weapon/FPSController.h"
#include "game/player/weapon/FPSInputController.h"
#include "game/player/weapon/MouseLook.h"
#include "game/player/weapon/fire_permit.h"
#include "platform/console/console.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"

namespace game {

namespace {

/// Heading (about Y) and pitch (about X, positive down) that look along `dir`.
glm::vec2 heading_pitch(const glm::vec3& dir) {
    // The caller must pass a vector with some length, since normalize divides by it; aim_view_at
    // turns away anything shorter than 1e-4 first.
    const glm::vec3 d = glm::normalize(dir);
    // With atan2(x, z), +Z is heading 0 and +X is heading 90. A dir of (0, 1, 1) gives heading 0
    // and pitch -45, negative because it looks up.
    const float heading = glm::degrees(std::atan2(d.x, d.z));
    // Rounding can leave d.y a hair beyond 1, where asin would return NaN; the clamp prevents
    // that.
    const float pitch = -glm::degrees(std::asin(glm::clamp(d.y, -1.0f, 1.0f)));
    return {heading, pitch};
}

}  // namespace

glm::vec3 aim_point_of(engine::GameObject& target) {
    // A collider on the object itself wins over one on a child. Its center is in local space, so
    // it goes through the collider's own transform, which may be the child's.
    engine::physics::Collider* c = target.get_component<engine::physics::Collider>();
    if (!c) c = target.get_component_in_children<engine::physics::Collider>();
    if (c) return c->transform().transform_point(c->center);
    return target.transform().position();
}

bool aim_view_at(const glm::vec3& point) {
    if (!engine::Engine::exists()) return false;
    engine::Engine& eng = engine::Engine::current();
    engine::GameObject* cam = eng.main_camera();
    if (!cam) return false;
    engine::GameObject* player = eng.find_with_tag("Player");
    MouseLook* look = player ? player->get_component<MouseLook>() : nullptr;
    const bool turn_player = look && cam->transform().is_child_of(&player->transform());
    // The kick and sway are settled first, or the view would drift off the
    // target as they fade.
    if (FPSController* motor = player ? player->get_component_in_children<FPSController>() : nullptr) {
        motor->stunY = 0.0f;
        motor->sway = motor->sway_target = glm::vec2(0.0f);
        if (engine::GameObject* pivot = motor->FPSmain.get()) pivot->transform().set_local_rotation(glm::quat(1, 0, 0, 0));
    }

    // A camera away from the pivot moves as the pivot turns: a few passes settle it.
    for (int pass = 0; pass < 4; ++pass) {
        const glm::vec3 dir = point - cam->transform().position();
        if (glm::length(dir) < 1e-4f) return false;
        const glm::vec2 hp = heading_pitch(dir);
        const glm::quat want = engine::euler_to_quat({hp.y, hp.x, 0.0f});
        if (!turn_player) {
            cam->transform().set_rotation(want);
            continue;
        }
        // The camera's turn relative to the player stays; the player takes the rest.
        const glm::quat rel = glm::inverse(player->transform().rotation()) * cam->transform().rotation();
        player->transform().set_rotation(want * glm::inverse(rel));
        const glm::vec3 e = engine::quat_to_euler(player->transform().rotation());
        const float heading = e.y > 180.0f ? e.y - 360.0f : e.y;
        const float pitch = e.x > 180.0f ? e.x - 360.0f : e.x;
        // The look control keeps the view where it was put; an opening turn cut
        // short ends as it would have, with the level's own limits.
        if (!look->is_flag_ignore_limit) {
            look->is_flag_ignore_limit = true;
            look->minimumX = look->x_min_limit;
            look->maximumX = look->x_max_limit;
            look->minimumY = look->y_min_limit;
            look->maximumY = look->y_max_limit;
        }
        look->rotationX = look->rotationXtemp = heading;
        look->rotationY = look->rotationYtemp = -pitch;
    }
    if (auto* physics = eng.system<engine::physics::PhysicsSystem>()) physics->sync_transforms();
    return true;
}

void add_weapon_commands(engine::Console& console) {
    console.add_command("aim", "aim TARGET - turn the view to the centre of the target",
                        [](engine::Console& c, const std::vector<std::string>& args, std::string_view) {
                            if (args.size() != 1) return c.fail("usage: aim TARGET");
                            engine::GameObject* target = c.resolve_target(args[0]);
                            if (!target) return c.fail("no object " + args[0]);
                            if (!aim_view_at(aim_point_of(*target))) return c.fail("no main camera to aim with");
                            return true;
                        });
    console.add_command("fire", "fire - one fire request, as the fire button",
                        [](engine::Console& c, const std::vector<std::string>&, std::string_view) {
                            engine::GameObject* player = c.engine().find_with_tag("Player");
                            FPSInputController* in = player ? player->get_component<FPSInputController>() : nullptr;
                            if (!in) return c.fail("no FPSInputController on the Player object");
                            // Refused like the fire button; said so, since nothing else shows it.
                            if (!weapon_may_act()) c.print("fire: refused, the level is not being played");
                            in->shoot_pressed();
                            return true;
                        });
}

}  // namespace game
