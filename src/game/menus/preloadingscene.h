// The start-up scene's controller: writes the first-start defaults, loads the
// main menu in the background (held until the timed bar is full), asks once
// for consent and then shows the bar. A debug build (--debug) switches the game
// into its testing mode first: the release-date gates open, the country gate
// is ignored and a new player starts rich.
#pragma once

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class SceneLoadOperation;
}

namespace game {

class preloadingscene : public engine::Component {
  public:
    bool doNotIncreaseCoins = false;      ///< debug: 20 starting coins instead of 999999
    bool doNotReplaceTestingIds = false;  ///< debug: keep the real ad placements
    bool doNotAlterDateChecker = false;   ///< debug: leave the release-date gates alone
    bool can_ignore_country = false;      ///< handed to main_menu_1.ignore_country
    engine::ObjectRef loading_panel;      ///< the timed bar's panel (fake_loading)
    engine::ObjectRef dialog;             ///< the consent dialog
    engine::ObjectRef ads_obj;            ///< detached: lives on for the ads
    engine::ObjectRef date_checker;       ///< detached; its former parent goes
    int default_coins = 10;               ///< a new player's coins

    /// The scene the bar switches to.
    static constexpr const char* next_scene = "main_menu";

    void awake() override;
    void start() override;

    /// The consent dialog's accept button (the argument is not used).
    void yes_consent(int unused);
    /// Releases the held main menu at once.
    void now_start();
    /// Shows the timed bar (the argument is not used).
    void start_loading(std::string unused);

    /// Whether the release-date gates were opened by the testing mode.

  private:
    void testing_mode();
    std::shared_ptr<engine::SceneLoadOperation> held_;
};

}  // namespace game
