// Uniform texture choice; see change_textures.h.
#include "game/enemies/change_textures.h"

#include "game/enemies/enemy_damage.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/render/render_components.h"
#include "platform/render/render_system.h"

namespace game {

namespace {
// Looks for the renderer on the model object itself and leaves the object as it is when there is
// none.
void set_main_texture(engine::GameObject& model, const std::string& texture) {
    if (auto* r = model.get_component<engine::render::MeshRenderer>()) r->set_texture(texture);
}
}  // namespace

void change_textures::awake() {
    if (auto* render = engine().system<engine::render::RenderSystem>())
        for (const std::string& name : textures) render->prefetch_texture(name);
}

// The chosen index goes to enemy_damage on the root object, because die() there sends that number
// on to the dead body.
void change_textures::start() {
    if (not_random || textures.empty()) return;
    int index = engine().random().range(0, int(textures.size()));
    set_main_texture(game_object(), textures[size_t(index)]);
    if (auto* damage = transform().root()->game_object().get_component<enemy_damage>())
        damage->text_no = index;
}

// Indices come from messages, so both ends are checked: with three textures, -1 and 3 are refused
// with a warning and the current texture stays.
void change_textures::change_tex(int index) {
    if (index < 0 || index >= int(textures.size())) {
        engine::log::warning("change_tex: no texture " + std::to_string(index) + " on " +
                             game_object().path());
        return;
    }
    set_main_texture(game_object(), textures[size_t(index)]);
}

}  // namespace game
