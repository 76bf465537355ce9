// The cross-promotion helpers; see promo_common.h.
#include "game/ads/promo_common.h"

#include "game/core/keys.h"
#include "platform/app/url_opener.h"
#include "platform/core/game_object.h"
#include "platform/store/settings_store.h"

namespace game::promo {

namespace {
// Builds store addresses from a configurable prefix and switches lists of scene objects on and off
// for the banner components. Without a settings store the key's built-in fallback is used, so an
// address can still be formed.
std::string setting(const engine::Engine& engine, const keys::StringKey& key) {
    const engine::store::SettingsStore* st = engine.store();
    return st ? keys::get(*st, key) : std::string(key.fallback);
}
}  // namespace

void hide_all(const std::vector<engine::ObjectRef>& list) {
    for (const engine::ObjectRef& r : list)
        if (engine::GameObject* o = r.get()) o->set_active(false);
}

void show(const std::vector<engine::ObjectRef>& list, int index) {
    // Tested while index is still signed, because a negative value cast to size_t would become a
    // huge index. An empty list always returns here.
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    // Leaves the other entries as they are; callers wanting a single visible object call hide_all
    // first.
    if (engine::GameObject* o = list[static_cast<size_t>(index)].get()) o->set_active(true);
}

std::string android_store_page(const engine::Engine& engine, const std::string& pkg_id) {
    // Joined with no separator, so the prefix setting must end exactly where the identifier
    // begins.
    return setting(engine, keys::android_store_prefix) + pkg_id;
}

std::string ios_store_page(const engine::Engine& engine, const std::string& app_id) {
    return setting(engine, keys::ios_store_prefix) + app_id;
}

void open(const std::string& url) { engine::app::open_url(url); }

}  // namespace game::promo
