// Uniform texture choice; see change_textures.h.
#include "game/enemies/change_textures.h"

#include "game/enemies/enemy_damage.h"
#include "game/enemies/engine_seams.h"
#include "platform/log/log.h"
#include "platform/object/engine.h"

namespace game {

// Dresses a model from its texture list, either by a random pick at start or by an index passed to
// change_tex.
void change_textures::start() {
    if (not_random || textures.empty()) return;
    int index = engine().random().range(0, int(textures.size()));
    seams::set_main_texture(game_object(), textures[size_t(index)]);
    // The damage component is looked up at the top of the hierarchy, since the model may be a
    // child; without one the pick still shows but is not passed on.
    if (auto* damage = transform().root()->game_object().get_component<enemy_damage>())
        damage->text_no = index;
}

void change_textures::change_tex(int index) {
    if (index < 0 || index >= int(textures.size())) {
        engine::log::warning("change_tex: no texture " + std::to_string(index) + " on " +
                             game_object().path());
        return;
    }
    seams::set_main_texture(game_object(), textures[size_t(index)]);
}

}  // namespace game
