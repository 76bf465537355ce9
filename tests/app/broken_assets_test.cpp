// The shipped assets, damaged as an unlucky player's copy might be, through
// the program's own start-up: every sound cut to 30 % still gives level 1 (a
// warning per sound and silent clips), and a level whose template names an
// unknown component makes an autoplay run end as an error with the reason.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/autoplay.h"
#include "app/modules.h"
#include "app/options.h"
#include "game/core/level_entry.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/log/log.h"
#include "platform/scene/json_scene_source.h"
#include "platform/store/settings_store.h"

namespace {

namespace fs = std::filesystem;
using engine::log::Level;

/// A copy of the shipped assets, removed afterwards.
struct AssetCopy {
    fs::path dir = fs::temp_directory_path() / ("longshot_assets_" + std::to_string(::getpid()));
    AssetCopy() {
        fs::remove_all(dir);
        fs::copy(LONGSHOT_ASSETS_DIR, dir, fs::copy_options::recursive);
    }
    ~AssetCopy() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

/// An engine put together as the program's headless start-up does.
struct Program {
    engine::store::SettingsStore store = engine::store::SettingsStore::in_memory();
    std::unique_ptr<engine::Engine> eng;
    explicit Program(const fs::path& assets) {
        static const bool registered = [] {
            app::register_all_types(engine::Registry::instance());
            return true;
        }();
        (void)registered;
        engine::EngineConfig cfg;
        cfg.assets_dir = assets.string();
        cfg.headless = true;
        eng = std::make_unique<engine::Engine>(cfg);
        eng->set_scene_source(std::make_shared<engine::JsonSceneSource>());
        eng->set_store(&store);
        app::Options o;
        o.headless = true;
        app::install_services(*eng, o);
        app::connect_input(*eng);
    }
};

class BrokenAssets : public ::testing::Test {
protected:
    void SetUp() override { engine::log::set_stderr_enabled(false); }
};

}  // namespace

TEST_F(BrokenAssets, SoundsCutShortCostAWarningEachNeverTheLevel) {
    AssetCopy copy;
    int cut = 0;
    for (const auto& e : fs::directory_iterator(copy.dir / "sounds")) {
        if (e.path().extension() != ".ogg") continue;
        fs::resize_file(e.path(), fs::file_size(e.path()) * 3 / 10);
        ++cut;
    }
    ASSERT_GT(cut, 50);
    engine::log::Capture log;
    Program p(copy.dir);
    ASSERT_TRUE(game::start_level(*p.eng, 1));
    for (int f = 0; f < 120; ++f) p.eng->step_frame(1.0f / 60.0f);
    EXPECT_EQ(log.count(Level::Error), 0);
    EXPECT_GT(log.count(Level::Warning, "could not be decoded from " + (copy.dir / "sounds").string()), 0);
    for (const auto& line : log.lines()) {
        if (line.level != Level::Warning || line.text.find("audio clip") == std::string::npos) continue;
        EXPECT_NE(line.text.find(".ogg: "), std::string::npos) << line.text;  // names the sound file
        EXPECT_NE(line.text.find("; using an empty clip"), std::string::npos) << line.text;
    }
}

TEST_F(BrokenAssets, AutoplayOfALevelWithAnUnknownComponentIsAnError) {
    AssetCopy copy;
    const fs::path tmpl = copy.dir / "templates" / "interactive_sound.json";
    nlohmann::json j = nlohmann::json::parse(std::ifstream(tmpl));
    j["components"].push_back({{"type", "NoSuchComponent"}});
    std::ofstream(tmpl) << j.dump(2);

    Program p(copy.dir);
    const std::string line = app::play_level(*p.eng, 1, 900.0);
    const auto r = nlohmann::json::parse(line);
    EXPECT_EQ(r["result"], "error") << line;
    EXPECT_EQ(r["level"], 1);
    const std::string reason = r.value("reason", "");
    EXPECT_NE(reason.find("interactive_sound.json"), std::string::npos) << reason;
    EXPECT_NE(reason.find("NoSuchComponent"), std::string::npos) << reason;
    EXPECT_LT(r["game_seconds"].get<double>(), 5.0) << "the run stops at the error";
}
