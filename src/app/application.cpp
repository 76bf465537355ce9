#include "app/application.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "app/asset_paths.h"
#include "app/autoplay.h"
#include "app/bake_nav.h"
#include "app/list_types.h"
#include "app/modules.h"
#include "app/promo_services.h"
#include "app/window_bench.h"
#include "app/windowed.h"
#include "game/core/app_platform.h"
#include "game/core/level_entry.h"
#include "platform/console/console.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/log/log.h"
#include "platform/scene/json_scene_source.h"
#include "platform/store/settings_store.h"

namespace app {
namespace {

// A variable that is set but empty counts as unset. With neither variable usable the path is
// empty, which LogFile takes to mean that no file is written.
std::filesystem::path state_dir() {
    if (const char* x = std::getenv("XDG_STATE_HOME"); x && *x) return std::filesystem::path(x) / "longshot";
    if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".local/state/longshot";
    return {};
}

/// Appends every log line to $XDG_STATE_HOME/longshot/longshot.log (best effort).
class LogFile {
public:
    LogFile() {
        auto dir = state_dir();
        if (dir.empty()) return;
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        out_.open(dir / "longshot.log", std::ios::app);
        if (!out_) return;
        // The sink captures this, so the object must stay put and the destructor must remove the
        // sink before out_ goes away. sink_ stays 0 when no file could be opened, and then there
        // is nothing to remove.
        sink_ = engine::log::add_sink([this](engine::log::Level l, std::string_view text) {
            out_ << engine::log::level_name(l) << ": " << text << '\n';
            // Flushed at each line so that the log is complete up to the last message if the
            // program dies.
            out_.flush();
        });
    }
    ~LogFile() {
        if (sink_) engine::log::remove_sink(sink_);
    }

private:
    std::ofstream out_;
    int sink_ = 0;
};

/// In a console run the log goes through the console, in order, on stdout;
/// warnings and errors go to stderr as well, so a problem met before the script
/// starts (the store, the first scene) is never only in the log file.
class ProblemsToStderr {
public:
    ProblemsToStderr() {
        engine::log::set_stderr_enabled(false);
        sink_ = engine::log::add_sink([](engine::log::Level l, std::string_view text) {
            if (l == engine::log::Level::Info) return;
            std::fprintf(stderr, "%s: %.*s\n", std::string(engine::log::level_name(l)).c_str(), int(text.size()),
                         text.data());
        });
    }
    ~ProblemsToStderr() { engine::log::remove_sink(sink_); }
    ProblemsToStderr(const ProblemsToStderr&) = delete;
    ProblemsToStderr& operator=(const ProblemsToStderr&) = delete;

private:
    int sink_ = 0;
};

}  // namespace

bool load_first_scene(engine::Engine& eng, const Options& o) {
    // The demo player plays a level (level 1 unless one is named) unless a scene is named.
    if (o.level || (o.autoplay && o.scene.empty())) return game::start_level(eng, o.level.value_or(1));
    if (!o.scene.empty()) return eng.load_scene(o.scene);
    for (const char* name : {"startup", "main_menu", "1"}) {
        if (std::filesystem::exists(eng.assets_dir() + "/scenes/" + name + ".json")) return eng.load_scene(name);
    }
    engine::log::error("No scene to start in under " + eng.assets_dir() + "/scenes");
    return false;
}

namespace {

/// What the game's code is told of the program: --platform and --debug.
void tell_the_game(const Options& o) {
    game::app_info.debug_build = o.debug;
    game::app_info.platform = o.platform == "android" ? game::AppPlatform::android
                              : o.platform == "ios"   ? game::AppPlatform::ios
                                                      : game::AppPlatform::desktop;
}

}  // namespace

int run(const Options& o) {
    // Before anything of the game is made: this run is the window bench's floor.
    if (o.bench_floor) return run_window_floor(o);
    tell_the_game(o);
    install_promo_services(o);
    if (o.list_types) {
        register_all_types(engine::Registry::instance());
        if (!engine::Registry::instance().problems().empty()) return 1;  // each already logged
        std::cout << registered_types_json(engine::Registry::instance()) << std::endl;
        return 0;
    }
    LogFile log_file;
    std::string assets_error;
    const auto assets = find_assets(default_asset_search(o.assets_dir), assets_error);
    if (!assets) {
        std::fprintf(stderr, "%s\n", assets_error.c_str());
        return o.assets_dir.empty() ? 1 : 2;  // a wrong --assets is a bad value
    }
    std::optional<ProblemsToStderr> problems_to_stderr;
    if (!o.exec_file.empty()) problems_to_stderr.emplace();

    std::filesystem::path data_dir =
        o.data_dir.empty() ? engine::store::SettingsStore::default_data_dir() : std::filesystem::path(o.data_dir);
    engine::store::SettingsStore store(data_dir);
    engine::log::info("Data directory: " + data_dir.string());
    // A store file that exists but cannot be used (unreadable, a FIFO, a
    // directory) has had its one error line: a scripted or demo run that would
    // read or save progress stops there instead of passing on made-up data.
    // A person playing goes on with settings in memory.
    if (!store.open_error().empty() && (o.headless || !o.exec_file.empty() || o.autoplay || o.campaign)) {
        if (o.headless && (o.autoplay || o.campaign) && o.exec_file.empty())
            std::cout << error_result_line(o.level.value_or(1), store.open_error()) << std::endl;
        return 1;
    }

    engine::EngineConfig cfg;
    cfg.seed = o.seed;
    cfg.headless = o.headless;
    cfg.assets_dir = assets->string();
    engine::log::info("assets: " + cfg.assets_dir);
    if (o.headless) engine::log::info("renderer: none (headless)");
    if (o.headless) engine::log::info("gamepad: none (headless)");
    engine::Engine eng(cfg);
    eng.set_scene_source(std::make_shared<engine::JsonSceneSource>());
    eng.set_store(&store);
    register_all_types(engine::Registry::instance());
    // Two things under one name would make scenes and the console reach the wrong one.
    if (const auto& problems = engine::Registry::instance().problems(); !problems.empty()) {
        std::fprintf(stderr, "longshot: %zu component registrations were refused (see the log)\n", problems.size());
        return 1;
    }
    install_services(eng, o);
    connect_input(eng);
    if (o.bake_nav) return bake_navmeshes(eng);

    if (!o.headless) return run_windowed(eng, store, o);

    int status = 0;
    if (o.autoplay && o.exec_file.empty()) {
        status = run_autoplay(eng, o);
    } else if (o.campaign) {
        status = run_campaign(eng, o);
    } else if (!o.exec_file.empty()) {
        engine::Console console(eng, &store, [](const std::string& line) { std::cout << line << '\n'; });
        add_console_commands(console);
        // A script usually starts with its own load; a --level/--scene given too comes first.
        if ((o.level || !o.scene.empty()) && !load_first_scene(eng, o)) console.fail("cannot load the first scene");
        bool ok = console.run_file(o.exec_file);
        std::cout.flush();
        status = ok ? 0 : 1;
    } else {
        if (!load_first_scene(eng, o)) return 1;
        long limit = o.frames.value_or(-1);
        for (long f = 0; (limit < 0 || f < limit) && !eng.quit_requested(); ++f) eng.step_frame(1.0f / 60.0f);
    }
    eng.quit();
    return status;
}

}  // namespace app
