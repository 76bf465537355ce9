// The simulator's drawing: full-window advertisements and banners built from
// our own widgets, each clearly marked as a simulated advertisement of its
// network. They survive scene loads, as a network's own overlay would.
#pragma once

#include <functional>
#include <string>

#include "platform/ads/ad_simulator.h"

namespace engine {
class GameObject;
}

namespace engine::ads {

struct FullWindowPanel {
    GameObject* root = nullptr;
    GameObject* countdown = nullptr;  ///< the video's countdown label, or none
};

/// A panel over the whole window with a title, the network, a countdown for
/// videos and a close (or skip) button that runs `on_close`.
FullWindowPanel make_full_window_panel(Engine& engine, Network n, AdSimulator::Kind kind, const std::string& slot,
                                       std::function<void()> on_close);

/// A banner of network `n` at the bottom centre, or at x, y (from the top left), w, h.
GameObject* make_banner(Engine& engine, const std::string& id, Network n, bool bottom_centre, float x, float y,
                        float w, float h);

}  // namespace engine::ads
