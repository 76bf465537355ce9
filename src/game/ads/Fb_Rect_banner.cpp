// Network F's rectangle banner; see Fb_Rect_banner.h.
#include "game/ads/Fb_Rect_banner.h"

#include "game/core/keys.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/store/settings_store.h"
#include "platform/ui/ui_system.h"

namespace game {

namespace {

// Without a UI system a 1280 x 720 screen is assumed, which counts as landscape.
glm::vec2 screen(engine::Engine& e) {
    if (auto* ui = e.system<engine::ui::UiSystem>()) return ui->screen_size();
    return {1280.0f, 720.0f};
}

}  // namespace

Fb_Rect_banner::Orientation Fb_Rect_banner::screen_orientation() const {
    glm::vec2 s = screen(engine());
    return s.y > s.x ? Orientation::portrait : Orientation::landscape;
}

void Fb_Rect_banner::awake() {
    if (rect_fb_id.empty())
        if (const engine::store::SettingsStore* st = engine().store()) rect_fb_id = keys::get(*st, keys::rect_fb_id);
    glm::vec2 s = screen(engine());
    // Recorded at the start so that the first update does not take the change from 0 x 0 for a
    // resize.
    last_w_ = s.x;
    last_h_ = s.y;
    LoadBanner();
}

// Parks the old view until the next update, because the caller may be running inside one of its
// callbacks, and leaves adView null.
void Fb_Rect_banner::retire() {
    if (!adView) return;
    adView->release();
    retired_.push_back(std::move(adView));
}

void Fb_Rect_banner::update() {
    retired_.clear();
    glm::vec2 s = screen(engine());
    // Exact comparison is enough here: the stored values are plain copies of an earlier size, so a
    // difference means the size changed.
    if (s.x != last_w_ || s.y != last_h_) {
        last_w_ = s.x;
        last_h_ = s.y;
        on_rect_changed();
    }
}

void Fb_Rect_banner::LoadBanner() {
    retire();
    adView = std::make_unique<engine::ads::f::AdView>(rect_fb_id);
    adView->register_with(&game_object());
    currentAdViewPosition = Position::custom;
    adView->callbacks.loaded = [this] {
        is_loaded_fb_banner_rect = true;
        currentScreenOrientation = screen_orientation();
    };
    adView->callbacks.failed = [this](const std::string& error) {
        engine::log::info("Banner failed to load with error: " + error);
        is_loaded_fb_banner_rect = false;
    };
    adView->load();
}

void Fb_Rect_banner::show_fb_banner_rect() {
    // With nothing loaded, the call only starts a load. The loaded callback does not show the
    // banner, so it takes another call after the load to bring it up.
    if (!is_loaded_fb_banner_rect) {
        LoadBanner();
        return;
    }
    // The vertical offset is 3% of the screen height, 21.6 on a screen 720 high.
    if (adView) adView->show(0.0f, 0.03f * screen(engine()).y, 300.0f, 250.0f);
}

void Fb_Rect_banner::dispose_rect_banner() {
    retire();
    LoadBanner();
}

// Steps round a cycle: custom, top, bottom, then custom again.
void Fb_Rect_banner::ChangePosition() {
    switch (currentAdViewPosition) {
        case Position::custom: SetAdViewPosition(Position::top); break;
        case Position::top: SetAdViewPosition(Position::bottom); break;
        case Position::bottom: SetAdViewPosition(Position::custom); break;
    }
}

void Fb_Rect_banner::SetAdViewPosition(Position p) {
    if (adView) {
        switch (p) {
            case Position::top: adView->show(engine::ads::f::AdView::Edge::top); break;
            case Position::bottom: adView->show(engine::ads::f::AdView::Edge::bottom); break;
            case Position::custom: adView->show(100.0f); break;
        }
    }
    // Recorded even when there is no view to move; a following LoadBanner sets it back to custom.
    currentAdViewPosition = p;
}

void Fb_Rect_banner::on_rect_changed() {
    if (!adView) return;
    const Orientation now = screen_orientation();
    // Only a change of orientation places the banner again, at the position it already had. Going
    // from 1280 x 720 to 1600 x 900 does nothing; going to 720 x 1280 does.
    if (now != currentScreenOrientation) {
        SetAdViewPosition(currentAdViewPosition);
        currentScreenOrientation = now;
    }
}

void Fb_Rect_banner::on_destroy() {
    if (adView) adView->release();
    adView.reset();
    engine::log::info("AdViewTest was destroyed!");
}

}  // namespace game
