// The menus' answers to the advertisement gates (game/core/ad_gates.h): the
// main menu's override of the country gate (main_menu_1.ignore_country, set by
// the start-up scene) and the release-date gates a debug build opens at once.
#pragma once

namespace game {

/// Installs the menus' gates (once; later calls do nothing).
void install_menu_gates();

}  // namespace game
