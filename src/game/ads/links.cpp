// The link holder; see links.h.
#include "game/ads/links.h"

#include "game/ads/promo_common.h"
#include "game/core/app_platform.h"
#include "platform/app/links_check.h"
#include "platform/log/log.h"
#include "platform/store/settings_store.h"

namespace game {

namespace {

// Fills empty link fields from the settings, then copies the set that fits the build into the
// process-wide strings the buttons read. This runs in full on awake and again, without the refill,
// on start. A fetched link can later replace more_games_link1 once it has been trimmed and
// checked.
void fill(const engine::Engine& engine, std::string& field, const keys::StringKey& key) {
    if (!field.empty()) return;
    const engine::store::SettingsStore* st = engine.store();
    field = st ? keys::get(*st, key) : std::string(key.fallback);
}

std::string trimmed(const std::string& s) {
    const char* space = " \t\r\n";
    const size_t a = s.find_first_not_of(space);
    if (a == std::string::npos) return {};
    // The length counts both ends: for two spaces, "ab" and a newline, a is 2 and the last kept
    // index is 3, so 2 characters are taken. Text of white space alone has already returned empty.
    return s.substr(a, s.find_last_not_of(space) - a + 1);
}

}  // namespace

void links::fill_from_settings() {
    fill(engine(), android_app_link, keys::android_app_link);
    fill(engine(), android_more_games, keys::android_more_games);
    fill(engine(), ios_rate_app, keys::ios_rate_app);
    fill(engine(), ios_more_app, keys::ios_more_app);
    fill(engine(), amazon_app_link, keys::amazon_app_link);
    fill(engine(), amazon_more_games, keys::amazon_more_games);
    // These locals start empty, so fill always takes the setting; there is no instance field that
    // could override it.
    std::string privacy, social;
    fill(engine(), privacy, keys::privacy_page);
    fill(engine(), social, keys::social_page);
    privacy_link = privacy;
    fb_link = social;
}

void links::publish(bool created) {
    if (created) fill_from_settings();
    if (plate_form == android) {
        rate_us_link = android_app_link;
        more_games_link = android_more_games;
        // Only the awake pass sets this, so the later start pass does not overwrite a fetched link
        // here.
        if (created) more_games_link1 = android_more_games;
    } else if (plate_form == amazon) {
        rate_us_link = amazon_app_link;
        more_games_link = amazon_more_games;
    }
    // Runs after the plate_form choice and so overrides it on iOS, whatever store the instance
    // names.
    if (app_info.platform == AppPlatform::ios) {
        rate_us_link = promo::ios_store_page(engine(), ios_rate_app);
        more_games_link = promo::ios_store_page(engine(), ios_more_app);
        more_games_link1 = more_games_link;
    }
}

bool links::accept_remote_link(const std::string& body) {
    const std::string link = trimmed(body);
    std::string why;
    // The check sees the trimmed text, the same string that is stored below.
    if (!engine::app::is_safe_link(link, &why)) {
        engine::log::warning("remote more games: refused the fetched link (" + why + "); keeping " +
                             more_games_link1);
        return false;
    }
    more_games_link1 = link;
    return true;
}

}  // namespace game
