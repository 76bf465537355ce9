// The program run as a player would start it: `longshot --headless --level N
// --autoplay`, one process per level, one data directory for the whole run.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/store/settings_store.h"

namespace {

namespace fs = std::filesystem;

// Starts the built program through the shell and judges it by its exit status, the JSON object on
// its last output line and the settings store it leaves behind. run_program captures and parses
// the output, and autoplay puts the usual flags together. Each test owns its DataDir, which
// outlives the runs, so the store can be reopened afterwards and compared with what was reported.
struct ProgramRun {
    // Stays -1 when the program could not be started, and is -1 as well when a signal ended it.
    int status = -1;
    std::string last_line;
    nlohmann::json result;
};

/// Runs the program with `args` (our own paths and numbers only), stdout captured.
ProgramRun run_program(const std::string& args) {
    ProgramRun r;
    // Single quotes let the paths contain spaces, but not a single quote. Error output is dropped
    // and takes no part in the checks.
    const std::string cmd = std::string("'") + LONGSHOT_BINARY + "' " + args + " 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::string out;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) r.last_line = line;
    // With exceptions off, empty or non-JSON text gives a discarded value whose is_object() is
    // false; the bad-argument test relies on that.
    r.result = nlohmann::json::parse(r.last_line, nullptr, false);
    return r;
}

ProgramRun autoplay(int level, int seed, const fs::path& data, double max_seconds = 900.0) {
    return run_program("--headless --level " + std::to_string(level) + " --autoplay --seed " + std::to_string(seed) +
                       " --max-game-seconds " + std::to_string(max_seconds) + " --data-dir '" + data.string() + "'");
}

/// A fresh data directory, removed afterwards.
struct DataDir {
    fs::path path;
    DataDir() {
        // mkdtemp writes the chosen name over the X characters, so this must be a writable array,
        // not a pointer to a literal.
        char tmpl[] = "/tmp/longshot_e2e_XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~DataDir() {
        // The error_code overload keeps a failed removal from throwing out of the destructor,
        // which would end the test program.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

/// Whether the level scene gives the player a weapon to play with.
bool level_has_weapon() {
    // A scene file that cannot be read gives empty text, so the answer is false and the test is
    // skipped.
    std::ifstream in(LONGSHOT_SCENE_FILE);
    std::stringstream text;
    text << in.rdbuf();
    return text.str().find("GunHanddle") != std::string::npos;
}

void expect_well_formed(const ProgramRun& r, int level) {
    ASSERT_EQ(r.status, 0) << r.last_line;
    ASSERT_TRUE(r.result.is_object()) << "last line is not a JSON object: " << r.last_line;
    std::vector<std::string> keys = {"level",           "result",          "frames",
                                     "game_seconds",    "wall_seconds",    "soldiers_killed",
                                     "vehicles_destroyed", "coins_after"};
    // A run out of time also names the enemies still up.
    if (r.result.value("result", "") == "timeout") {
        keys.push_back("alive");
        EXPECT_TRUE(r.result["alive"].is_array()) << r.last_line;
    }
    EXPECT_EQ(r.result.size(), keys.size()) << r.last_line;
    for (const auto& k : keys) EXPECT_TRUE(r.result.contains(k)) << k << " missing in " << r.last_line;
    EXPECT_EQ(r.result.value("level", 0), level);
}

TEST(AutoplayE2E, LevelsOneToThreeAreWonAndPaid) {
    if (!level_has_weapon()) GTEST_SKIP() << "the level scene gives the player no weapon (no GunHanddle) yet";
    DataDir data;
    int coins_before = 10;  // the first-start coins
    for (int level = 1; level <= 3; ++level) {
        const ProgramRun r = autoplay(level, 100 + level, data.path);
        expect_well_formed(r, level);
        ASSERT_EQ(r.result.value("result", ""), "victory") << r.last_line;
        EXPECT_GT(r.result.value("soldiers_killed", 0), 0);
        // A missing key reads as 0 and fails the check below. Four soldiers killed must add at
        // least 12 coins; vehicles can only raise that.
        const int coins = r.result.value("coins_after", 0);
        // 3 to 5 coins a soldier, 5 an armoured car, 10 a helicopter.
        EXPECT_GE(coins - coins_before, 3 * r.result.value("soldiers_killed", 0)) << r.last_line;
        // The next level runs on the same data directory, so it starts from this balance.
        coins_before = coins;
    }
    engine::store::SettingsStore store(data.path);
    EXPECT_EQ(store.get_int("total_coins"), coins_before);
    // Winning level 3 opens level 4.
    EXPECT_EQ(store.get_int("levels_unlocked"), 4);
}

TEST(AutoplayE2E, SameSeedSameResultFrameForFrame) {
    // Separate directories, so the second run does not start from progress saved by the first.
    DataDir a, b;
    // A short bound keeps this quick whether or not the level can be won yet.
    ProgramRun first = autoplay(2, 77, a.path, 60.0);
    ProgramRun second = autoplay(2, 77, b.path, 60.0);
    expect_well_formed(first, 2);
    expect_well_formed(second, 2);
    // Real time differs between runs; everything else, the frame count included, must match.
    first.result.erase("wall_seconds");
    second.result.erase("wall_seconds");
    EXPECT_EQ(first.result, second.result);
}

TEST(AutoplayE2E, TimeoutKeepsTheStoreAsItWas) {
    DataDir data;
    const ProgramRun r = autoplay(1, 3, data.path, 0.5);
    expect_well_formed(r, 1);
    EXPECT_EQ(r.result.value("result", ""), "timeout");
    // The default of 99 makes a missing key fail; the limit leaves slack above the 0.5 asked for.
    EXPECT_LE(r.result.value("game_seconds", 99.0), 1.0);
    engine::store::SettingsStore store(data.path);
    EXPECT_EQ(store.get_int("levels_unlocked"), 1);
    EXPECT_EQ(store.get_int("total_coins"), r.result.value("coins_after", -1));
}

TEST(AutoplayE2E, BadArgumentsGetAClearErrorAndNoRun) {
    DataDir data;
    // Two levels out of range, a limit that is no number and a negative seed.
    for (const char* bad : {"--level 31", "--level 0", "--max-game-seconds x", "--seed -4"}) {
        const ProgramRun r = run_program(std::string("--headless --autoplay ") + bad + " --data-dir '" + data.path.string() + "'");
        EXPECT_NE(r.status, 0) << bad;
        EXPECT_FALSE(r.result.is_object()) << bad << ": " << r.last_line;
    }
    // The four runs share the directory, so this shows that none of them got as far as creating
    // the store.
    EXPECT_FALSE(fs::exists(data.path / "settings.db"));
}

}  // namespace
