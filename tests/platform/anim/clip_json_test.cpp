// The clip file format: good files load, bad ones give an error naming file and field.
#include <gtest/gtest.h>

#include "platform/anim/clip_library.h"
#include "platform/log/log.h"

using namespace engine::anim;

// Feeds clip descriptions to parse_clips as text and to load_clips as files, and checks the
// library or the error that comes back. The result tests true only on success; otherwise its error
// starts with the file name given by the caller, followed by the field when one is at fault. The
// remaining checks cover ClipLibrary itself, where names are unique, and the log lines that
// load_clips writes.
TEST(ClipJson, ReadsClipsWithDefaults) {
    const auto lib = parse_clips(R"({"clips": [
        {"name": "walk", "wrap": "loop", "tracks": [
            {"part": "body/leg_l", "position": [[0, 0, 0, 0], [0.8, 0, 1, 0]], "rotation": [[0, 0, 0, 0], [0.4, 30, 0, 0]]},
            {"part": "", "quaternion": [[0, 0, 0, 0, 2]]}]},
        {"name": "idle", "length": 2.5}]})",
                                 "test.json");
    ASSERT_TRUE(lib) << lib.error;
    ASSERT_EQ(lib.value->size(), 2u);
    const auto walk = lib.value->find("walk");
    ASSERT_TRUE(walk);
    // No length is given, so the latest key of all tracks decides: 0.8 from the position keys, not
    // 0.4 from the rotation keys.
    EXPECT_FLOAT_EQ(walk->length(), 0.8f);  // the last key
    EXPECT_EQ(walk->wrap_mode(), WrapMode::Loop);
    ASSERT_EQ(walk->tracks().size(), 2u);
    EXPECT_EQ(walk->tracks()[0].part, "body/leg_l");
    // The key is time 0, then x, y, z, w = 0, 0, 0, 2, and is scaled to w = 1. The glm constructor
    // takes w first.
    EXPECT_EQ(walk->tracks()[1].rotation[0].value, glm::quat(1, 0, 0, 0));  // normalised
    const auto idle = lib.value->find("idle");
    ASSERT_TRUE(idle);
    EXPECT_FLOAT_EQ(idle->length(), 2.5f);
    // Once is the default when wrap is left out.
    EXPECT_EQ(idle->wrap_mode(), WrapMode::Once);
    // Names keep the order of the file and are not sorted.
    EXPECT_EQ(lib.value->names(), (std::vector<std::string>{"walk", "idle"}));
}

TEST(ClipJson, ASingleClipObjectIsAFile) {
    const auto lib = parse_clips(R"({"name": "pop", "length": 1})", "pop.json");
    ASSERT_TRUE(lib) << lib.error;
    EXPECT_TRUE(lib.value->find("pop"));
}

