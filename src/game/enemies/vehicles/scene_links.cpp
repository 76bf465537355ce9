// Scene look-ups for enemy fire, vehicles and birds; see scene_links.h.
#include "game/enemies/vehicles/scene_links.h"

#include "game/enemies/vehicles/camera_shake.h"
#include "game/level/class_of_trans.h"
#include "platform/object/engine.h"

namespace game::links {

namespace {

// Finds scene objects by tag and turns containers into flat point lists. Containers are walked
// recursively, each parent before its children, and that order fixes the indices callers use.
// Absent objects yield null, a fallback or no action, so callers need no checks before asking.
void collect(engine::GameObject& o, std::vector<engine::ObjectRef>& out) {
    out.emplace_back(&o);
    for (engine::Transform* c : o.transform().children()) collect(c->game_object(), out);
}

}  // namespace

class_of_trans* point_list(std::string_view tag) {
    engine::GameObject* o = engine::Engine::current().find_with_tag(tag);
    return o ? o->get_component<class_of_trans>() : nullptr;
}

// Index 0 is the container itself: one with 4 childless children gives 5 points.
std::vector<engine::ObjectRef> container_points(engine::GameObject& container) {
    std::vector<engine::ObjectRef> out;
    collect(container, out);
    return out;
}

glm::vec3 point_position(const std::vector<engine::ObjectRef>& points, int index,
                         const glm::vec3& fallback) {
    // An empty list rejects every index, so its callers get the fallback.
    if (index < 0 || index >= int(points.size())) return fallback;
    engine::GameObject* p = points[size_t(index)].get();
    // A listed object may have gone since the list was built.
    return p ? p->transform().position() : fallback;
}

void shake_camera() {
    engine::GameObject* cam = engine::Engine::current().main_camera();
    if (!cam) return;
    // Enabling is the whole request; the component times the shake and switches itself off.
    if (auto* shake = cam->get_component<camera_shake>()) shake->set_enabled(true);
}

engine::GameObject* player() {
    return engine::Engine::current().find_with_tag("Player");
}

}  // namespace game::links
