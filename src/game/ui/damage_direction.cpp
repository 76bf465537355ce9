// The hit-direction cue; see damage_direction.h.
#include "game/ui/damage_direction.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "game/ui/widget_of.h"
#include "platform/core/engine.h"

namespace game {

// A hit stores the shooter's world position and restarts the countdown; each update then measures
// the bearing from the main camera afresh, so the arrow keeps pointing at that spot as the view
// turns. The bearing sets the place on the ring, the glyph and nothing else; the time left sets
// the opacity.
float damage_direction::bearing(glm::vec3 eye, glm::vec3 forward, glm::vec3 right, glm::vec3 source) {
    const glm::vec3 d = source - eye;
    return glm::degrees(std::atan2(glm::dot(d, right), glm::dot(d, forward)));
}

std::string damage_direction::glyph(float degrees) {
    // Clockwise from ahead: up, up-right, right, ... in steps of 45 degrees.
    static const char* const arrows[8] = {"\u2191", "\u2197", "\u2192", "\u2198",
                                          "\u2193", "\u2199", "\u2190", "\u2196"};
    const int step = int(std::lround(degrees / 45.0f));
    // The second modulo keeps the index in 0..7 for negative bearings: -90 rounds to step -2,
    // which becomes 6, the left arrow.
    return arrows[((step % 8) + 8) % 8];
}

void damage_direction::show_hit_from(glm::vec3 source) {
    source_ = source;
    left_ = show_seconds;
    if (engine::GameObject* a = arrow.get()) a->set_active(true);
    update();
}

void damage_direction::update() {
    engine::GameObject* a = arrow.get();
    if (!a || left_ <= 0.0f) return;
    left_ -= engine().time().delta_time;
    if (left_ <= 0.0f) {
        a->set_active(false);
        return;
    }
    engine::GameObject* cam = engine().main_camera();
    if (!cam) return;
    const engine::Transform& t = cam->transform();
    const float deg = bearing(t.position(), t.forward(), t.right(), source_);
    if (auto* rect = widget_of<engine::ui::UIRect>(a))
        rect->position = glm::vec2(std::sin(glm::radians(deg)), std::cos(glm::radians(deg))) * radius;
    if (auto* text = widget_of<engine::ui::Text>(a)) {
        text->text = glyph(deg);
        // With show_seconds at 1, 0.25 s left gives an alpha of 0.5.
        text->colour.a = std::min(1.0f, 2.0f * left_ / show_seconds);  // fades over its last half
    }
}

}  // namespace game
