// The menus' gates; see menu_gates.h.
#include "game/menus/menu_gates.h"

#include "game/core/ad_gates.h"
#include "game/menus/main_menu_1.h"
#include "game/menus/preloadingscene.h"

namespace game {

namespace {

// Answers the advertisement gates from statics of the start-up scene and the main menu, read
// afresh at each question, so a later change counts without installing again.
class MenuGates : public AdGates {
  public:
    bool banner_released() const override { return preloadingscene::date_gates_opened; }
    bool level_start_released() const override { return preloadingscene::date_gates_opened; }
    bool ignore_country() const override { return main_menu_1::ignore_country; }
};

}  // namespace

void install_menu_gates() {
    // Static, so the installed pointer stays valid after this function returns.
    static MenuGates gates;
    install_ad_gates(&gates);
}

}  // namespace game
