// The start-up scene; see preloadingscene.h.
#include "game/menus/preloadingscene.h"

#include "game/core/app_platform.h"
#include "game/core/keys.h"
#include "game/menus/main_menu_1.h"
#include "game/ads/read_date.h"
#include "game/ads/vantor_ads.h"
#include "game/ui/show_values.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/store/settings_store.h"

namespace game {

namespace {

// Prepares a start of the game and holds the next scene until it is released. awake settles
// default_coins and can_ignore_country, which start then passes on to the store and to
// main_menu_1. start also begins the background load and chooses between consent dialog and
// loading panel. now_start lets the held load activate.
void show(const engine::ObjectRef& o, bool on) {
    if (engine::GameObject* g = o.get()) g->set_active(on);
}

}  // namespace

void preloadingscene::awake() {
    if (app_info.debug_build) {
        testing_mode();
    } else {
        default_coins = 10;
        can_ignore_country = false;
    }
    // Both become top-level objects; the date checker's former holder goes.
    if (engine::GameObject* d = date_checker.get()) {
        // The parent is read before detaching, which clears it, and destroyed only afterwards, so
        // that the date checker does not go with it.
        engine::Transform* holder = d->transform().parent();
        d->transform().set_parent(nullptr);
        if (holder) engine().destroy(&holder->game_object());
    }
    if (engine::GameObject* a = ads_obj.get()) a->transform().set_parent(nullptr);
}

void preloadingscene::testing_mode() {
    can_ignore_country = true;
    // Network V's test placements; the others' test placements are their defaults.
    if (engine::GameObject* ads = ads_obj.get(); ads && !doNotReplaceTestingIds)
        for (VantorAdsExample* v : ads->get_components_in_children<VantorAdsExample>(true)) v->enableTestMode = true;
    // The release-date gates open at once: their day is put back to 2010.
    if (engine::GameObject* dates = date_checker.get(); dates && !doNotAlterDateChecker)
        for (release_date_gate* g : dates->get_components_in_children<release_date_gate>(true)) g->expected_year = 2010;
    default_coins = doNotIncreaseCoins ? 20 : 999999;
}

void preloadingscene::start() {
    if (engine::store::SettingsStore* st = engine().store()) {
        // Only a store without a coin total gets default_coins; a returning player keeps the
        // balance, even one of 0.
        if (!st->has_key(keys::total_coins.name))
            st->set_int(keys::total_coins.name, default_coins);
        keys::install_startup_defaults(*st);
    }
    for (show_values* v : engine().find_objects_of_type<show_values>()) v->show();
    held_ = engine().load_scene_async(next_scene);
    // Without this the new scene would take over as soon as it is loaded, before the dialog or
    // panel has done its work.
    held_->allow_activation = false;
    main_menu_1::ignore_country = can_ignore_country;
    const engine::store::SettingsStore* st = engine().store();
    // Only a stored 1 asks. The 2 written by yes_consent, or a missing store, leads straight to
    // the loading panel.
    if (st && keys::get(*st, keys::consent_taken_or_not) == 1) {
        show(dialog, true);
    } else {
        show(dialog, false);
        show(loading_panel, true);
    }
}

void preloadingscene::yes_consent(int) {
    if (engine::store::SettingsStore* st = engine().store())
        st->set_int(keys::consent_taken_or_not.name, 2);
    show(dialog, false);
    show(loading_panel, true);
}

void preloadingscene::now_start() {
    // held_ is empty until start has run, so an earlier call does nothing.
    if (held_) held_->allow_activation = true;
}

void preloadingscene::start_loading(std::string) {
    show(loading_panel, true);
}

}  // namespace game
