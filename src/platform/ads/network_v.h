// Network V's client: video interstitials, rewarded video and a bottom banner,
// with exactly the operations the game's adapters use. The library preloads
// its placements itself once initialised. Callbacks arrive on the main thread
// a frame or more after the call.
#pragma once

#include <functional>
#include <string>

#include "platform/ads/ad_simulator.h"

namespace engine::ads::v {

void initialize(const std::string& game_id, bool test_mode);
bool is_supported();
bool is_initialized();
/// The default placement, or a named one.
bool is_ready(const std::string& placement = kVVideo);
bool is_showing();
void show();
void show(const std::string& placement, std::function<void(Outcome)> result);

void banner_load(const std::string& placement, std::function<void()> loaded,
                 std::function<void(const std::string&)> error);
bool banner_is_loaded();
void banner_show(const std::string& placement);
void banner_position_bottom_centre();
void banner_hide();

/// Forgets the library's state (a new program run; tests).
void reset();
bool test_mode();

}  // namespace engine::ads::v
