// The link holder: publishes the store, more-games, privacy and social-page
// links that the menus' and the level's buttons open, for the store this build
// is for (Android or Amazon) and, on iOS, the iOS store's pages. The links are
// process-wide; empty instance fields take their settings.
#pragma once

#include <string>

#include "game/core/keys.h"
#include "platform/core/component.h"

namespace game {

class links : public engine::Component {
public:
    enum game_for { android = 0, amazon = 1 };

    int plate_form = android;
    std::string android_app_link;
    std::string android_more_games;
    std::string ios_rate_app;
    std::string ios_more_app;
    std::string amazon_app_link;
    std::string amazon_more_games;

    static inline std::string rate_us_link;
    static inline std::string more_games_link;
    /// Replaced by every accepted remote fetch; starts as the maker's store page.
    static inline std::string more_games_link1{keys::android_more_games.fallback};
    static inline std::string privacy_link;
    static inline std::string fb_link;

    void awake() override { publish(true); }
    void start() override { publish(false); }

    /// Takes a link fetched from a cross-promotion server as more_games_link1
    /// when it is a safe http(s) address (surrounding white space trimmed);
    /// otherwise logs the refusal and keeps the previous link. True when taken.
    static bool accept_remote_link(const std::string& body);

private:
    void fill_from_settings();
    void publish(bool created);
};

}  // namespace game
