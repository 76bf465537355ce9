// The waterfall and the rewarded video; see ads_calling.h.
#include "game/ads/ads_calling.h"

#include "game/ads/ads_common.h"
#include "game/ads/ads_messages.h"
#include "game/ads/chartboost_implementation.h"
#include "game/ads/vantor_ads.h"
#include "game/core/keys.h"
#include "game/ui/ui_messages.h"
#include "platform/core/engine.h"
#include "platform/store/settings_store.h"

namespace game {

namespace {

// Runs an advertisement request through an ordered list of message names and sends rewarded videos
// to whichever network has one ready. start_ad sends entry 0; a handler with nothing to show sends
// rotate_ads back, which advances ad_counter and sends the next entry, so start must have filled
// selected_formation first. For rewards, show_reward stores the requesting object and
// ad_the_reward later uses it to pay out.
const engine::Message<>* entry_message(const std::string& name) {
    for (const engine::Message<>* m : {&msg::ShowInterstitial_Fb, &msg::show_vantro_ad, &msg::ShowFill_Fb,
                                       &msg::show_CB_ins, &msg::show_CB_home})
        if (m->name() == name) return m;
    return nullptr;
}

}  // namespace

std::vector<std::string> ads_calling::waterfall_for(const std::string& country) {
    if (country == "India")
        return {msg::ShowInterstitial_Fb.name(), msg::show_vantro_ad.name(), msg::ShowFill_Fb.name(),
                msg::show_CB_ins.name(), msg::show_CB_home.name()};
    return {msg::show_vantro_ad.name(), msg::ShowInterstitial_Fb.name(), msg::ShowFill_Fb.name(),
            msg::show_CB_ins.name(), msg::show_CB_home.name()};
}

void ads_calling::awake() { ads::configure_simulated_networks(engine()); }

void ads_calling::start() {
    const engine::store::SettingsStore* st = engine().store();
    formation = waterfall_for(st ? keys::get(*st, keys::which_country) : std::string());
    selected_formation = formation;
    CB_script = game_object().get_component<chartboost_implementation>();
    vantor_script = game_object().get_component<vantor_ads_calling>();
}

void ads_calling::start_ad() {
    ad_counter = 0;
    send_entry();
}

void ads_calling::rotate_ads() {
    ++ad_counter;
    // If the handler of entry 4 also passes, the counter goes from 4 to 5: nothing is sent, and
    // the reset to 0 ends the request.
    if (ad_counter < 5) {
        send_entry();
    } else {
        ad_counter = 0;
    }
}

void ads_calling::send_entry() {
    // The list is a public field and may hold fewer than five names, so the index is checked
    // against its real size.
    if (ad_counter < 0 || ad_counter >= static_cast<int>(selected_formation.size())) return;
    const engine::Message<>* m = entry_message(selected_formation[static_cast<size_t>(ad_counter)]);
    if (m) game_object().send(*m);
}

bool ads_calling::is_reward_avail() {
    chartboost_implementation* cb = CB_script.get();
    if (cb && cb->is_reward_avail()) return true;
    vantor_ads_calling* v = vantor_script.get();
    return v && v->is_ad_available();
}

void ads_calling::show_reward(engine::GameObject* temp) {
    is_double_coins = temp;
    chartboost_implementation* cb = CB_script.get();
    // The same order as in is_reward_avail: CB_script is asked first, and vantor_script only when
    // it has no video.
    if (cb && cb->is_reward_avail()) {
        cb->show_CB_reward_video();
        return;
    }
    vantor_ads_calling* v = vantor_script.get();
    if (v && v->is_ad_available()) v->show_ad();
}

void ads_calling::ad_the_reward() {
    engine::GameObject* button = is_double_coins.get();
    // An object without this tag gets no coins, and the reference to it stays set.
    if (!button || !button->compare_tag("double_coins")) return;
    engine::GameObject* gui = engine().find_with_tag("ingamegui");
    if (!gui) return;
    ingameGUI_script = gui;
    // One watched video pays once: a repeated completion report finds no button.
    is_double_coins = nullptr;
    gui->send(msg::reward_video_add_coins, engine::SendOptions::DontRequireReceiver);
}

}  // namespace game
