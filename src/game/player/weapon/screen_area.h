// Whether a touch lies on a screen area of the interface: a ScreenTexture
// answers its own hit test; a plain widget answers with its laid-out
// rectangle while it shows.
#pragma once

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

/// Whether a screen point (pixels, origin bottom-left) lies on `area`; false without one.
bool screen_area_contains(engine::GameObject* area, const glm::vec2& point);

}  // namespace game
