// Headless autoplay; see autoplay.h.
#include "app/autoplay.h"

#include <chrono>
#include <iostream>
#include <nlohmann/json.hpp>

#include "platform/input/input_system.h"
#include "game/core/level_entry.h"
#include "game/core/play_state.h"
#include "game/demo/demo_campaign.h"
#include "game/demo/demo_module.h"
#include "game/demo/demo_player.h"
#include "game/demo/demo_run.h"
#include "platform/log/log.h"
#include "platform/core/engine.h"

namespace app {
namespace {

/// The first error line logged while it lives: a run that logs one did not play
/// the level it was asked to (a scene or template refused, a missing part).
class FirstError {
public:
    // The sink holds this object's address, which is why copying is deleted and why the destructor
    // takes the sink away before the text is gone.
    FirstError()
        : sink_(engine::log::add_sink([this](engine::log::Level level, std::string_view text) {
              if (level == engine::log::Level::Error && text_.empty()) text_ = std::string(text);
          })) {}
    ~FirstError() { engine::log::remove_sink(sink_); }
    FirstError(const FirstError&) = delete;
    FirstError& operator=(const FirstError&) = delete;
    bool seen() const { return !text_.empty(); }
    const std::string& text() const { return text_; }

private:
    // Must stay declared above sink_: members are built in this order, so the text exists before a
    // callback that writes to it is registered.
    std::string text_;
    int sink_;
};

/// The result line with "result":"error" and the reason added last.
std::string error_line(const std::string& line, const std::string& reason) {
    // The ordered form keeps the line's own field order. An existing "result" is changed where it
    // stands and "reason" goes to the end.
    auto j = nlohmann::ordered_json::parse(line);
    j["result"] = "error";
    j["reason"] = reason;
    // A log line may hold bytes that are not valid UTF-8. The replace handler swaps them out,
    // where the default handler would throw.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string error_result_line(int level, const std::string& reason) {
    // Borrows the line of a run that never steps a frame, so a failed start prints the same fields
    // as a played level.
    return error_line(game::demo_run(level, 0.0, 0).json_line(0.0), reason);
}

std::string play_level(engine::Engine& eng, int level, double max_game_seconds, long max_frames,
                       const FrameHook& after_frame) {
    if (auto* in = eng.system<engine::input::InputSystem>()) game::install_demo(eng, in->state());
    else engine::log::warning("autoplay: no input to play the demo player's finger into");

    const auto wall_start = std::chrono::steady_clock::now();
    auto wall = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count(); };
    // Slow motion stretches a level over more frames than its game time; a
    // level left frozen would never end by game time at all.
    const long frame_bound = max_frames >= 0 ? max_frames : static_cast<long>(max_game_seconds * 60.0 * 20.0) + 3600;
    game::demo_run run(level, max_game_seconds, frame_bound, eng.time().time);
    FirstError first_error;

    // The demo player starts from exactly the stock a person has on reaching the level.
    if (!game::start_level(eng, level)) {
        // Taken before the next line logs its own error, which first_error would otherwise catch
        // and hand back as the reason.
        std::string reason = first_error.seen() ? first_error.text() : "cannot load the level scene";
        engine::log::error("autoplay: cannot load level " + std::to_string(level));
        return error_line(run.json_line(wall()), reason);
    }
    eng.create_object("demo_player")->add_component<game::demo_player>();
    if (after_frame) after_frame(0);
    // An error logged while loading, even when start_level succeeded, stops the run here before
    // the first frame is stepped.
    while (!run.finished() && !eng.quit_requested() && !first_error.seen()) {
        eng.step_frame(1.0f / 60.0f);
        run.observe(eng);
        if (after_frame) after_frame(run.result().frames);
    }
    // An error outranks the outcome: a level that ends in the very frame that logs one is still
    // reported as "error".
    if (first_error.seen()) return error_line(run.json_line(wall()), first_error.text());
    return run.json_line(wall());
}

// Adds up real time only while the mode is over; a frame in another mode starts the count again.
// With frames of 0.5 s the eighth one reaches 4.0 and starts the next level.
void AttractLoop::after_frame(engine::Engine& eng, float real_seconds) {
    if (game::play_state.mode != game::mode_over) {
        over_for_ = 0.0;
        return;
    }
    over_for_ += real_seconds;
    if (over_for_ < results_seconds) return;
    // Cleared before the start is tried, so a level that fails to load is tried again after
    // another full wait, not on every frame.
    over_for_ = 0.0;
    // Level 29 leads to 30, and 30 leads back to 1.
    const int next = game::play_state.level_no >= 30 ? 1 : game::play_state.level_no + 1;
    // Game speed goes back to normal first, so a scale left by the ended level does not carry into
    // the next.
    eng.time().time_scale = 1.0f;
    if (!game::start_level(eng, next)) return;
    eng.create_object("demo_player")->add_component<game::demo_player>();
}

int run_autoplay(engine::Engine& eng, const Options& o) {
    const std::string line = play_level(eng, o.level.value_or(1), o.max_game_seconds, o.frames.value_or(-1));
    std::cerr.flush();
    std::cout << line << std::endl;
    // The status is read from the printed text, so it depends on error_line dumping without
    // spaces. A change to that format must be matched here.
    return line.find("\"result\":\"error\"") == std::string::npos ? 0 : 1;
}

int run_campaign(engine::Engine& eng, const Options& o) {
    // Set up before the start-up scene loads, so that an error logged during loading becomes the
    // reason given.
    FirstError first_error;
    game::demo_campaign::settings s;
    s.max_game_seconds = o.max_game_seconds;
    game::demo_campaign campaign(s, [](const std::string& line) { std::cout << line << std::endl; });
    if (!eng.load_scene("startup")) {
        std::cout << error_result_line(1, first_error.seen() ? first_error.text() : "cannot load the start-up scene")
                  << std::endl;
        return 1;
    }
    while (!campaign.finished() && !eng.quit_requested() && !first_error.seen()) {
        eng.step_frame(1.0f / 60.0f);
        campaign.after_frame(eng);
    }
    std::cerr.flush();
    std::string why = first_error.seen() ? first_error.text() : "";
    // Only a stop reason that begins with "stuck" counts as a failure; another reason leaves the
    // status at 0. A logged error takes precedence over both.
    if (why.empty() && !campaign.stopped_because().empty() && campaign.stopped_because().rfind("stuck", 0) == 0)
        why = campaign.stopped_because();
    if (why.empty()) return 0;
    std::cout << error_result_line(campaign.level(), why) << std::endl;
    return 1;
}

}  // namespace app
