// The assets folder; see asset_paths.h.
#include "app/asset_paths.h"

#include <system_error>

#ifndef LONGSHOT_ASSETS_DIR
#define LONGSHOT_ASSETS_DIR ""
#endif
#ifndef LONGSHOT_INSTALLED_ASSETS
#define LONGSHOT_INSTALLED_ASSETS "../share/longshot"
#endif

namespace app {

namespace fs = std::filesystem;

// An unreadable link sets ec, and the empty path returned then makes find_assets pass over the
// installed folder.
fs::path program_dir() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

bool holds_assets(const fs::path& dir) {
    std::error_code ec;
    // The empty check comes first because an empty path joined with "scenes" would be looked up in
    // the working directory.
    if (dir.empty() || !fs::is_directory(dir / "scenes", ec)) return false;
    // Opening and stepping both report through ec, so an unreadable folder ends the loop and
    // counts as holding no data instead of throwing.
    for (fs::directory_iterator it(dir / "scenes", ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json") return true;
    return false;
}

AssetSearch default_asset_search(fs::path override_dir) {
    return AssetSearch{std::move(override_dir), program_dir(), LONGSHOT_INSTALLED_ASSETS, LONGSHOT_ASSETS_DIR};
}

std::optional<fs::path> find_assets(const AssetSearch& s, std::string& error) {
    // Resolves the ".." of the install layout: /opt/bin/../share/longshot becomes
    // /opt/share/longshot. If that fails, the path is only tidied as text.
    auto clean = [](const fs::path& p) {
        std::error_code ec;
        const fs::path abs = fs::weakly_canonical(fs::absolute(p, ec), ec);
        return ec ? p.lexically_normal() : abs;
    };
    // This branch returns either way, so a wrong override never falls through to the other places.
    if (!s.override_dir.empty()) {
        if (holds_assets(s.override_dir)) return clean(s.override_dir);
        error = "longshot: --assets " + s.override_dir.string() + " holds no game data (no scenes/*.json)";
        return std::nullopt;
    }
    std::vector<fs::path> looked;
    if (!s.program_dir.empty() && !s.installed_relative.empty()) {
        const fs::path installed = s.program_dir / s.installed_relative;
        if (holds_assets(installed)) return clean(installed);
        looked.push_back(clean(installed));
    }
    if (!s.build_tree.empty()) {
        if (holds_assets(s.build_tree)) return clean(s.build_tree);
        looked.push_back(s.build_tree);
    }
    error = "longshot: no game data found (looked in";
    // Two places read "(looked in A, B); reinstall...", and none reads "(looked in nowhere)".
    for (size_t i = 0; i < looked.size(); ++i) error += (i ? ", " : " ") + looked[i].string();
    error += looked.empty() ? " nowhere)" : "); reinstall, or name the folder with --assets DIR";
    return std::nullopt;
}

}  // namespace app
