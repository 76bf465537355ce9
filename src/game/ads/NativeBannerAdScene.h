// Network F's native banner on a menu panel, Android only: it fills the
// panel's labels from the advertisement and shows them once the network logs
// an impression; until then (or when nothing loads) the alternative banner
// shows. Where the country gate is closed the panel hides itself.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/network_f.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class NativeBannerAdScene : public engine::Component {
public:
    engine::ObjectRef AlternativeBanner;
    std::string native_banner_id;  ///< empty: the setting "native_banner_id"
    std::unique_ptr<engine::ads::f::NativeBannerAd> nativeBannerAd;
    engine::ObjectRef advertiserName;      ///< text label
    engine::ObjectRef sponsored;           ///< text label
    engine::ObjectRef iconImage;
    engine::ObjectRef callToActionButton;  ///< its first child holds the caption
    engine::ObjectRef adChoices;           ///< an image, a text and a button

    void awake() override;
    void on_enable() override;
    void update() override;
    void on_disable() override;
    void on_destroy() override;
    void disose_it();
    /// Whether the advertisement's content shows (and the alternative banner not).
    bool content_shown() const { return content_shown_; }

private:
    void load();
    void hide_content();
    void show_content();
    void set_alphas(float labels, float background, bool choices_take_touches);
    void forget();
    std::vector<std::unique_ptr<engine::ads::f::NativeBannerAd>> retired_;
    bool content_shown_ = false;
};

}  // namespace game
