// `longshot --bench-window LEVEL`: the windowed frame rate of a level as a player
// gets it (the preset chosen for this renderer, the widgets drawn, the demo
// player fighting at the fixed 1/60 s step so every run draws the same frames),
// then, in the same window and run, one textured quad over the window as a
// baseline, and their ratio. Prints its figures; asserts nothing.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Engine;
namespace ui {
class FrontEnd;
}
}  // namespace engine

namespace app {

struct Options;

/// Frame times of a run, in milliseconds, summed up.
struct FrameFigures {
    double fps = 0.0;      ///< frames over the wall time of the run
    double median_ms = 0.0;
    double p99_ms = 0.0;   ///< 99th percentile
    double worst_ms = 0.0;
    long over_budget = 0;  ///< frames slower than 1/60 s, the budget of a 60 Hz display
    double cpu_ms = 0.0;   ///< CPU time of every thread of the process per frame (set by the bench)
    /// The frames over budget, in order: their index in the run and their time (set by the bench).
    std::vector<std::pair<long, double>> slow;
};
/// Summarises frame times (milliseconds, any order); zeros for none.
FrameFigures summarise_frames(std::vector<double> ms);

/// Runs the bench in an open window; `preset` names the graphics choice for the
/// report. Returns the exit status (1 when the level does not load).
int run_window_bench(engine::Engine& engine, engine::ui::FrontEnd& front_end, const Options& options,
                     const std::string& preset);

/// `longshot --bench-floor`: a window of --window's size that draws only the
/// baseline quad, with nothing of the game loaded, then prints its peak
/// resident memory. The window bench runs it as a process of its own to read
/// the level's peak against: the part that is the window, the driver and the
/// libraries any program drawing with them pays.
int run_window_floor(const Options& options);

}  // namespace app
