// Network C's client: interstitials and rewarded video cached per named
// location, and the event of a rewarded video watched to the end, with exactly
// the operations the game's adapter uses. Callbacks arrive on the main thread
// a frame or more after the call.
#pragma once

#include <functional>
#include <string>

namespace engine::ads::c {

bool is_initialized();
void cache_interstitial(const std::string& location);
bool has_interstitial(const std::string& location);
void show_interstitial(const std::string& location);
void cache_rewarded_video(const std::string& location);
bool has_rewarded_video(const std::string& location);
void show_rewarded_video(const std::string& location);

/// The rewarded-completion event: a video at `location` was watched to the end.
using RewardListener = std::function<void(const std::string& location, int reward)>;
int subscribe_rewarded_completed(RewardListener listener);
void unsubscribe_rewarded_completed(int id);

}  // namespace engine::ads::c
