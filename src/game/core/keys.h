// Every settings key the game stores, with its type and first-start default,
// in one place so that no two owners disagree on a name or a default. Owners
// install their defaults by initialise-if-missing: the key is written only
// when it is absent, so a returning player's values (zeros included) stay.
#pragma once

#include <string>
#include <string_view>

namespace engine::store {
class SettingsStore;
}

namespace game::keys {

struct IntKey {
    std::string_view name;
    int fallback;
};
struct FloatKey {
    std::string_view name;
    float fallback;
};
struct StringKey {
    std::string_view name;
    std::string_view fallback;
};

// Booleans kept as strings.
inline constexpr std::string_view yes = "yes";
inline constexpr std::string_view no = "no";

// ---- Written by the start-up scene on every launch (initialise-if-missing) ----
inline constexpr StringKey which_country{"which_country", ""};
inline constexpr IntKey consent_taken_or_not{"consent_taken_or_not", 1};  // 1 not yet asked, 2 accepted
inline constexpr FloatKey fake_loading_time_factor{"fake_loading_time_factor", 6.0f};
inline constexpr IntKey total_coins{"total_coins", 10};
inline constexpr FloatKey sen_value{"sen_value", 0.5f};
inline constexpr IntKey rocket_count{"rocket_count", 1};
inline constexpr IntKey air_strike_count{"air_strike_count", 1};
inline constexpr IntKey medic_pack_count{"medic_pack_count", 2};
inline constexpr IntKey grenade_count{"grenade_count", 2};
inline constexpr IntKey tut{"tut", 0};
inline constexpr IntKey rate_us_pressed{"rate_us_pressed", 0};
inline constexpr FloatKey music_value{"music_value", 1.0f};
inline constexpr FloatKey sound_value{"sound_value", 1.0f};

// ---- Installed by their owners when those are first created ----
inline constexpr IntKey levels_unlocked{"levels_unlocked", 1};      // main menu, first frame; level entry
inline constexpr IntKey weapon_sel_1{"weapon_sel_1", 1};            // game_data, first read
inline constexpr IntKey shield_count{"shield_count", 0};            // in-level consumables
inline constexpr IntKey saved_missiles{"saved_missiles", 0};        // wave spawner
inline constexpr IntKey language_selected{"language_selected", 1};  // main menu (country gate open); level entry
inline constexpr IntKey dev_rel{"dev_rel", 0};                      // release-date gate
inline constexpr IntKey video_watched{"video_watched", 0};          // level display, first frame

// ---- Never initialised: read with a default, or the missing-key value ----
inline constexpr StringKey Music{"Music", ""};  // "yes" = music off; missing = on
inline constexpr StringKey Audio{"Audio", ""};  // "yes" = sound effects off
inline constexpr StringKey Sound{"Sound", ""};  // "yes" = sound off
inline constexpr IntKey rate_us_propmt{"rate_us_propmt", 0};
inline constexpr IntKey share_us_propmt{"share_us_propmt", 0};
inline constexpr IntKey Playing_first_time{"Playing_first_time", 0};

// ---- Our own, beyond the phone game's: the desktop program and captions ----
inline constexpr StringKey Captions{"Captions", ""};  // "no" = voice captions off; missing = on
/// "low", "medium", "high" or "auto" (the renderer decides at each start).
inline constexpr StringKey graphics_preset{"graphics_preset", "auto"};
/// "yes" shows the frame-rate counter (F3 toggles it).
inline constexpr StringKey show_frame_rate{"show_frame_rate", "no"};

// ---- Only the immediate-mode item shops use these ----
inline constexpr IntKey armour_selected{"armour_selected", -1};  // -1 = none
inline constexpr IntKey armour_equipped{"armour_equipped", 0};

// ---- Composite keys ----
inline constexpr std::string_view stat_damage = "damage";
inline constexpr std::string_view stat_clipsize = "clipsize";
inline constexpr std::string_view stat_zoom = "zoom";
/// Default upgrade level range of a weapon shop bar (initial_value, final_value).
inline constexpr int weapon_stat_initial = 1;
inline constexpr int weapon_stat_final = 3;
/// The rocket launcher's weapon number, unlocked from the start by the weapon shop.
inline constexpr int rpg_weapon_no = 5;

/// "weapons_unlocked_" + weapon number (decimal, no leading zeros).
std::string weapons_unlocked(int weapon_no);
/// First value a weapon card gives "weapons_unlocked_N": 1 for weapon 1, else 0.
int weapons_unlocked_default(int weapon_no);
/// "weapon_" + weapon number + "_" + stat name, e.g. weapon_stat(3, stat_zoom) = "weapon_3_zoom".
std::string weapon_stat(int weapon_no, std::string_view stat);

// ---- Initialise-if-missing; each returns true when it wrote the default ----
bool init_if_missing(engine::store::SettingsStore& store, const IntKey& key);
bool init_if_missing(engine::store::SettingsStore& store, const FloatKey& key);
bool init_if_missing(engine::store::SettingsStore& store, const StringKey& key);

// ---- Advertising: the country lookup's address, each network's placements, the simulated networks ----
// Read with these defaults; a player's store may name others. The placements
// default to the simulated networks' test placements.
inline constexpr StringKey geoip_url{"geoip_url", ""};  // empty: no lookup, "which_country" stays
inline constexpr StringKey fb_ins_id{"fb_ins_id", "f_interstitial"};
inline constexpr StringKey fb_fill_id{"fb_fill_id", "f_fill"};
inline constexpr StringKey rect_fb_id{"rect_fb_id", "f_rect"};
inline constexpr StringKey native_banner_id{"native_banner_id", "f_native"};
inline constexpr StringKey vantor_android_game_id{"vantor_android_game_id", "sim-game-android"};
inline constexpr StringKey vantor_ios_game_id{"vantor_ios_game_id", "sim-game-ios"};
inline constexpr StringKey vantor_zone_id{"vantor_zone_id", "rewardedVideo"};
inline constexpr StringKey vantor_banner_placement{"vantor_banner_placement", "banner"};
inline constexpr FloatKey ads_sim_load_seconds{"ads_sim_load_seconds", 1.0f};  // real seconds a load takes
inline constexpr FloatKey ads_sim_fill_rate{"ads_sim_fill_rate", 1.0f};        // 0..1, every network

/// Reads with the key's default (for keys that have no initialiser).
int get(const engine::store::SettingsStore& store, const IntKey& key);
float get(const engine::store::SettingsStore& store, const FloatKey& key);
std::string get(const engine::store::SettingsStore& store, const StringKey& key);

/// The start-up scene's first-frame defaults: exactly the thirteen start-up
/// keys above, each only when absent.
void install_startup_defaults(engine::store::SettingsStore& store);

}  // namespace game::keys

