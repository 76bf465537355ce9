// A house tile (in the menu) that cycles through the maker's games: every 3 s
// of game time a game chosen at random puts its picture on the icon and its
// name on the label; the tile's button opens that game's store page. Entry i
// of the three lists describes the same game.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace game {

class custom_ad_static : public engine::Component {
public:
    static constexpr float kSeconds = 3.0f;

    engine::ObjectRef icon;       ///< an object with an Image
    engine::ObjectRef game_name;  ///< an object with a Text
    std::vector<std::string> game_images;
    std::vector<std::string> game_names;
    std::vector<std::string> games_links;  ///< package identifiers
    std::string pkg_id;

    void on_enable() override { start_routine(cycle()); }
    void on_disable() override { stop_all_routines(); }
    /// The store page of `id`, or of the game on show when `id` is empty.
    void open_link(std::string id);
    void open_sponsored_link();

private:
    engine::Routine cycle();
    void show_game(int i);
};

}  // namespace game
