// Network F's client: interstitials, the 300 x 250 rectangle ad view and
// native banner ads, with exactly the operations the game's adapters use.
// Callbacks arrive on the main thread a frame or more after the call.
#pragma once

#include <functional>
#include <string>

#include "platform/core/ref.h"

namespace engine {
class GameObject;
}

namespace engine::ads::f {

class Interstitial {
public:
    struct Callbacks {
        std::function<void()> loaded;
        std::function<void(const std::string&)> failed;
        std::function<void()> impression, click, closed, activity_destroyed;
    };
    /// create for a placement
    explicit Interstitial(std::string placement);
    ~Interstitial();
    Interstitial(const Interstitial&) = delete;
    Interstitial& operator=(const Interstitial&) = delete;

    void register_with(GameObject* owner);
    Callbacks callbacks;
    void load();
    /// False when nothing is loaded.
    bool show();
    void release();
    const std::string& placement() const { return placement_; }
    bool is_loaded() const;

private:
    std::string placement_;
    ObjectRef owner_;
    bool loaded_ = false, loading_ = false, released_ = false;
    int epoch_ = 0;
    int listener_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class AdView {
public:
    enum class Edge { top, bottom };
    struct Callbacks {
        std::function<void()> loaded;
        std::function<void(const std::string&)> failed;
        std::function<void()> impression, click;
    };
    /// create for a placement with the 300 x 250 rectangle size
    explicit AdView(std::string placement);
    ~AdView();
    AdView(const AdView&) = delete;
    AdView& operator=(const AdView&) = delete;

    void register_with(GameObject* owner);
    Callbacks callbacks;
    void load();
    /// Shows at x, y (pixels from the top left) with a size.
    bool show(float x, float y, float width, float height);
    /// Shows at a y offset from the top, centred across.
    bool show(float y);
    bool show(Edge edge);
    void release();
    bool is_loaded() const { return loaded_; }
    /// Where the view was last shown: "custom", "top", "bottom" or "" before a show.
    const std::string& shown_at() const { return shown_at_; }

private:
    bool place(const std::string& where, float x, float y);
    std::string placement_, id_, shown_at_;
    ObjectRef owner_;
    bool loaded_ = false, released_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class NativeBannerAd {
public:
    struct Callbacks {
        std::function<void()> loaded, media_downloaded;
        std::function<void(const std::string&)> failed;
        std::function<void()> impression, click;
    };
    /// create for a placement
    explicit NativeBannerAd(std::string placement);
    ~NativeBannerAd();
    NativeBannerAd(const NativeBannerAd&) = delete;
    NativeBannerAd& operator=(const NativeBannerAd&) = delete;

    void register_with(GameObject* owner);
    Callbacks callbacks;
    void load();
    bool is_valid() const;
    /// The icon and call-to-action views take part: the impression follows their display.
    void register_for_interaction(GameObject* icon_view, GameObject* call_to_action_view);
    std::string advertiser_name() const;
    std::string sponsored_caption() const;
    std::string call_to_action() const;
    /// Binds the ad to the ad-choices badge (an image, a text and a button):
    /// the text gets the network's caption.
    void bind_ad_choices(GameObject* ad_choices);
    void release();

private:
    std::string placement_;
    ObjectRef owner_;
    bool loaded_ = false, released_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine::ads::f
