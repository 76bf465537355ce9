// Network F's native banner; see NativeBannerAdScene.h.
#include "game/ads/NativeBannerAdScene.h"

#include "game/ads/ads_common.h"
#include "game/core/ad_gates.h"
#include "game/core/keys.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/store/settings_store.h"
#include "platform/ui/ui_components.h"

namespace game {

namespace {

template <class W>
W* widget(const engine::ObjectRef& o) {
    // The reference may point to nothing, and the object may lack such a widget; both give null,
    // which callers have to test.
    engine::GameObject* g = o.get();
    return g ? g->get_component_in_children<W>(true) : nullptr;
}

template <class W>
void set_alpha(W* w, float a) {
    if (w) w->colour.a = a;
}

// The call-to-action's caption: the first child's label.
engine::ui::Text* caption_of(const engine::ObjectRef& button) {
    engine::GameObject* g = button.get();
    // The child count is checked first, so a button without children gives no caption instead of a
    // bad index.
    if (!g || g->transform().child_count() == 0) return nullptr;
    return g->transform().child(0)->game_object().get_component<engine::ui::Text>();
}

}  // namespace

void NativeBannerAdScene::awake() {
    if (native_banner_id.empty())
        if (const engine::store::SettingsStore* st = engine().store())
            native_banner_id = keys::get(*st, keys::native_banner_id);
}

void NativeBannerAdScene::on_enable() {
    if (!ads::on_android()) return;
    // Hiding comes first, so the alternative banner stands in from the start and stays if the load
    // brings nothing.
    hide_content();
    load();
}

void NativeBannerAdScene::update() { retired_.clear(); }

void NativeBannerAdScene::load() {
    // The gate is asked on each enable, before an advertisement object is made, so a country
    // stored later counts the next time the panel is enabled.
    if (!country_gate_open(engine().store())) {
        game_object().set_active(false);
        return;
    }
    forget();
    nativeBannerAd = std::make_unique<engine::ads::f::NativeBannerAd>(native_banner_id);
    nativeBannerAd->register_with(&game_object());
    // Loading only fills in the texts and registers the widgets; they stay transparent. The
    // impression callback below is what reveals them and puts the alternative banner away.
    nativeBannerAd->callbacks.loaded = [this] {
        engine::ads::f::NativeBannerAd* ad = nativeBannerAd.get();
        if (!ad) return;
        ad->register_for_interaction(iconImage.get(), callToActionButton.get());
        ad->bind_ad_choices(adChoices.get());
        if (auto* t = widget<engine::ui::Text>(advertiserName)) t->text = ad->advertiser_name();
        if (auto* t = widget<engine::ui::Text>(sponsored)) t->text = ad->sponsored_caption();
        if (auto* t = caption_of(callToActionButton)) t->text = ad->call_to_action();
    };
    nativeBannerAd->callbacks.impression = [this] { show_content(); };
    // A failure shows and logs nothing: the alternative banner stays.
    nativeBannerAd->load();
}

// Content is hidden by transparency, so its widgets stay active throughout. A missing widget is
// skipped, which lets a panel leave some out.
void NativeBannerAdScene::set_alphas(float labels, float background, bool choices_take_touches) {
    set_alpha(widget<engine::ui::Text>(advertiserName), labels);
    set_alpha(widget<engine::ui::Text>(sponsored), labels);
    set_alpha(widget<engine::ui::Image>(adChoices), labels);
    set_alpha(widget<engine::ui::Text>(adChoices), labels);
    if (engine::GameObject* b = callToActionButton.get()) set_alpha(b->get_component<engine::ui::Image>(), labels);
    set_alpha(caption_of(callToActionButton), labels);
    set_alpha(game_object().get_component<engine::ui::Image>(), background);
    // A transparent button could still take a touch, so the choices button is switched off along
    // with its picture.
    if (auto* b = widget<engine::ui::Button>(adChoices)) b->interactable = choices_take_touches;
}

void NativeBannerAdScene::hide_content() {
    if (engine::GameObject* alt = AlternativeBanner.get()) alt->set_active(true);
    set_alphas(0.0f, 0.0f, false);
    content_shown_ = false;
}

void NativeBannerAdScene::show_content() {
    if (engine::GameObject* alt = AlternativeBanner.get()) alt->set_active(false);
    // The labels become opaque and the panel's own background half transparent.
    set_alphas(1.0f, 0.5f, true);
    content_shown_ = true;
}

// Does nothing when there is no advertisement, so disose_it followed by a disable is harmless. The
// object is parked until update because a callback of its own may still be running.
void NativeBannerAdScene::forget() {
    if (!nativeBannerAd) return;
    nativeBannerAd->release();
    retired_.push_back(std::move(nativeBannerAd));
}

// The widgets are left as they are; hide_content resets them on the next enable.
void NativeBannerAdScene::on_disable() { forget(); }

void NativeBannerAdScene::disose_it() { forget(); }

void NativeBannerAdScene::on_destroy() {
    // Released without being parked, as the pointer frees the object together with this component.
    if (nativeBannerAd) nativeBannerAd->release();
}

}  // namespace game
