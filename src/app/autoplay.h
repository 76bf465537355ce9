// Headless autoplay: the demo player plays one level as fast as the machine
// allows, and the run's outcome is printed as one JSON line.
#pragma once

#include <functional>
#include <string>

#include "app/options.h"

namespace engine {
class Engine;
}

namespace app {

/// Called once the level has loaded (frame 0), then after every frame with its
/// number (1-based).
using FrameHook = std::function<void(long frame)>;

/// Plays `level` (1-30) with the demo player in an engine built by the program
/// (types registered, services installed, input connected, store attached)
/// until the level ends, `max_game_seconds` of game time pass, or `max_frames`
/// frames (negative: a generous bound, so a level that never starts still
/// ends). Frames step at 1/60 s. Returns the JSON result line (no newline).
/// A run that cannot play (the level does not load, or any error line is
/// logged on the way) stops there with "result":"error" and "reason", the
/// first error line.
std::string play_level(engine::Engine& engine, int level, double max_game_seconds, long max_frames = -1,
                       const FrameHook& after_frame = {});

/// Attract mode in a window: the demo player plays one level after another.
/// A level that has ended (won or lost) stays on its results for a moment,
/// then the next level starts (after the last, the first), which closes the
/// prompts with the level's scene.
class AttractLoop {
public:
    static constexpr double results_seconds = 4.0;

    /// After every frame, with the frame's real seconds.
    void after_frame(engine::Engine& engine, float real_seconds);

private:
    double over_for_ = 0.0;
};

/// The --campaign headless run: from the start-up scene the demo player plays
/// the game through the menus and shops, printing one JSON line per level
/// played (demo_campaign's). A campaign that cannot go on (an error line is
/// logged, or it finds nothing to press) ends with a "result":"error" line
/// and status 1; otherwise the status is 0, whether or not every level was won.
int run_campaign(engine::Engine& engine, const Options& options);

/// The result line of a run that could not start: "result":"error" with `reason`.
std::string error_result_line(int level, const std::string& reason);

/// The --autoplay headless run: plays --level (default 1), prints the JSON line
/// last on stdout; returns the exit status (0 once a result is printed, 1 when
/// that result is "error").
int run_autoplay(engine::Engine& engine, const Options& options);

}  // namespace app
