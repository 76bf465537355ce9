/*
 * Runs console commands, from script files and as single lines, and compares the printed lines
 * with exact text. The console's output callback appends to a vector, so a test can clear it, run
 * a line and read back what that line caused. The prefix tells what a line is: "> " echoes the
 * command, "= " gives a result, "log: " carries a log line and "! " reports a failure, which also
 * adds to a running count. The commands act on a real engine and an in-memory settings store.
 * Tests that address scene objects by single lines load the scene first.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/console/console.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/log/log.h"
#include "platform/store/settings_store.h"

namespace {

// A component for the commands to reach by type name. Its add() writes a log line, which lets a
// test see where log output lands among the console's own lines.
struct Counter : engine::Component {
    int count = 0;
    void add(int n) {
        count += n;
        engine::log::info("added " + std::to_string(n));
    }
    int doubled() { return count * 2; }
};

// The member order matters: the console holds the engine, the store and a callback that writes to
// the vector, so all three are declared before it and are destroyed after it.
struct ConsoleRun : ::testing::Test {
    void SetUp() override {
        engine::log::set_stderr_enabled(false);
        // The registry is shared by the whole process while the fixture is built anew for each
        // test, so this registration is repeated. That is harmless because the type and names stay
        // the same. The engine already exists here, but no scene has been loaded yet.
        engine::Registry::instance()
            .component<Counter>("Counter")
            .field("count", &Counter::count)
            .op("add", &Counter::add)
            .op("doubled", &Counter::doubled);
    }
    std::vector<std::string> out;
    engine::Engine eng{engine::EngineConfig{CONSOLE_FIXTURES, 1, true}};
    engine::store::SettingsStore st = engine::store::SettingsStore::in_memory();
    engine::Console con{eng, &st, [this](const std::string& l) { out.push_back(l); }};

    // Matches a whole line, prefix included: "= 2" is not found inside "= 25".
    bool has(const std::string& line) const { return std::find(out.begin(), out.end(), line) != out.end(); }
};

}  // namespace

TEST_F(ConsoleRun, ScenarioScriptPassesWithEchoResultsAndLogLinesInOrder) {
    ASSERT_TRUE(con.run_file(std::string(CONSOLE_FIXTURES) + "/win.txt")) << ::testing::PrintToString(out);
    EXPECT_EQ(con.failures(), 0);
    EXPECT_TRUE(has("> count enemy_soldier"));
    EXPECT_TRUE(has("= 2"));
    auto added3 = std::find(out.begin(), out.end(), "log: added 3");
    auto send3 = std::find(out.begin(), out.end(), "> send ingamegui add int:3");
    ASSERT_NE(added3, out.end());
    // A missing send line needs no check of its own: its iterator would be end(), and the
    // difference could then not be 1.
    EXPECT_EQ(added3 - send3, 1) << "a log line follows the command that caused it";
    EXPECT_TRUE(has("log: added 2")) << "float:2.9 truncates at the int receiver";
    EXPECT_TRUE(has("done"));
    // The sum is about 1.017 s. The tolerance of 0.02 s leaves room for one frame of 1/60 s, but
    // not for two.
    EXPECT_NEAR(eng.time().real_time, 1.0 / 60 + 0.5 + 0.5, 0.02);
    EXPECT_EQ(st.get_int("total_coins"), 10);
}

TEST_F(ConsoleRun, FailuresPrintBangLines) {
    struct Case {
        const char* line;
        const char* expect;
    };
    // Each of these must fail with one line after its echo, so out[0] is the command and out[1]
    // the message. An untyped word such as "lots" counts as a string, hence the type error for an
    // int field.
    const Case cases[] = {
        {"frobnicate", "! unknown command frobnicate"},
        {"send nobody hit", "! no target nobody"},
        {"get ingamegui Counter nothing", "! Counter has no field nothing"},
        {"set ingamegui Counter count lots", "! count: expected int, got string"},
        {"key set x int 1.5", "! not an int: 1.5"},
        {"key set x bool 1", "! key set: type must be int, float or string"},
        {"step -3", "! step: not a frame count: -3"},
        {"static Nope x", "! no static field Nope.x"},
        {"call ingamegui Counter nope", "! Counter has no operation nope"},
    };
    ASSERT_TRUE(eng.load_scene("console_arena"));
    for (const Case& c : cases) {
        out.clear();
        con.run_line(c.line);
        ASSERT_EQ(out.size(), 2u) << c.line;
        EXPECT_EQ(out[1], c.expect);
    }
    // Clearing the output does not reset the failure count. It stands at 9 after the table, and
    // the failed expect makes it 10.
    out.clear();
    con.run_line("count enemy_soldier");
    con.run_line("expect 3");
    EXPECT_EQ(out.back(), "! expected 3, got 2");
    EXPECT_EQ(con.failures(), int(std::size(cases)) + 1);
}

TEST_F(ConsoleRun, ExpectNearComparesNumbersWithinATolerance) {
    ASSERT_TRUE(eng.load_scene("console_arena"));
    // This result is what all the cases below compare with, so neither a passed nor a failed
    // expect_near may replace it.
    con.run_line("count enemy_soldier");  // = 2
    struct Case {
        const char* line;
        const char* fails_with;  // nullptr: passes
    };
    // The difference from 2 decides: 2.05 is 0.05 away and passes at 0.1, 2.5 is 0.5 away and
    // fails. A tolerance of 0 accepts an exact match. NaN must be refused by name, since a test
    // for "less than zero" is false for it.
    const Case cases[] = {
        {"expect_near 2.05 0.1", nullptr},
        {"expect_near 2 0", nullptr},
        {"expect_near 2.5 0.1", "! expected 2.5 within 0.1, got 2"},
        {"expect_near two 0.1", "! expect_near: not a number: two"},
        {"expect_near 2 -1", "! expect_near: not a tolerance: -1"},
        {"expect_near 2 nan", "! expect_near: not a tolerance: nan"},
        {"expect_near 2", "! usage: expect_near VALUE TOLERANCE"},
    };
    int failures = 0;
    for (const Case& c : cases) {
        out.clear();
        con.run_line(c.line);
        if (c.fails_with) {
            ++failures;
            EXPECT_EQ(out.back(), c.fails_with) << c.line;
        } else {
            // A passing check prints nothing beyond its echo.
            EXPECT_EQ(out.size(), 1u) << c.line << ": " << out.back();
        }
    }
    EXPECT_EQ(con.failures(), failures);
}

TEST_F(ConsoleRun, UnansweredSendShowsTheEngineErrorLine) {
    ASSERT_TRUE(eng.load_scene("console_arena"));
    con.run_line("send /soldier hit");
    ASSERT_EQ(out.size(), 2u);
    // rfind with position 0 is a "starts with" test, so the rest of the error line is free to
    // vary. The error is shown but does not count as a console failure.
    EXPECT_EQ(out[1].rfind("error: SendMessage hit has no receiver!", 0), 0u) << out[1];
    EXPECT_EQ(con.failures(), 0);
}

TEST_F(ConsoleRun, TargetsByTagPathAndType) {
    ASSERT_TRUE(eng.load_scene("console_arena"));
    // A plain word is looked up as a tag, a leading slash means a path from the root and "@" a
    // component type. The object found by tag has a different name, which shows that the tag was
    // used.
    EXPECT_EQ(con.resolve_target("enemy_soldier")->name(), "soldier");
    EXPECT_EQ(con.resolve_target("/ingamegui/pause_panel")->name(), "pause_panel");
    EXPECT_EQ(con.resolve_target("@Counter")->name(), "ingamegui");
    EXPECT_EQ(con.resolve_target("@Nothing"), nullptr);
    engine::Value v;
    ASSERT_TRUE(con.parse_arg("vec:1,2,3", v));
    EXPECT_EQ(v.as_vec3(), glm::vec3(1, 2, 3));
    ASSERT_TRUE(con.parse_arg("obj:/ingamegui", v));
    EXPECT_EQ(v.as_object()->name(), "ingamegui");
    EXPECT_FALSE(con.parse_arg("int:x", v));
}

// A line of only a form feed or a vertical tab is blank; between words they separate.
TEST_F(ConsoleRun, FormFeedAndVerticalTabLinesAreBlank) {
    ASSERT_TRUE(con.run_file(std::string(CONSOLE_FIXTURES) + "/form_feed.txt")) << ::testing::PrintToString(out);
    // Blank lines are not even echoed. The echo keeps the raw form feed, while the command itself
    // sees it as a separator.
    EXPECT_EQ(out, (std::vector<std::string>{"> echo\fafter", "after"}));
}

// Files that are no script, or past a cap: one "!" line and a failed run.
TEST_F(ConsoleRun, ScriptsThatCannotBeReadFailWithOneLine) {
    // The process id keeps test runs going on at the same time out of each other's files.
    const std::string dir = ::testing::TempDir() + "console_caps_" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    {
        // Both streams close at the end of this block, so the files are complete on disk before
        // the console opens them.
        std::ofstream long_line(dir + "/long_line.txt");
        long_line << "echo " << std::string(engine::Console::kMaxLineBytes, 'x') << "\n";
        std::ofstream big(dir + "/big.txt");
        const std::string comment = "#" + std::string(1023, 'c') + "\n";
        // A comment line is 1025 bytes. 16777216 / 1025 gives 16368, and the "<=" writes one line
        // more: 16369 lines, or 16778225 bytes, just past the cap.
        for (size_t n = 0; n <= engine::Console::kMaxScriptBytes / comment.size(); ++n) big << comment;
    }
    struct Case {
        std::string path;
        std::string line;
    };
    const Case cases[] = {
        {dir, "! cannot read " + dir + ": it is a directory"},
        {"/dev/zero", "! cannot read /dev/zero: not a regular file"},
        {dir + "/none.txt", "! cannot read " + dir + "/none.txt: no such file"},
        {dir + "/long_line.txt", "! " + dir + "/long_line.txt:1: line longer than 65536 bytes"},
        {dir + "/big.txt", "! cannot read " + dir + "/big.txt: larger than 16777216 bytes"},
    };
    for (const Case& c : cases) {
        out.clear();
        EXPECT_FALSE(con.run_file(c.path)) << c.path;
        // Comparing the whole output also proves that nothing was echoed before the refusal.
        // /dev/zero has no end, so it has to be refused by its kind and not by reading it.
        EXPECT_EQ(out, std::vector<std::string>{c.line});
    }
    std::filesystem::remove_all(dir);
}
