// Small helpers the advertising components share: the platform checks, the
// ads object and cross-promotion banners by tag, a watch for scene loads (the
// ads object outlives them), and the simulated networks' settings.
#pragma once

#include "game/core/app_platform.h"
#include "platform/core/engine.h"

namespace game::ads {

inline bool on_android() { return app_info.platform == AppPlatform::android; }

/// The ads object ("ads_obj"), or nullptr.
engine::GameObject* ads_object(engine::Engine& engine);
/// The object tagged "custom_banner", else the one tagged "custom_banner_timer", or nullptr.
engine::GameObject* cross_promotion_banner(engine::Engine& engine);
/// Sends `message` to both cross-promotion banners, each if it exists.
void tell_both_cross_promotion_banners(engine::Engine& engine, const engine::Message<>& message);

/// Reads the simulated networks' load time and fill rate from the settings.
void configure_simulated_networks(engine::Engine& engine);

/// Tells, once per load, that a scene other than the one seen last has loaded.
class SceneLoadWatch {
public:
    /// Remembers the scene loaded now.
    void reset(const engine::Engine& engine) { seen_ = engine.current_scene_handle(); }
    /// True once after every scene load since the last call.
    bool loaded_since(const engine::Engine& engine) {
        const int now = engine.current_scene_handle();
        if (now == seen_) return false;
        seen_ = now;
        return true;
    }

private:
    int seen_ = -1;
};

}  // namespace game::ads
