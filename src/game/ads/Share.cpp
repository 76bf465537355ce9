// Sharing the game; see Share.h.
#include "game/ads/Share.h"

#include "game/ads/ads_common.h"
#include "game/ads/links.h"
#include "game/core/keys.h"
#include "platform/app/orientation.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/share/share_plugin.h"
#include "platform/store/settings_store.h"

namespace game {

// Builds the text to share and hands it to the share plugin along a path chosen by platform. On
// Android share_game starts the share_on_phone routine and returns whether start found a plugin,
// not how the share ended. On another phone it returns false. On the desktop it calls the plugin
// directly, returns false if that fails, and otherwise shows the notice and lets a second routine
// hide it.
std::string Share::share_text() { return std::string(kTextStart) + links::rate_us_link; }

void Share::start() {
    if (!ads::on_android()) return;
    // The answer is kept for share_game, whose Android result is the plugin's presence and not the
    // outcome of the call.
    has_plugin_ = engine::share::plugin() != nullptr;
    engine::log::info(has_plugin_ ? "sharePluginClass is not null" : "sharePluginClass is null");
}

bool Share::call_share() {
    engine::log::info("share call start");
    const engine::store::SettingsStore* st = engine().store();
    // With no store the key's built-in fallback serves as the title, so a missing store does not
    // stop the share.
    const std::string title = st ? keys::get(*st, keys::share_title) : std::string(keys::share_title.fallback);
    bool shared = false;
    if (engine::share::SharePlugin* p = engine::share::plugin()) shared = p->share(title, kSubject, share_text());
    engine::log::info("share call end");
    return shared;
}

bool Share::share_game() {
    if (ads::on_android()) {
        start_routine(share_on_phone());
        return has_plugin_;
    }
    if (on_phone()) return false;  // iOS: no share sheet of ours
    // The desktop: the clipboard, at once, and the notice.
    engine::share::SharePlugin* p = engine::share::plugin();
    if (!p) return false;
    const engine::store::SettingsStore* st = engine().store();
    const std::string title = st ? keys::get(*st, keys::share_title) : std::string(keys::share_title.fallback);
    if (!p->share(title, kSubject, share_text())) return false;
    const std::string told = p->notice();
    engine::log::info("shared: " + share_text() + (told.empty() ? "" : " (" + told + ")"));
    // The notice's caption is content (a label that follows the language).
    if (engine::GameObject* n = notice.get()) {
        n->set_active(true);
        start_routine(hide_notice_later());
    }
    return true;
}

engine::Routine Share::share_on_phone() {
    co_await engine::next_frame();
    engine::app::orientation().set(engine::app::Orientation::portrait);
    call_share();
    // Landscape returns three frames after the plugin call, whatever call_share returned.
    for (int i = 0; i < 3; ++i) co_await engine::next_frame();
    engine::app::orientation().set(engine::app::Orientation::landscape_left);
}

engine::Routine Share::hide_notice_later() {
    co_await engine::wait_real_seconds(kNoticeSeconds);
    // The reference is resolved again after the wait, because the object may have been destroyed
    // meanwhile.
    if (engine::GameObject* n = notice.get()) n->set_active(false);
}

}  // namespace game
