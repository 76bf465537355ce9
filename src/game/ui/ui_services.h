// What the in-level interface asks of parts of the game that are built
// elsewhere: the sharing (the shared links and the share sheet) and the main
// menu (the ad gates are game/core/ad_gates.h). Each part implements its small
// interface and installs itself; until one is installed the interface talks to
// the null one, which answers "absent": no link, nothing shared, no main menu.
// Also the browser that opened links go to.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace game {

/// Sharing: the shared link strings and the scene's share sheet.
class SharingService {
public:
    virtual ~SharingService() = default;
    /// A link string ("rate_us_link", "more_games_link1", "fb_link"); "" when there is none.
    virtual std::string link(std::string_view /*name*/) const { return {}; }
    /// Shares the game through the scene's share sheet; false when there is none.
    virtual bool share_game(engine::Engine&) { return false; }
};

/// What the interface reads of the main menu.
class MainMenuInfo {
public:
    virtual ~MainMenuInfo() = default;
    /// The level count of the main menu in `engine`'s scene; nullopt without one.
    virtual std::optional<int> levels_in_mission(engine::Engine&) const { return std::nullopt; }
};

/// The installed parts (the null ones until a part installs itself).
SharingService& sharing();
MainMenuInfo& main_menu_info();

/// Installs a part, not owned; nullptr puts the null one back. Returns the one it replaces.
SharingService* install_sharing(SharingService* part);
MainMenuInfo* install_main_menu_info(MainMenuInfo* part);

/// Where opened links go. The application installs its browser here; the
/// default writes the address to the log. The address is passed as one argument
/// and never through a shell.
inline std::function<void(const std::string&)> url_opener;

/// Opens `url` (an empty address is skipped).
void open_url(const std::string& url);

}  // namespace game
