// The run controller; see demo_run.h.
#include "game/demo/demo_run.h"

#include <cstdio>

#include "game/core/keys.h"
#include "game/level/GameManager.h"
#include "game/ui/InGameGUI.h"
#include "platform/core/engine.h"
#include "platform/store/settings_store.h"

namespace game {

// Turns per-frame polling of the engine into a single stored outcome and prints it as JSON. Each
// observe call counts a frame, refreshes the totals through take_counts and then tests for an
// ending, so the figures include the final frame. Once finished_ is set, observe returns before
// touching anything and the result stays frozen for json_line. The kill totals are copied from
// GameManager's static counters rather than added up here.
demo_run::demo_run(int level, double max_game_seconds, long max_frames, double started_at)
    : max_game_seconds_(max_game_seconds), max_frames_(max_frames), started_at_(started_at) {
    result_.level = level;
}

void demo_run::take_counts(engine::Engine& eng) {
    result_.game_seconds = eng.time().time - started_at_;
    result_.soldiers_killed = GameManager::soldier_killed;
    result_.vehicles_destroyed = GameManager::humvee_destroyed + GameManager::heli_destroyed + GameManager::drone_destroyed;
    // Without a store, coins_after keeps its earlier value, 0 at first.
    if (auto* st = eng.store()) result_.coins_after = keys::get(*st, keys::total_coins);
}

bool demo_run::observe(engine::Engine& eng) {
    if (finished_) return true;
    ++result_.frames;
    take_counts(eng);
    // The reward is stored the moment the interface hears how the level ended.
    auto* gui = eng.find_object_of_type<InGameGUI>(true);
    // The endings are tested before the limits, so a level won on its last allowed frame is
    // reported as a victory, not a timeout.
    if (gui && gui->is_game_ended) {
        result_.result = gui->game_status ? "victory" : "failure";
        finished_ = true;
    } else if (InGameGUI::Mode == InGameGUI::mode_over) {
        result_.result = (gui && gui->game_status) ? "victory" : "failure";
        finished_ = true;
    } else if (result_.game_seconds >= max_game_seconds_ || (max_frames_ >= 0 && result_.frames >= max_frames_)) {
        result_.result = "timeout";
        result_.alive = demo_survivors(eng);
        finished_ = true;
    }
    return finished_;
}

std::string demo_run::json_line(double wall_seconds) const {
    char buf[320];
    std::snprintf(buf, sizeof buf,
                  "{\"level\":%d,\"result\":\"%s\",\"frames\":%ld,\"game_seconds\":%.3f,\"wall_seconds\":%.3f,"
                  "\"soldiers_killed\":%d,\"vehicles_destroyed\":%d,\"coins_after\":%d}",
                  result_.level, result_.result.c_str(), result_.frames, result_.game_seconds, wall_seconds,
                  result_.soldiers_killed, result_.vehicles_destroyed, result_.coins_after);
    std::string line = buf;
    // Only a timeout fills the alive list, so the closing brace is taken off and put back after
    // the extra field.
    if (finished_ && result_.result == "timeout") {
        line.pop_back();
        line += ",\"alive\":" + demo_survivors_json(result_.alive) + "}";
    }
    return line;
}

}  // namespace game
