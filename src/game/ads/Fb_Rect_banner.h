// Network F's 300 x 250 rectangle banner on a menu or results panel. Its
// operations are called by the panel's buttons and events.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/network_f.h"
#include "platform/core/component.h"

namespace game {

class Fb_Rect_banner : public engine::Component {
public:
    enum class Position { custom, top, bottom };
    enum class Orientation { landscape, portrait };

    std::string rect_fb_id;  ///< empty: the setting "rect_fb_id"
    std::unique_ptr<engine::ads::f::AdView> adView;
    bool is_loaded_fb_banner_rect = false;
    Position currentAdViewPosition = Position::custom;
    Orientation currentScreenOrientation = Orientation::landscape;

    void awake() override;
    void update() override;
    void on_destroy() override;
    void LoadBanner();
    void show_fb_banner_rect();
    void dispose_rect_banner();
    void ChangePosition();
    void SetAdViewPosition(Position p);
    /// The panel's layout changed (the window was resized).
    void on_rect_changed();

    /// The window's orientation now (landscape unless taller than wide).
    Orientation screen_orientation() const;

private:
    void retire();
    std::vector<std::unique_ptr<engine::ads::f::AdView>> retired_;
    float last_w_ = 0, last_h_ = 0;
};

}  // namespace game
