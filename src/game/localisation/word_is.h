// The keys of the shown texts: every fixed caption that takes part in
// switching languages names its text by one of these. Each language's table
// holds the texts of all keys in this order, position i for ordinal i, so the
// order never changes; position 44 is kept unused for that reason.
// Scene files give a key by its name ("word_text_is": "Play"); a number is
// taken as the ordinal.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/core/codec.h"

namespace game {

enum class Word_is : int {
    RateUs = 0,  // "RATE US"
    MoreGames = 1,  // "MORE GAMES"
    Play = 2,  // "PLAY"
    Start = 3,  // "START"
    Settings = 4,  // "SETTINGS"
    Store = 5,  // "STORE"
    Sound = 6,  // "SOUND"
    Music = 7,  // "MUSIC"
    Airstrike = 8,  // "AIRSTRIKE"
    Medic = 9,  // "MEDICKIT"
    Coins = 10,  // "COINS"
    Buy = 11,  // "BUY"
    Upgrade = 12,  // "UPGRADE"
    Clip = 13,  // "CLIP"
    zoom = 14,  // "ZOOM"
    damage = 15,  // "GUN DAMAGE"
    weaponselection = 16,  // "WEAPON SELETION"
    characterselection = 17,  // "CHARACTER SELETION"
    loading = 18,  // "LOADING"
    TapToStart = 19,  // "TAP TO START"
    Gamepause = 20,  // "GAME PAUSE"
    next = 21,  // "NEXT"
    home = 22,  // "HOME"
    restart = 23,  // "RESTART"
    exit = 24,  // "EXIT"
    quit = 25,  // "QUIT"
    LevelFailed = 26,  // "LEVEL FAILED"
    LevelCompleted = 27,  // "LEVEL COMPLETED"
    RateUsForFutureUpdates = 28,  // "RATE US FOR FUTURE UPDATES"
    Share = 29,  // "SHARE"
    ShareUs = 30,  // "SHARE US"
    Coinsareaddedtoyourtotalcoins = 31,  // "100 COINS ARE ADDED TO YOUR TOTAL COINS"
    YourCoinsAreDoubledNow = 32,  // "YOUR COINS ARE DOUBLED NOW"
    Victory = 33,  // "VICTORY"
    Succes = 34,  // "SUCCESS"
    OutOfCoins = 35,  // "OUT OF COINS"
    NotEnoughCoins = 36,  // "NOT ENOUGH COINS"
    Retry = 37,  // "RETRY"
    Continue = 38,  // "CONTINUE"
    Pack = 39,  // "PACK"
    back = 40,  // "BACK"
    Download = 41,  // "DOWNLOAD"
    Privacy = 42,  // "PRIVACY"
    Options = 43,  // "OPTIONS"
    reserved = 44,  // no label uses this position; it keeps the later ordinals in place
    Enable = 45,  // "ENABLE"
    Disable = 46,  // "DISABLE"
    LevelSelection = 47,  // "LEVEL SELECTION"
    Equip = 48,  // "EQUIP"
    Equiped = 49,  // "EQUIPED"
    Grenade = 50,  // "GRENADE"
    Sensitivity = 51,  // "SENSITIVITY"
    close = 52,  // "CLOSE"
    Ok = 53,  // "OK"
    Resume = 54,  // "RESUME"
    EnemiesKilled = 55,  // "ENEMIES KILLED"
    Headshots = 56,  // "HEADSHOTS"
    CoinsEarned = 57,  // "COINS EARNED"
    WeaponUpgrade = 58,  // "WEAPON UPGRADE"
    Yes = 59,  // "YES"
    No = 60,  // "NO"
    Agree = 61,  // "AGREE"
    Get = 62,  // "GET"
    Rocket = 63,  // "ROCKET"
    open = 64,  // "OPEN"
    pack1 = 65,  // "PACK 1"
    pack3 = 66,  // "PACK 3"
    pack5 = 67,  // "PACK 5"
    cluster1 = 68,  // "CLUSTER 1"
    cluster3 = 69,  // "CLUSTER 3"
    cluster5 = 70,  // "CLUSTER 5"
    Objectives = 71,  // "OBJECTIVES"
    Health = 72,  // "HEALTH"
    Power = 73,  // "POWER"
    Deffence = 74,  // "DEFENCE"
    Unlocklevel = 75,  // "UNLOCK LEVEL"
    lockedlevel = 76,  // "LOCKED LEVEL"
    Level = 77,  // "LEVEL"
    languages = 78,  // "LANGUAGES"
    DoYouEnjoytheGame = 79,  // "DO YOU ENJOY THE GAME?"
    ON = 80,  // "ON"
    OFF = 81,  // "OFF"
    CoinsShop = 82,  // "COINS SHOP"
    ClipSize = 83,  // "GUN CLIPSIZE"
    Stability = 84,  // "GUN STABILITY"
    Done = 85,  // "DONE"
    LikeUsOnFacebook = 86,  // "LIKE US ON FACEBOOK"
    ShareThisGameWithYourFriends = 87,  // "SHARE THIS GAME AND COMPETE WITH YOUR FRIENDS"
    Purchase = 88,  // "PURCHASE"
    Bundle1 = 89,  // "BUNDLE 1"
    Bundle3 = 90,  // "BUNDLE 3"
    Bundle5 = 91,  // "BUNDLE 5"
    ItemShop = 92,  // "ITEM SHOP"
    Properties = 93,  // "PROPERTIES"
    IncreaseYourHealthPower = 94,  // "INCREASE YOUR HEALTH POWER!"
    UseRocketToDeferEnemies = 95,  // "USE ROCKETS TO DEFER ENEMIES!"
    youLostTryAgain = 96,  // "you lost, try again"
};

/// How many keys there are (97).
inline constexpr int word_count = 97;

/// The names of all keys, in ordinal order.
inline constexpr std::array<std::string_view, word_count> word_names = {
    "RateUs", "MoreGames", "Play", "Start", "Settings", "Store",
    "Sound", "Music", "Airstrike", "Medic", "Coins", "Buy",
    "Upgrade", "Clip", "zoom", "damage", "weaponselection", "characterselection",
    "loading", "TapToStart", "Gamepause", "next", "home", "restart",
    "exit", "quit", "LevelFailed", "LevelCompleted", "RateUsForFutureUpdates", "Share",
    "ShareUs", "Coinsareaddedtoyourtotalcoins", "YourCoinsAreDoubledNow", "Victory", "Succes", "OutOfCoins",
    "NotEnoughCoins", "Retry", "Continue", "Pack", "back", "Download",
    "Privacy", "Options", "reserved", "Enable", "Disable", "LevelSelection",
    "Equip", "Equiped", "Grenade", "Sensitivity", "close", "Ok",
    "Resume", "EnemiesKilled", "Headshots", "CoinsEarned", "WeaponUpgrade", "Yes",
    "No", "Agree", "Get", "Rocket", "open", "pack1",
    "pack3", "pack5", "cluster1", "cluster3", "cluster5", "Objectives",
    "Health", "Power", "Deffence", "Unlocklevel", "lockedlevel", "Level",
    "languages", "DoYouEnjoytheGame", "ON", "OFF", "CoinsShop", "ClipSize",
    "Stability", "Done", "LikeUsOnFacebook", "ShareThisGameWithYourFriends", "Purchase", "Bundle1",
    "Bundle3", "Bundle5", "ItemShop", "Properties", "IncreaseYourHealthPower", "UseRocketToDeferEnemies",
    "youLostTryAgain",
};

/// The name of `key`; empty for a number that is no key.
constexpr std::string_view word_name(Word_is key) {
    const int i = static_cast<int>(key);
    return i >= 0 && i < word_count ? word_names[static_cast<size_t>(i)] : std::string_view{};
}

/// The key named `name`; false when there is none.
bool word_from_name(std::string_view name, Word_is& out);

}  // namespace game

namespace engine {

/// A key in scene files and the console: its name, or a number (the ordinal,
/// which may lie outside the table: such a label then keeps its text). The
/// reserved position is refused by name and number, so no label shows it.
template <>
struct Codec<game::Word_is> {
    static FieldType type() { return {FieldKind::String, FieldKind::String, "string"}; }
    static bool from_value(const Value& v, game::Word_is& out, std::string& err);
    static Value to_value(game::Word_is v);
};

}  // namespace engine
