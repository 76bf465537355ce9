/*
 * Turns the argument list into an Options value in two stages. A single loop reads the options
 * from left to right, checking each value on its own as it is stored. Checks on combinations
 * follow once everything is read, so the order in which conflicting options were typed does not
 * matter. The first problem found ends the parse with one message in `error`, and the options
 * stored before it stay in the output.
 */
#include "app/options.h"

#include "game/core/level_entry.h"

#include <charconv>
#include <cstdlib>

namespace app {
namespace {

// Accepts a number only when it fills the whole text, so "30x", " 30" and "+30" all fail. A value
// too large for T fails too and leaves `out` as it was. With an unsigned T, such as the seed, a
// minus sign is refused.
template <class T>
bool parse_number(const std::string& s, T& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty();
}

// Desktop display options: the window's size and the graphics preset.
bool parse_display_option(const std::string& a, const std::string& v, Options& o, std::string& error) {
    // The caller sends only --window and --graphics here, so whatever is not --window is treated
    // as a graphics preset.
    if (a == "--window") {
        const size_t x = v.find('x');
        int w = 0, h = 0;
        // "1280x720" splits at index 4 into "1280" and "720". The tests run from left to right, so
        // the split is made only when an x was found and the range is tested only on parsed
        // numbers. "1280x" fails on its empty second half, and "1280x720x2" because "720x2" is not
        // a number.
        if (x == std::string::npos || !parse_number(v.substr(0, x), w) || !parse_number(v.substr(x + 1), h) ||
            w < 320 || w > 7680 || h < 240 || h > 4320) {
            error = "longshot: --window needs WIDTHxHEIGHT from 320x240 to 7680x4320, got '" + v + "'";
            return false;
        }
        o.window_size = std::pair(w, h);
        return true;
    }
    if (v != "low" && v != "medium" && v != "high" && v != "auto") {
        error = "longshot: --graphics needs low, medium, high or auto, got '" + v + "'";
        return false;
    }
    o.graphics = v;
    return true;
}

}  // namespace

// The defaults and limits in this text are typed by hand. The seed, the 900 seconds, the bench's
// 600 and 120 frames and the level range 1-30 are set elsewhere in code, so a change there needs
// one here too.
std::string usage_text() {
    return "Usage: longshot [options]\n"
           "A first-person sniper game.\n\n"
           "  --help                 show this help and exit\n"
           "  --version              show the version and exit\n"
           "  --list-types           print the registered component types and their fields as JSON and exit\n"
           "  --bake-nav             bake every level's navmesh into the assets' nav folder and exit\n"
           "  --headless             run without a window, sound or display, at a fixed 60 Hz step\n"
           "  --windowed             open in a window (default)\n"
           "  --fullscreen           open fullscreen at the desktop's size (F11 toggles)\n"
           "  --window WxH           open a window of W by H pixels (default 1280x720)\n"
           "  --graphics PRESET      low, medium, high or auto (the renderer decides; kept)\n"
           "  --scene NAME           start in the scene NAME\n"
           "  --level N              start level N (1-30) in the level scene\n"
           "  --seed S               seed of the random generator (default 1)\n"
           "  --data-dir DIR         keep progress and settings in DIR\n"
           "  --assets DIR           read the game data (scenes, models, sounds) from DIR\n"
           "  --exec FILE            run the developer console script FILE, then exit\n"
           "                         (a plain file of at most 16 MiB, lines of at most 64 KiB)\n"
           "                         (status 0 only when no command failed)\n"
           "  --frames N             stop after N frames\n"
           "  --screenshot PATH      write the last frame as a PNG (windowed)\n"
           "  --autoplay             let the demo player play\n"
           "  --campaign             let the demo player play the whole game from the title, through the\n"
           "                         menus and both shops, level after level (headless: one JSON line a level)\n"
           "  --max-game-seconds T   end an autoplay run after T game seconds (default 900)\n"
           "  --platform P           desktop (default), android or ios: the platform the game behaves as on\n"
           "  --debug                the debug build's testing mode (test placements, date gates\n"
           "                         open, debug coins for a new player)\n"
           "  --bench-window N       time level N in the window (--frames of them, default 600) against\n"
           "                         one textured quad, print the figures and exit\n"
           "  --bench-floor          open a window that draws only that quad (--frames of them, default\n"
           "                         120), print the peak memory of this process and exit\n";
}

// Fills `o` on top of what it already holds, so options not given keep their defaults, and a
// repeated option with a value takes the last one. --help and --version only set flags; parsing
// goes on, and a bad option after them still fails.
bool parse_options(const std::vector<std::string>& args, Options& o, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Fetches the option's value from the next argument, whatever it looks like. An empty
        // value is refused because the checks after the loop read an empty string as "option not
        // given".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = "longshot: option " + a + " needs a value (see --help)";
                return false;
            }
            // Advancing i here makes the loop skip the value. `a` still refers to the option's own
            // element, so it can be used after this call.
            out = args[++i];
            return true;
        };
        std::string v;
        // --bake-nav also switches headless on, so the later checks against --headless apply to
        // it. --windowed stores false, which differs from leaving the optional fullscreen setting
        // empty.
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--list-types") o.list_types = true;
        else if (a == "--bake-nav") o.bake_nav = o.headless = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--fullscreen") o.fullscreen = true;
        else if (a == "--windowed") o.fullscreen = false;
        else if (a == "--autoplay") o.autoplay = true;
        else if (a == "--campaign") o.campaign = true;
        else if (a == "--debug") o.debug = true;
        else if (a == "--platform") {
            if (!value(v)) return false;
            if (v != "desktop" && v != "android" && v != "ios") {
                error = "longshot: --platform needs desktop, android or ios, got '" + v + "'";
                return false;
            }
            o.platform = v;
        }
        else if (a == "--scene") {
            if (!value(o.scene)) return false;
        } else if (a == "--level") {
            int n = 0;
            if (!value(v)) return false;
            // The limit is game::kLevelCount, but the message spells out 30, so the two have to
            // change together.
            if (!parse_number(v, n) || n < 1 || n > game::kLevelCount) {
                error = "longshot: --level needs a level number from 1 to 30, got '" + v + "'";
                return false;
            }
            o.level = n;
        } else if (a == "--bench-window") {
            int n = 0;
            if (!value(v)) return false;
            if (!parse_number(v, n) || n < 1 || n > game::kLevelCount) {
                error = "longshot: --bench-window needs a level number from 1 to 30, got '" + v + "'";
                return false;
            }
            // A plain int is enough here because 0 is refused above and can stand for no bench.
            o.bench_window = n;
        } else if (a == "--bench-floor") {
            o.bench_floor = true;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            if (!parse_number(v, o.seed)) {
                error = "longshot: --seed needs a whole number, got '" + v + "'";
                return false;
            }
            // Records that a seed was typed, since an explicit --seed 1 otherwise looks the same
            // as the default.
            o.seed_given = true;
        } else if (a == "--data-dir") {
            if (!value(o.data_dir)) return false;
        } else if (a == "--assets") {
            if (!value(o.assets_dir)) return false;
        } else if (a == "--exec") {
            if (!value(o.exec_file)) return false;
        } else if (a == "--frames") {
            long n = 0;
            if (!value(v)) return false;
            // Zero is accepted and stored, and stays distinct from an absent --frames because the
            // field is optional.
            if (!parse_number(v, n) || n < 0) {
                error = "longshot: --frames needs a frame count, got '" + v + "'";
                return false;
            }
            o.frames = n;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return false;
        } else if (a == "--window" || a == "--graphics") {
            if (!value(v) || !parse_display_option(a, v, o, error)) return false;
        } else if (a == "--max-game-seconds") {
            if (!value(v)) return false;
            char* end = nullptr;
            double t = std::strtod(v.c_str(), &end);
            // strtod must have consumed the whole text, so "90s" is refused. Writing the test as
            // !(t > 0) also refuses NaN, which t <= 0 would let through.
            if (end != v.c_str() + v.size() || !(t > 0)) {
                error = "longshot: --max-game-seconds needs a positive number, got '" + v + "'";
                return false;
            }
            o.max_game_seconds = t;
        } else {
            error = "longshot: unknown option '" + a + "' (see --help)";
            return false;
        }
    }
    if (o.level && !o.scene.empty()) {
        error = "longshot: --level and --scene cannot be used together";
        return false;
    }
    if (o.campaign && (o.level || !o.scene.empty() || o.autoplay || !o.exec_file.empty())) {
        error = "longshot: --campaign starts at the title; it cannot be used with --level, --scene, --autoplay or --exec";
        return false;
    }
    // --screenshot and --frames are left out of this list because the bench uses both.
    if (o.bench_window && (o.headless || !o.exec_file.empty() || o.level || !o.scene.empty() || o.autoplay || o.campaign)) {
        error = "longshot: --bench-window plays its level in a window; it cannot be used with --headless, --exec, "
                "--level, --scene, --autoplay or --campaign";
        return false;
    }
    // The window bench starts this program again with just --bench-floor and --window WxH to
    // measure the floor, so that pair must keep passing these checks.
    if (o.bench_floor && (o.bench_window || o.headless || !o.exec_file.empty() || o.level || !o.scene.empty() ||
                          o.autoplay || o.campaign || !o.screenshot.empty())) {
        error = "longshot: --bench-floor draws one quad in a window; it takes only --window and --frames";
        return false;
    }
    // This also catches --bake-nav with --screenshot, as baking implies headless.
    if (o.headless && !o.screenshot.empty()) {
        error = "longshot: --screenshot needs a window; it cannot be used with --headless";
        return false;
    }
    return true;
}

}  // namespace app
