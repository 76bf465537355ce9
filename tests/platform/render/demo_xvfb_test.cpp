// Under xvfb-run (Mesa's software renderer) the demo's screenshot must be a real
// frame: not blank, sky at the top, ground lower down, and no OpenGL errors.
#include "platform/render/texture_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Runs a shell command and returns its output, with stderr merged into stdout. If the pipe cannot
// be opened, status is left untouched, so callers set it to -1 beforehand.
std::string run(const std::string& command, int* status) {
    std::string out;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return out;
    // A line longer than the buffer arrives in several pieces, which the loop joins again.
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), p)) out += buf.data();
    // pclose waits for the command and returns a wait status, not an exit code. The code is
    // extracted only after a normal exit; a command ended by a signal counts as -1.
    const int st = pclose(p);
    *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return out;
}

}  // namespace

TEST(RenderDemoXvfb, ScreenshotIsARealFrame) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string png = (std::filesystem::temp_directory_path() / "longshot_demo_shot.png").string();
    std::filesystem::remove(png);
    int status = -1;
    const std::string out = run(XVFB_RUN " -s \"-screen 0 1280x720x24\" " LONGSHOT_DEMO " --screenshot " + png +
                                    " --frames 12 --check-gl",
                                &status);
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("GL errors: 0"), std::string::npos) << out;
    EXPECT_EQ(out.find("GL error 0x"), std::string::npos) << out;

    std::string err;
    auto img = engine::render::load_image(png, &err);
    ASSERT_TRUE(img) << err;
    ASSERT_EQ(img->width, 1280);
    ASSERT_EQ(img->height, 720);

    // Not blank: plenty of distinct colours.
    std::vector<uint32_t> seen;
    for (size_t i = 0; i < img->rgba.size(); i += 4 * 97) {
        const uint32_t c = img->rgba[i] << 16 | img->rgba[i + 1] << 8 | img->rgba[i + 2];
        if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
    }
    EXPECT_GT(seen.size(), 200u);

    // Sky along the top row (blue above red), ground on the left part of the lower half (green).
    int sky = 0, ground = 0;
    for (int x = 0; x < 1280; x += 16) {
        const glm::vec4 top = img->pixel(x, 4);
        sky += top.b > top.r + 0.1f && top.b > 0.5f;
    }
    for (int x = 80; x < 560; x += 16) {
        const glm::vec4 low = img->pixel(x, 520);
        ground += low.g > low.r && low.g > low.b;
    }
    EXPECT_GT(sky, 70) << "top row is not sky";
    EXPECT_GT(ground, 25) << "lower half is not ground";
    std::filesystem::remove(png);
}

TEST(RenderDemoXvfb, SceneOfComponentsDrawsWorldAndWidgets) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string png = (std::filesystem::temp_directory_path() / "longshot_scene_shot.png").string();
    std::filesystem::remove(png);
    int status = -1;
    const std::string out = run(XVFB_RUN " -s \"-screen 0 1280x720x24\" " LONGSHOT_DEMO " --scene " SCENE_FIXTURE
                                " --screenshot " + png + " --frames 6 --check-gl",
                                &status);
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("screenshot written to " + png), std::string::npos) << out;
    EXPECT_NE(out.find("GL errors: 0"), std::string::npos) << out;
    std::string err;
    auto img = engine::render::load_image(png, &err);
    ASSERT_TRUE(img) << err;
    const glm::vec4 sky = img->pixel(640, 4), ground = img->pixel(200, 560);
    EXPECT_GT(sky.b, sky.r + 0.1f);
    EXPECT_GT(ground.g, ground.r);
    EXPECT_GT(ground.g, ground.b);
    // The fire button (bottom right) is drawn in its red.
    const glm::vec4 fire = img->pixel(1280 - 100, 720 - 70);
    EXPECT_GT(fire.r, fire.g + 0.3f) << fire.r << " " << fire.g << " " << fire.b;
    std::filesystem::remove(png);
}

// Shadows are drawn by the first frame that asks for them (their map and
// programs are made then): the same view with them has ground in shade that
// the view without them lacks, and nothing is lighter.
TEST(RenderDemoXvfb, SunShadowsDarkenTheGroundTheyFallOn) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    auto shot = [](const std::string& name, const std::string& flags) {
        const std::string png = (std::filesystem::temp_directory_path() / name).string();
        std::filesystem::remove(png);
        int status = -1;
        const std::string out = run(XVFB_RUN " -s \"-screen 0 1280x720x24\" " LONGSHOT_DEMO " --screenshot " + png +
                                        " --frames 12 --check-gl " + flags,
                                    &status);
        EXPECT_EQ(status, 0) << out;
        EXPECT_NE(out.find("GL errors: 0"), std::string::npos) << out;
        std::string err;
        auto img = engine::render::load_image(png, &err);
        EXPECT_TRUE(img) << err;
        std::filesystem::remove(png);
        return img;
    };
    const auto lit = shot("longshot_shadows_on.png", ""), flat = shot("longshot_shadows_off.png", "--no-shadows");
    ASSERT_TRUE(lit && flat);
    // The band of ground round the soldiers' feet and the buildings' bases.
    int shaded = 0, lighter = 0, seen = 0;
    for (int y = 330; y < 420; y += 2)
        for (int x = 0; x < 1280; x += 2) {
            const glm::vec4 a = lit->pixel(x, y), b = flat->pixel(x, y);
            const float da = a.r + a.g + a.b, db = b.r + b.g + b.b;
            ++seen;
            shaded += da < db - 0.15f;
            lighter += da > db + 0.15f;
        }
    EXPECT_GT(shaded, seen / 200) << shaded << " of " << seen << " pixels in shade";
    EXPECT_LT(lighter, seen / 1000) << lighter << " of " << seen << " pixels lighter with shadows";
}