TEST(ClipJson, BadFilesNameTheFileAndTheField) {
    struct Case { const char* json; const char* error; };
    // Some limits are easy to miss. Key times must strictly increase, so two keys at 0 are
    // refused. An empty rotation list still conflicts with quaternion. A clip may omit its length
    // only if its keys supply one. The value 1e99 fits a double but not a float, whose largest
    // value is about 3.4e38, so it is reported as a range error on its field. Fields get a
    // clips[i] prefix only when the file uses the clips list.
    const Case cases[] = {
        {R"({"name": "a", "length": 1,)", "bad.json: malformed JSON"},
        {R"([1, 2])", "bad.json: expected an object"},
        {R"({"length": 1})", "bad.json: name: missing field"},
        {R"({"name": "", "length": 1})", "bad.json: name: must not be empty"},
        {R"({"name": "a", "length": 1, "lenght": 2})", "bad.json: lenght: unknown field"},
        {R"({"name": "a", "length": 0})", "bad.json: length: must be greater than 0"},
        {R"({"name": "a"})", "bad.json: needs a length"},
        {R"({"name": "a", "length": "1"})", "bad.json: length: expected a number"},
        {R"({"name": "a", "length": 1, "wrap": "forever"})", "bad.json: wrap: expected once"},
        {R"({"name": "a", "tracks": [{"part": "x", "position": [[0, 1, 2]]}]})",
         "bad.json: tracks[0].position[0]: expected [time, x, y, z]"},
        {R"({"name": "a", "tracks": [{"part": "x", "rotation": [[0, 0, 0, 0], [0, 1, 0, 0]]}]})",
         "bad.json: tracks[0].rotation[1]: key times must increase"},
        {R"({"name": "a", "tracks": [{"part": "x", "rotation": [[-1, 0, 0, 0]]}]})",
         "bad.json: tracks[0].rotation[0]: key time must not be negative"},
        {R"({"name": "a", "length": 1, "tracks": [{"part": "x", "position": [[2, 0, 0, 0]]}]})",
         "bad.json: tracks[0].position[0]: key time is past the clip's length"},
        {R"({"name": "a", "length": 1, "tracks": [{"part": "x", "rotation": [], "quaternion": []}]})",
         "bad.json: tracks[0].quaternion: give either rotation or quaternion"},
        {R"({"name": "a", "length": 1, "tracks": [{"part": "x", "quaternion": [[0, 0, 0, 0, 0]]}]})",
         "bad.json: tracks[0].quaternion[0]: quaternion must not be zero"},
        {R"({"name": "a", "length": 1, "tracks": [{"part": "x"}, {"part": "x"}]})",
         "bad.json: tracks[1].part: part 'x' has two tracks"},
        {R"({"name": "a", "length": 1, "tracks": [{"position": []}]})", "bad.json: tracks[0].part: missing field"},
        {R"({"clips": [{"name": "a", "length": 1}, {"name": "a", "length": 2}]})",
         "bad.json: clips[1].name: clip 'a' is defined twice"},
        {R"({"clips": [{"name": "a", "length": 1e99}]})", "bad.json: clips[0].length: number out of range"},
    };
    for (const Case& c : cases) {
        const auto lib = parse_clips(c.json, "bad.json");
        EXPECT_FALSE(lib) << c.json;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; the message may go on with more detail.
        EXPECT_EQ(lib.error.rfind(c.error, 0), 0u) << "got: " << lib.error << "\nfor: " << c.json;
    }
}

TEST(ClipJson, MissingFileIsAnErrorInTheLog) {
    engine::log::set_stderr_enabled(false);
    engine::log::Capture capture;
    const auto lib = load_clips("/nonexistent/clips.json");
    EXPECT_FALSE(lib);
    EXPECT_EQ(lib.error, "/nonexistent/clips.json: cannot open file");
    // The error is both returned and logged, and logged exactly once.
    EXPECT_EQ(capture.count(engine::log::Level::Error, "/nonexistent/clips.json"), 1);
}

TEST(ClipJson, LibraryReplacesByName) {
    ClipLibrary lib;
    lib.add(std::make_shared<const Clip>("a", 1.0f, WrapMode::Once, std::vector<Track>{}));
    lib.add(std::make_shared<const Clip>("a", 2.0f, WrapMode::Loop, std::vector<Track>{}));
    // The second add takes the place of the first, so one clip remains and it has the later length
    // of 2.
    EXPECT_EQ(lib.size(), 1u);
    EXPECT_FLOAT_EQ(lib.find("a")->length(), 2.0f);
    EXPECT_FALSE(lib.find("b"));
}

// A number no double holds is one clear error, never an abort.
TEST(ClipJson, ANumberPastEveryDoubleIsOneError) {
    engine::log::set_stderr_enabled(false);
    engine::log::Capture capture;
    const std::string path = std::string(LONGSHOT_TEST_DATA_DIR) + "/platform/anim/data/huge_number_clips.json";
    const auto lib = load_clips(path);
    EXPECT_FALSE(lib);
    // Unlike 1e99, this number stops the JSON parser itself, before any field is examined, so the
    // error names the file but no field.
    EXPECT_EQ(lib.error.rfind(path + ": malformed JSON: number overflow", 0), 0u) << lib.error;
    // Counts lines of every level, so an extra warning would fail the test too.
    EXPECT_EQ(capture.lines().size(), 1u);
}
