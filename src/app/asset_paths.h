// Where the program finds its game data (scenes, templates, models, sounds).
// An installed program finds them beside itself, at the install's data folder
// (bin/longshot -> share/longshot); a program run from its build tree uses the
// source tree's assets/; --assets DIR overrides both, so a copy of the assets
// can be tried without touching the installed ones.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// The folder of the running program (from /proc/self/exe); empty when unknown.
std::filesystem::path program_dir();

/// Whether `dir` holds game data: a scenes/ folder with at least one scene file.
bool holds_assets(const std::filesystem::path& dir);

struct AssetSearch {
    std::filesystem::path override_dir;  ///< --assets DIR (empty: not given)
    std::filesystem::path program_dir;   ///< where the program lives
    std::string installed_relative;      ///< data folder relative to the program's ("../share/longshot")
    std::filesystem::path build_tree;    ///< the source tree's assets/ this program was built from
};

/// The search of this program: its own folder, the install layout and build
/// tree it was configured with.
AssetSearch default_asset_search(std::filesystem::path override_dir = {});

/// The assets folder to use: --assets when given (and nothing else: a wrong
/// override is an error, never silently replaced); else the installed data
/// folder; else the build tree's. Nullopt, with `error` set to one line naming
/// every place looked at, when none holds game data.
std::optional<std::filesystem::path> find_assets(const AssetSearch& search, std::string& error);

}  // namespace app
