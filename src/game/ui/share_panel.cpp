// The share prompt's buttons; see share_panel.h.
#include "game/ui/share_panel.h"

#include "game/core/keys.h"
#include "game/ui/InGameGUI.h"
#include "game/ui/ui_messages.h"
#include "game/ui/ui_services.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/store/settings_store.h"

namespace game {

void share_panel::share_us_ingame_pressed() {
    game_object().set_active(false);
    // Only a share that happened counts: nothing shared pays no bonus and
    // leaves the prompt to come again.
    if (!sharing().share_game(engine())) {
        engine::log::info("share_panel: nothing was shared, so no share bonus");
        return;
    }
    if (auto* st = engine().store()) st->set_int(keys::share_us_propmt.name, 1);
    engine::GameObject* gui = engine().find_with_tag("ingamegui");
    // The bonus is paid once per level end; a second share gets no thanks for coins it did not earn.
    const InGameGUI* hud = gui ? gui->get_component<InGameGUI>() : nullptr;
    if (!hud || !hud->share_bonus_paid) {
        if (added_coins_panel) added_coins_panel->set_active(true);
        if (gui) gui->send(msg::share_add_coins);
    }
}

void share_panel::share_close_ingame_pressed() { game_object().set_active(false); }

}  // namespace game
