// Baked navmeshes: a bake loads to the very mesh its build made, a change of
// input or settings misses the bake, and a damaged bake costs a warning and a
// build, never a wrong mesh.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/log/log.h"
#include "platform/nav/baked_mesh.h"
#include "platform/nav/nav_mesh_builder.h"

namespace {

using namespace engine::nav;
namespace fs = std::filesystem;

// Calls with equal arguments describe equal input, so their fingerprints can be compared across
// separate builders. The box position and the settings are what the tests vary.
NavMeshBuilder level(float box_x = 0.0f, NavMeshSettings settings = {}) {
    NavMeshBuilder b(settings);
    b.add_walkable_rect({-40.0f, -40.0f}, {40.0f, 40.0f});
    b.add_box_obstacle({box_x, 1.0f, 0.0f}, {2.0f, 1.0f, 6.0f});
    return b;
}

// The process id in the directory name keeps test processes running at the same time out of each
// other's bakes. The directory is also cleared first, since an id can come round again and
// leftovers would turn an expected build into a load.
class BakedMesh : public ::testing::Test {
protected:
    BakedMesh() {
        engine::log::set_stderr_enabled(false);
        dir = fs::temp_directory_path() / ("longshot_bake_" + std::to_string(::getpid()));
        fs::remove_all(dir);
    }
    ~BakedMesh() override { fs::remove_all(dir); }
    fs::path dir;
    engine::log::Capture log;
};

TEST_F(BakedMesh, ABakeLoadsToTheMeshItsBuildMade) {
    const NavMeshBuilder b = level();
    // The directory is empty, so this mesh is built from the input and a bake is left at the path
    // its fingerprint gives. The baked flag in the stats is what tells a loaded mesh from a built
    // one.
    BuildResult built = b.build(dir.string(), true);
    ASSERT_TRUE(built);
    EXPECT_FALSE(built.stats.baked);
    ASSERT_TRUE(fs::exists(baked_mesh_path(dir.string(), b.fingerprint())));

    BuildResult loaded = b.build(dir.string(), false);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded.stats.baked);
    EXPECT_EQ(loaded.stats.polygon_count, built.stats.polygon_count);
    EXPECT_EQ(loaded.stats.tile_count, built.stats.tile_count);
    // Written again from the loaded mesh, the bake is byte for byte the same.
    const fs::path again = dir / "again";
    // Comparing bytes catches data lost or reordered on loading, which equal polygon and tile
    // counts would not show.
    ASSERT_TRUE(save_baked_mesh(*loaded.mesh, again.string(), b.fingerprint(), nullptr));
    auto bytes = [](const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    };
    EXPECT_EQ(bytes(baked_mesh_path(dir.string(), b.fingerprint())), bytes(baked_mesh_path(again.string(), b.fingerprint())));
    // And it routes the same way around the box.
    const Path a = built.mesh->find_path({-20, 0, 0}, {20, 0, 0}), c = loaded.mesh->find_path({-20, 0, 0}, {20, 0, 0});
    ASSERT_TRUE(a.found && c.found);
    EXPECT_EQ(a.points, c.points);
    EXPECT_EQ(log.count(engine::log::Level::Warning), 0);
}

TEST_F(BakedMesh, AnyChangeOfInputMissesTheBake) {
    const std::uint64_t base = level().fingerprint();
    EXPECT_EQ(level().fingerprint(), base);
    EXPECT_NE(level(0.01f).fingerprint(), base);
    NavMeshSettings finer;
    finer.cell_height = 0.05f;
    EXPECT_NE(level(0.0f, finer).fingerprint(), base);
    NavMeshSettings threads;
    threads.threads = 3;  // how it is built, not what
    EXPECT_EQ(level(0.0f, threads).fingerprint(), base);

    level().build(dir.string(), true);
    // The directory holds only the bake for the box at 0, so the box at 5 finds none under its own
    // fingerprint and is built.
    BuildResult moved = level(5.0f).build(dir.string(), false);
    ASSERT_TRUE(moved);
    EXPECT_FALSE(moved.stats.baked);
}

TEST_F(BakedMesh, ADamagedBakeIsReportedAndTheMeshBuilt) {
    const NavMeshBuilder b = level();
    b.build(dir.string(), true);
    const std::string path = baked_mesh_path(dir.string(), b.fingerprint());
    // The cut keeps a genuine beginning but half the data, while the garbage fails from its first
    // byte. Each round damages the file afresh, whatever the round before left there.
    for (const char* damage : {"cut", "garbage"}) {
        SCOPED_TRACE(damage);
        if (std::string(damage) == "cut") fs::resize_file(path, fs::file_size(path) / 2);
        else std::ofstream(path, std::ios::binary | std::ios::trunc) << "not a navmesh at all";
        BuildResult r = b.build(dir.string(), false);
        ASSERT_TRUE(r);
        EXPECT_FALSE(r.stats.baked);
        EXPECT_GT(r.stats.polygon_count, 0);
    }
    // One warning is expected for each damaged load; the fixture's capture spans both rounds,
    // hence 2.
    EXPECT_EQ(log.count(engine::log::Level::Warning, "building the mesh instead"), 2);
}

}  // namespace
