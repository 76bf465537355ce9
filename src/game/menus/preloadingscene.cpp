// The start-up scene; see preloadingscene.h.
#include "game/menus/preloadingscene.h"

#include "game/core/app_platform.h"
#include "game/core/keys.h"
#include "game/menus/main_menu_1.h"
#include "game/menus/menu_gates.h"
#include "game/ui/show_values.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/store/settings_store.h"

namespace game {

namespace {

void show(const engine::ObjectRef& o, bool on) {
    if (engine::GameObject* g = o.get()) g->set_active(on);
}

}  // namespace

void preloadingscene::awake() {
    install_menu_gates();
    if (app_info.debug_build) {
        testing_mode();
    } else {
        default_coins = 10;
        can_ignore_country = false;
    }
    // Both become top-level objects; the date checker's former holder goes.
    if (engine::GameObject* d = date_checker.get()) {
        engine::Transform* holder = d->transform().parent();
        d->transform().set_parent(nullptr);
        if (holder) engine().destroy(&holder->game_object());
    }
    if (engine::GameObject* a = ads_obj.get()) a->transform().set_parent(nullptr);
}

void preloadingscene::testing_mode() {
    can_ignore_country = true;
    // The ad networks' test placements belong to the ads; with none built
    // there is nothing to switch.
    if (ads_obj && !doNotReplaceTestingIds) engine::log::info("preloadingscene: ads in test mode");
    if (date_checker && !doNotAlterDateChecker) date_gates_opened = true;
    default_coins = doNotIncreaseCoins ? 20 : 999999;
}

void preloadingscene::start() {
    if (engine::store::SettingsStore* st = engine().store()) {
        if (!st->has_key(keys::total_coins.name))
            st->set_int(keys::total_coins.name, default_coins);
        keys::install_startup_defaults(*st);
    }
    for (show_values* v : engine().find_objects_of_type<show_values>()) v->show();
    held_ = engine().load_scene_async(next_scene);
    held_->allow_activation = false;
    main_menu_1::ignore_country = can_ignore_country;
    const engine::store::SettingsStore* st = engine().store();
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
    if (held_) held_->allow_activation = true;
}

void preloadingscene::start_loading(std::string) {
    show(loading_panel, true);
}

}  // namespace game
