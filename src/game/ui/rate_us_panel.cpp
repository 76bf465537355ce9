// The rate prompt's buttons; see rate_us_panel.h.
#include "game/ui/rate_us_panel.h"

#include "game/core/keys.h"
#include "game/ui/ui_services.h"
#include "platform/core/engine.h"
#include "platform/store/settings_store.h"

namespace game {

// Answers the rate prompt's buttons by opening the rating link, hiding the panel or asking the
// engine to quit. The stored flag is written by the in-game rating button alone, and skipped when
// there is no settings store.
void rate_us_panel::rate_us_ingame_pressed() {
    open_url(sharing().link("rate_us_link"));
    if (auto* st = engine().store()) st->set_int(keys::rate_us_propmt.name, 1);
    game_object().set_active(false);
}

void rate_us_panel::close_ingame_pressed() { game_object().set_active(false); }

void rate_us_panel::rate_us_pressed() {
    open_url(sharing().link("rate_us_link"));
    game_object().set_active(false);
}

void rate_us_panel::close_main_menu_pressed() { engine().request_quit(); }

}  // namespace game
