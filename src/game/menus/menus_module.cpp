// Registration of the menu types; see menus_module.h.
#include "game/menus/menus_module.h"

#include "game/menus/level_button.h"
#include "game/menus/loading_text.h"
#include "game/menus/menu_messages.h"
#include "platform/core/registry.h"

namespace game {

void register_menus_types(engine::Registry& r) {
    r.component<loading_text>("loading_text")
        .field("loading_string", &loading_text::loading_string)
        .field("objs", &loading_text::objs)
        .field("percentage_loaded", &loading_text::percentage_loaded)
        .field("loading_bar", &loading_text::loading_bar)
        .field("changer", &loading_text::changer)
        .field("looper", &loading_text::looper)
        .field("loaded", &loading_text::loaded)
        .field("next_pressed", &loading_text::next_pressed)
        .field("counter", &loading_text::counter)
        .op(msg::start_loading, &loading_text::start_loading)
        .op(msg::start_loading_loaded, &loading_text::start_loading_loaded)
        .op(msg::onlick_next_pressed, &loading_text::onlick_next_pressed);
    r.component<level_button>("level_button")
        .field("level", &level_button::level)
        .field("loading_obj", &level_button::loading_obj)
        .op(msg::pressed, &level_button::pressed);
}

}  // namespace game
