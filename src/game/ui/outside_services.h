// The interface's reach into parts of the game built elsewhere and into the
// application: the link strings of `links`, the scene's `Share` component, the
// browser, quitting, the screen's sleep and orientation, and the interface
// sounds on the main camera. Each is found by its registered name, so the
// interface works (and is tested) whether or not those parts are linked in; a
// missing part makes the call harmless.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace game::outside {

/// Where opened links go. The application installs its browser here; the
/// default writes the address to the log. The address is passed as one argument
/// and never through a shell.
inline std::function<void(const std::string&)> url_opener;

/// A process-wide string of `links` ("rate_us_link", "more_games_link1", "fb_link"); "" when absent.
std::string link(std::string_view name);
/// Opens `url` (an empty address is skipped).
void open_url(const std::string& url);

/// Asks the scene's single `Share` component to share the game; false when there is none.
bool share_game(engine::Engine& engine);

/// Sends `message` to the main camera; with `optional` a missing receiver is no error.
void camera_message(engine::Engine& engine, std::string_view message, bool optional);

/// Keeps the screen awake and fixes the orientation to landscape (device turned left).
void keep_screen_awake_landscape();

/// The banner request gate (the release-date gate).
bool banner_gate_open();
/// The pause interstitial gate (the country gate).
bool country_gate_open(engine::Engine& engine);

}  // namespace game::outside
