// The tracer's streak and its muzzle flash; see tracer.h.
#include "platform/render/tracer.h"

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/render/frame.h"
#include "platform/render/render_system.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine::render {

void Tracer::start() {
    // The streak and the flash both measure from here, so whatever places the object has to do so
    // before start() runs.
    origin_ = transform().position();
    started_ = true;
}

void Tracer::update() {
    if (flashed_ || !started_) return;
    const glm::vec3 moved = transform().position() - origin_;
    // This compares squared distance, so 1e-8 means 0.0001 units of travel. Below that there is no
    // direction to fire the flash along, and the next update tries again.
    if (glm::dot(moved, moved) < 1e-8f) return;
    // The first frame it moves tells which way the barrel pointed.
    flashed_ = true;
    if (flash.empty()) return;
    RenderSystem* s = engine().system<RenderSystem>();
    const auto e = effect_from_name(flash);
    if (!e) {
        log::error("Tracer on " + game_object().path() + ": unknown flash effect \"" + flash + "\"");
        return;
    }
    // The direction passed is the whole first displacement, not a unit vector.
    if (s) s->emit(*e, origin_, moved, flash_scale);
}

void Tracer::emit(RenderList& list) const {
    if (!started_) return;
    const glm::vec3 head = transform().position();
    const glm::vec3 flown = head - origin_;
    const float dist = glm::length(flown);
    if (dist < 1e-4f) return;
    Streak s;
    s.head = head;
    // The min keeps the tail from reaching behind the starting point. With length 8 and dist 2 the
    // factor is 1, so the tail sits at origin_; with dist 20 it is 0.4, so the tail trails 8
    // behind the head.
    s.tail = head - flown * (std::min(length, dist) / dist);
    s.width = width;
    s.min_pixels = min_pixels;
    s.colour = colour;
    list.streaks.push_back(s);
}

void Tracer::on_enable() {
    if (auto* s = engine().system<RenderSystem>()) s->add(this);
}
void Tracer::on_disable() {
    if (auto* s = engine().system<RenderSystem>()) s->remove(this);
}
void Tracer::on_destroy() {
    if (auto* s = engine().system<RenderSystem>()) s->remove(this);
}

}  // namespace engine::render