// ---- Desktop settings of our own (the settings panel), beside the game's; captions
// on/off is "Captions" above ----
namespace game::keys {
inline constexpr StringKey desktop_fullscreen{"desktop_fullscreen", "no"};      // "yes": fullscreen
inline constexpr StringKey desktop_window_size{"desktop_window_size", "1280x720"};  // WIDTHxHEIGHT, from the next start
inline constexpr StringKey desktop_vsync{"desktop_vsync", "yes"};
inline constexpr FloatKey desktop_fov_offset{"desktop_fov_offset", 0.0f};       // degrees added to the view, -10 to 10
inline constexpr StringKey desktop_invert_look{"desktop_invert_look", "no"};
inline constexpr FloatKey desktop_master_volume{"desktop_master_volume", 1.0f};  // 0 to 1
}  // namespace game::keys

// ---- Cross-promotion, links and sharing: the store prefixes, the maker's pages,
// this game's identifiers and the cross-promotion servers. Read with these
// defaults; a player's store may name others. An empty server means no fetch. ----
namespace game::keys {
inline constexpr StringKey promo_server_url{"promo_server_url", ""};    // remote_more_games_global's base address
inline constexpr StringKey promo_server_url2{"promo_server_url2", ""};  // remote_more_games' base address
inline constexpr StringKey android_store_prefix{"android_store_prefix",
                                                "https://play.google.com/store/apps/details?id="};
inline constexpr StringKey ios_store_prefix{"ios_store_prefix", "https://apps.apple.com/app/id"};
inline constexpr StringKey android_app_link{"android_app_link",
                                            "https://play.google.com/store/apps/details?id=games.longshot.sniper"};
inline constexpr StringKey android_more_games{"android_more_games",
                                              "https://play.google.com/store/apps/developer?id=Longshot+Games"};
inline constexpr StringKey amazon_app_link{"amazon_app_link", "https://www.amazon.com/dp/B0LONGSHOT"};
inline constexpr StringKey amazon_more_games{"amazon_more_games",
                                             "https://www.amazon.com/s?i=mobile-apps&k=Longshot+Games"};
inline constexpr StringKey ios_rate_app{"ios_rate_app", "1000000001"};
inline constexpr StringKey ios_more_app{"ios_more_app", "1000000002"};
inline constexpr StringKey privacy_page{"privacy_page", "https://longshot.example/privacy"};
inline constexpr StringKey social_page{"social_page", "https://social.longshot.example/"};
inline constexpr StringKey sponsored_link{"sponsored_link", "https://longshot.example/sponsored"};
inline constexpr StringKey share_title{"share_title", "Longshot"};
// The publisher accounts' codes, comma-separated, in the order of each fetcher's
// account_name_is (21 for the first server, 15 for the second).
inline constexpr StringKey promo_accounts{"promo_accounts",
    "ls01,ls02,ls03,ls04,ls05,ls06,ls07,ls08,ls09,ls10,ls11,ls12,ls13,ls14,ls15,ls16,ls17,ls18,ls19,ls20,ls21"};
inline constexpr StringKey promo_accounts2{"promo_accounts2",
    "lt01,lt02,lt03,lt04,lt05,lt06,lt07,lt08,lt09,lt10,lt11,lt12,lt13,lt14,lt15"};
}  // namespace game::keys
