// The command line of the longshot program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool version = false;
    bool list_types = false;         // --list-types
    bool bake_nav = false;           // --bake-nav
    bool headless = false;
    std::optional<bool> fullscreen;  // --fullscreen / --windowed
    std::string scene;               // --scene NAME
    std::optional<int> level;        // --level N
    uint64_t seed = 1;
    bool seed_given = false;
    std::string data_dir;            // --data-dir DIR
    std::string assets_dir;          // --assets DIR (empty: beside the program, or the build tree's)
    std::string exec_file;           // --exec FILE
    std::optional<long> frames;      // --frames N
    std::string screenshot;          // --screenshot PATH
    bool autoplay = false;
    bool campaign = false;           // --campaign: the demo player plays the game from the start-up scene
    double max_game_seconds = 900.0;
    // Desktop display.
    std::optional<std::pair<int, int>> window_size;  // --window WxH
    std::string graphics;            // --graphics low|medium|high|auto; empty: the stored choice
    // What the game's code is told it runs on.
    std::string platform = "desktop";  // --platform desktop|android|ios
    bool debug = false;                // --debug: the debug build's testing mode
    int bench_window = 0;              // --bench-window LEVEL: the windowed bench (0: none)
    bool bench_floor = false;          // --bench-floor: a window that draws only the bench's baseline
};

/// Parses argv; on a bad option or value returns false and sets `error` to one clear line.
bool parse_options(const std::vector<std::string>& args, Options& out, std::string& error);

/// The --help text.
std::string usage_text();

}  // namespace app
