// Network F's client over the simulator; see network_f.h.
#include "platform/ads/network_f.h"

#include "platform/ads/ad_simulator.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_components.h"

namespace engine::ads::f {

namespace {

// Turns the simulator's loads and shows for network F into three kinds of client object with
// callbacks. A load fills an object, showing it or registering it for interaction leads to an
// impression, and release() ends its use for good, since released_ is never cleared. Simulator
// callbacks that capture an object also carry a weak reference to its alive_ flag and test it
// first, so they do nothing once the object is destroyed.
AdSimulator& sim() { return AdSimulator::current(); }

// Runs a callback a frame later, unless its client is gone by then.
void later(const std::shared_ptr<bool>& alive, std::function<void()> fn) {
    if (!fn) return;
    std::weak_ptr<bool> w = alive;
    sim().post([w, fn = std::move(fn)] {
        // The lock also keeps the flag itself in existence while fn runs.
        if (auto a = w.lock(); a && *a) fn();
    });
}

// Gives each ad view its own banner id in the simulator: the first is "rect 1", the next "rect 2".
int next_view_id = 1;

}  // namespace

// ---- Interstitial -------------------------------------------------------------

Interstitial::Interstitial(std::string placement) : placement_(std::move(placement)) {
    std::weak_ptr<bool> w = alive_;
    // An advertisement made ready for this placement (the console) fills a waiting object.
    listener_ = sim().add_ready_listener([this, w](Network n, const std::string& slot) {
        // Only an idle object fills itself: loading_ keeps this out while load() is waiting, and
        // loaded_ stops it from taking a second advertisement.
        auto a = w.lock();
        if (!a || !*a || released_ || n != Network::F || slot != placement_ || loaded_ || loading_) return;
        loading_ = true;
        later(alive_, [this] {
            loading_ = false;
            // A frame has passed since the ready event, so the advertisement may have been taken
            // elsewhere or the object released; it then stays empty.
            if (released_ || !sim().ready(Network::F, placement_)) return;
            sim().take(Network::F, placement_);
            loaded_ = true;
            epoch_ = sim().epoch();
            if (callbacks.loaded) callbacks.loaded();
        });
    });
}

// The flag is cleared by hand because alive_ outlives the destructor's body, and until then a weak
// reference to it would still lock.
Interstitial::~Interstitial() {
    *alive_ = false;
    // At shutdown the engine or its simulator may already be gone, so both are checked here
    // instead of going through sim().
    if (Engine::exists())
        if (auto* s = Engine::current().system<AdSimulator>()) s->remove_ready_listener(listener_);
}

void Interstitial::register_with(GameObject* owner) { owner_ = owner; }

void Interstitial::load() {
    if (released_ || loading_) return;
    loading_ = true;
    std::weak_ptr<bool> w = alive_;
    sim().load(Network::F, placement_, [this, w](bool ok) {
        auto a = w.lock();
        if (!a || !*a) return;
        // Cleared before the callbacks run, so that a failed callback can call load() again at
        // once without being turned away.
        loading_ = false;
        if (released_) return;
        if (ok) {
            sim().take(Network::F, placement_);
            loaded_ = true;
            epoch_ = sim().epoch();
            if (callbacks.loaded) callbacks.loaded();
        } else if (callbacks.failed) {
            callbacks.failed("No fill");
        }
    });
}

// A loaded advertisement counts only in the simulator epoch it was loaded in: one loaded in epoch
// 2 is no longer loaded when the simulator reaches epoch 3.
bool Interstitial::is_loaded() const { return loaded_ && !released_ && epoch_ == sim().epoch(); }

bool Interstitial::show() {
    if (!is_loaded()) return false;
    std::weak_ptr<bool> w = alive_;
    // The outcome is ignored, so closed runs however the showing ended. A refused show returns
    // before loaded_ is cleared and can be tried again.
    if (!sim().show(Network::F, AdSimulator::Kind::interstitial, placement_, [this, w](Outcome) {
            auto a = w.lock();
            if (a && *a && callbacks.closed) callbacks.closed();
        }))
        return false;
    loaded_ = false;
    later(alive_, callbacks.impression);
    return true;
}

void Interstitial::release() {
    released_ = true;
    loaded_ = false;
}

// ---- Ad view ----------------------------------------------------------------

AdView::AdView(std::string placement)
    : placement_(std::move(placement)), id_("rect " + std::to_string(next_view_id++)) {}

AdView::~AdView() {
    *alive_ = false;
    if (Engine::exists())
        if (auto* s = Engine::current().system<AdSimulator>()) s->hide_banner(id_);
}

void AdView::register_with(GameObject* owner) { owner_ = owner; }

void AdView::load() {
    if (released_) return;
    std::weak_ptr<bool> w = alive_;
    sim().load(Network::F, placement_, [this, w](bool ok) {
        auto a = w.lock();
        if (!a || !*a || released_) return;
        // A failed reload clears the flag as well, so place() refuses until another load succeeds.
        loaded_ = ok;
        if (ok && callbacks.loaded) callbacks.loaded();
        if (!ok && callbacks.failed) callbacks.failed("No fill");
    });
}

bool AdView::place(const std::string& where, float x, float y) {
    if (!loaded_ || released_) return false;
    shown_at_ = where;
    sim().show_banner(id_, Network::F, false, x, y, 300, 250);
    later(alive_, callbacks.impression);
    return true;
}

bool AdView::show(float x, float y, float, float) { return place("custom", x, y); }

bool AdView::show(float y) { return place("custom", 490, y); }

// With a view 300 wide, 490 centres it on a width of 1280 (490 + 300 + 490). The bottom position
// ends at 470 + 250 = 720.
bool AdView::show(Edge edge) { return place(edge == Edge::top ? "top" : "bottom", 490, edge == Edge::top ? 0 : 470); }

void AdView::release() {
    released_ = true;
    loaded_ = false;
    sim().hide_banner(id_);
}

// ---- Native banner ad ---------------------------------------------------------

NativeBannerAd::NativeBannerAd(std::string placement) : placement_(std::move(placement)) {}

NativeBannerAd::~NativeBannerAd() { *alive_ = false; }

void NativeBannerAd::register_with(GameObject* owner) { owner_ = owner; }

void NativeBannerAd::load() {
    if (released_) return;
    std::weak_ptr<bool> w = alive_;
    sim().load(Network::F, placement_, [this, w](bool ok) {
        auto a = w.lock();
        if (!a || !*a || released_) return;
        loaded_ = ok;
        if (ok) {
            sim().take(Network::F, placement_);
            if (callbacks.loaded) callbacks.loaded();
            // Posted rather than called, so media_downloaded comes a frame after loaded.
            later(alive_, callbacks.media_downloaded);
        } else if (callbacks.failed) {
            callbacks.failed("No fill");
        }
    });
}

bool NativeBannerAd::is_valid() const { return loaded_ && !released_; }

void NativeBannerAd::register_for_interaction(GameObject*, GameObject*) {
    // Each call on a valid ad queues an impression of its own, provided the simulator's
    // native_impressions switch is on.
    if (is_valid() && sim().native_impressions) later(alive_, callbacks.impression);
}

std::string NativeBannerAd::advertiser_name() const { return is_valid() ? "Simulated Advertiser (network F)" : ""; }

std::string NativeBannerAd::sponsored_caption() const { return is_valid() ? "Sponsored - simulated" : ""; }

std::string NativeBannerAd::call_to_action() const { return is_valid() ? "Install" : ""; }

void NativeBannerAd::bind_ad_choices(GameObject* ad_choices) {
    if (!ad_choices || !is_valid()) return;
    // A badge with no text component is left as it is.
    if (auto* t = ad_choices->get_component_in_children<ui::Text>(true)) t->text = "AdChoices";
}

void NativeBannerAd::release() {
    released_ = true;
    loaded_ = false;
}

}  // namespace engine::ads::f
