// Developer-console commands of the weapons, for scripted and headless play:
//   aim TARGET   turns the view so that the middle of the screen points at the
//                centre of the target's collider (its position when it has none)
//   fire         one fire request, as the fire button
#pragma once

#include <glm/glm.hpp>

namespace engine {
class Console;
class GameObject;
}  // namespace engine

namespace game {

/// Adds "aim" and "fire" to the console.
void add_weapon_commands(engine::Console& console);

/// Turns the player's view (its look control, or the main camera alone) so that
/// the main camera looks at `point`. False without a main camera or when the
/// point is where the camera stands.
bool aim_view_at(const glm::vec3& point);

/// The point a shot at `target` should go to: its collider's centre, else its position.
glm::vec3 aim_point_of(engine::GameObject& target);

}  // namespace game
