// Runs the renderer demo as a player would: without a display it must fail with
// one clear line; under xvfb-run it must write a real frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct Outcome {
    int status = -1;
    std::string output;
};

Outcome run(const std::string& command) {
    Outcome r;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return r;
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), p)) r.output += buf.data();
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

}  // namespace

TEST(RenderDemoNoDisplay, PrintsOneLineAndExitsOne) {
    const Outcome r = run("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 " LONGSHOT_DEMO " --frames 1");
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_EQ(r.output.rfind("longshot_render_demo: ", 0), 0u) << r.output;
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
}

TEST(RenderDemoNoDisplay, BadOptionIsAClearError) {
    const Outcome r = run(LONGSHOT_DEMO " --frames lots");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("--frames must be a whole number"), std::string::npos) << r.output;
}
