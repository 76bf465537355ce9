// Watches an autoplayed level to its end and reports it as one JSON line:
// victory or failure once the interface hears "game_is_ended" (or the play
// mode reaches "over"), timeout when the game clock passes the run's limit.
#pragma once

#include <string>
#include <vector>

#include "game/demo/demo_survivors.h"

namespace engine {
class Engine;
}

namespace game {

struct demo_result {
    int level = 0;
    std::string result = "timeout";  ///< "victory", "failure" or "timeout"
    long frames = 0;
    double game_seconds = 0.0;
    double wall_seconds = 0.0;
    int soldiers_killed = 0;
    int vehicles_destroyed = 0;
    int coins_after = 0;              ///< "total_coins" in the store after the level
    std::vector<demo_survivor> alive; ///< on a timeout: the enemies still up
};

class demo_run {
public:
    /// A run of `level`, ended as a timeout after `max_game_seconds` of game
    /// time, or after `max_frames` frames (a level left frozen never ends by time).
    /// Game time counts from `started_at` (the engine's time when the level
    /// began), so a level played late in a long session has all its time.
    demo_run(int level, double max_game_seconds, long max_frames, double started_at = 0.0);

    /// Call once after every frame; true once the run is over (and stays true).
    bool observe(engine::Engine& engine);
    bool finished() const { return finished_; }
    /// The outcome so far; wall_seconds is the caller's.
    const demo_result& result() const { return result_; }
    /// `{"level":N,"result":"...","frames":F,"game_seconds":G,"wall_seconds":W,
    /// "soldiers_killed":K,"vehicles_destroyed":V,"coins_after":C}`; a timeout adds
    /// `"alive":[...]` (demo_survivors_json), so a level that never ends says who held it up.
    std::string json_line(double wall_seconds) const;

private:
    void take_counts(engine::Engine& engine);

    demo_result result_;
    double max_game_seconds_;
    long max_frames_;
    double started_at_;
    bool finished_ = false;
};

}  // namespace game
