// Where the program finds its game data: --assets, else the install's data
// folder beside the program, else the build tree's; nothing else, and a clear
// line naming every place looked at when none holds game data.
#include "app/asset_paths.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

class AssetPaths : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("longshot_assets_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "prefix/bin");
    }
    void TearDown() override { fs::remove_all(root); }
    /// A folder with game data (a scene file under scenes/).
    fs::path data(const fs::path& dir) {
        fs::create_directories(dir / "scenes");
        std::ofstream(dir / "scenes/1.json") << "{}";
        return dir;
    }
    app::AssetSearch search(fs::path override_dir = {}) {
        return {std::move(override_dir), root / "prefix/bin", "../share/longshot", root / "source/assets"};
    }
    fs::path root;
};

TEST_F(AssetPaths, TheInstalledDataWinsOverTheBuildTreeAndAnOverrideOverBoth) {
    data(root / "source/assets");
    std::string error;
    EXPECT_EQ(app::find_assets(search(), error), fs::weakly_canonical(root / "source/assets")) << "build tree";
    data(root / "prefix/share/longshot");
    EXPECT_EQ(app::find_assets(search(), error), fs::weakly_canonical(root / "prefix/share/longshot")) << "installed";
    data(root / "copy");
    EXPECT_EQ(app::find_assets(search(root / "copy"), error), fs::weakly_canonical(root / "copy")) << "--assets";
    EXPECT_TRUE(error.empty());
}

TEST_F(AssetPaths, AWrongOverrideIsAnErrorNeverReplacedByTheInstalledData) {
    data(root / "prefix/share/longshot");
    fs::create_directories(root / "empty/scenes");  // a scenes folder without a scene is no game data
    for (const fs::path& bad : {root / "nowhere", root / "empty", root / "prefix/share/longshot/scenes/1.json"}) {
        std::string error;
        EXPECT_FALSE(app::find_assets(search(bad), error)) << bad;
        EXPECT_EQ(error, "longshot: --assets " + bad.string() + " holds no game data (no scenes/*.json)");
    }
}

TEST_F(AssetPaths, NoGameDataAnywhereNamesEveryPlaceLookedAt) {
    std::string error;
    EXPECT_FALSE(app::find_assets(search(), error));
    EXPECT_NE(error.find((root / "prefix/share/longshot").string()), std::string::npos) << error;
    EXPECT_NE(error.find((root / "source/assets").string()), std::string::npos) << error;
    EXPECT_NE(error.find("--assets DIR"), std::string::npos) << error;
}

TEST(AssetPathsOfThisProgram, TheProgramKnowsItsOwnFolder) {
    const fs::path dir = app::program_dir();
    EXPECT_TRUE(fs::is_directory(dir)) << dir;
    EXPECT_TRUE(app::default_asset_search().installed_relative.ends_with("longshot"));  // e.g. ../share/longshot
}

}  // namespace
