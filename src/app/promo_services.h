// Connects the interface and the menus to the cross-promotion pieces: the
// shared links and the share sheet (game::SharingService) come from `links`
// and the scene's `Share`; links open through the checked URL opener. The
// browser is the desktop's (SDL) in a window played by a person, the log
// otherwise; the share plugin is the clipboard (SDL) in any desktop window,
// the recording stand-in in headless runs and for the phone platforms.
#pragma once

namespace app {

struct Options;

/// Installs the services for the run `o` describes; they stay for the process.
void install_promo_services(const Options& o);

}  // namespace app
