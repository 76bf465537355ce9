// The demo player's whole game, from the start-up scene as a first-time player
// meets it: it agrees to the consent dialog, picks English, presses PLAY, the
// newest level's button, shops in the weapon shop and the item shop (the
// rule of demo_shopper), presses PLAY, lets the demo player fight the level,
// and from the results presses NEXT LEVEL (closing a prompt first), or, after
// a defeat, the failure panel's ITEM SHOP, tops the reserve up there and
// presses PLAY to try again. Every step is a press of a button a person
// would press, at a person's pace; it never writes the store. Each level
// played is reported as one JSON line.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/demo/demo_run.h"
#include "game/demo/demo_shopper.h"

namespace engine {
class Engine;
}

namespace game {

class demo_campaign {
public:
    struct settings {
        int last_level = 30;              ///< the campaign ends after winning this level
        int attempts_per_level = 3;       ///< tries at one level before the campaign gives up
        double max_game_seconds = 900.0;  ///< a level still running after this is a timeout
        int press_interval_frames = 12;   ///< frames between two presses (a person's pace)
        int results_frames = 60;          ///< frames the results show before the next press
        int stuck_frames = 60 * 120;      ///< frames without a press outside a level: stuck
    };
    /// Gets each level's result line: demo_run's, with "attempt", "coins_spent"
    /// and "upgrades_bought" (spent and bought in the shops before it) added.
    using line_sink = std::function<void(const std::string&)>;

    demo_campaign(settings s, line_sink sink);
    ~demo_campaign();

    /// Call once after every frame; true once the campaign is over.
    bool after_frame(engine::Engine& engine);

    bool finished() const { return finished_; }
    /// Why the campaign stopped early (stuck on a screen, a level given up); empty otherwise.
    const std::string& stopped_because() const { return stopped_; }
    int levels_won() const { return levels_won_; }
    /// The level the campaign is on (the newest unlocked one it goes for).
    int level() const { return level_; }

private:
    void in_startup(engine::Engine& engine);
    void in_menu(engine::Engine& engine);
    void in_level(engine::Engine& engine);
    void after_level(engine::Engine& engine);
    void stop(const std::string& why);
    /// Presses only every press_interval_frames; true when it is time.
    bool may_press();
    void pressed(bool done);

    settings settings_;
    line_sink sink_;
    demo_shopper shopper_;
    std::unique_ptr<demo_run> run_;
    int scene_handle_ = -1;
    int level_ = 1;
    int attempt_ = 0;
    int levels_won_ = 0;
    long frames_since_press_ = 0;
    long frames_since_end_ = 0;
    // Of the level in progress: when it began, and what the shops took before it.
    double level_wall_start_ = 0.0;
    int level_coins_spent_ = 0;
    int level_upgrades_bought_ = 0;
    bool finished_ = false;
    std::string stopped_;
};

}  // namespace game
