// A pack's contents and price; see purchase_meta.h.
#include "game/menus/purchase_meta.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/ui/ui_components.h"

namespace game {

void purchase_meta::start() {
    if (engine::GameObject* g = text_label.get())
        if (auto* t = g->get_component<engine::ui::Text>()) t->text = std::to_string(price);
}

}  // namespace game
