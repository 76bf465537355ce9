// Tint fade; see fade_in_out.h.
#include "game/player/weapon/fade_in_out.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/render/render_components.h"

namespace game {

namespace {
engine::render::MeshRenderer* renderer_of(const engine::ObjectRef& obj) {
    engine::GameObject* o = obj.get();
    return (o && !o->is_destroyed()) ? o->get_component<engine::render::MeshRenderer>() : nullptr;
}
}  // namespace

// Keeps the material's present colour and restarts only its alpha from zero; without a renderer
// the colour is white.
void fade_in_out::fade_out() {
    is_fade_out = true;
    const auto* r = renderer_of(render_to_fade);
    end_color = r ? r->tint : glm::vec4(1.0f);
    end_color.a = 0.0f;
}

void fade_in_out::update() {
    if (!is_fade_out) return;
    // Alpha grows by 0.7 per second, so the fade ends after about 0.71 s, when it reaches 0.5 and
    // the flag clears.
    end_color.a = std::min(1.0f, end_color.a + 0.7f * engine().time().delta_time);
    if (auto* r = renderer_of(render_to_fade)) r->tint = end_color;
    if (end_color.a >= 0.5f) is_fade_out = false;
}

}  // namespace game
