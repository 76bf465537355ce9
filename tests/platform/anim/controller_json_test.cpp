// The controller file format: good files load with their clip files, bad ones give an
// error naming file and field and never crash.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/log/log.h"

using namespace engine::anim;

namespace {

// Ends in a slash, so the tests append a bare file name. The truncation test also passes it as the
// folder to look for clip files in.
const std::string kData = std::string(LONGSHOT_TEST_DATA_DIR) + "/platform/anim/data/";

}  // namespace

// The ASSERT lines guard what follows them: a failed load has no usable value, and layers, states
// and the clip pointer are indexed or dereferenced straight after their checks.
TEST(ControllerJson, LoadsAFileWithItsClipFile) {
    const auto c = load_controller(kData + "soldier.controller.json");
    ASSERT_TRUE(c) << c.error;
    ASSERT_EQ(c.value->layers().size(), 1u);
    const LayerDef& layer = c.value->layers()[0];
    ASSERT_EQ(layer.states.size(), 2u);
    EXPECT_EQ(layer.states[1].tag, "move_tag");
    ASSERT_TRUE(layer.states[1].clip);
    EXPECT_FLOAT_EQ(layer.states[1].clip->length(), 0.8f);
    EXPECT_EQ(c.value->parts(), std::vector<std::string>{"body"});
    // Both lookups give indexes, not pointers: "walk" is 1 in layer 0, the same entry whose tag
    // and clip were checked above.
    EXPECT_EQ(c.value->find_parameter("walking"), 0);
    EXPECT_EQ(c.value->find_state(0, "walk"), 1);

    Animator a(c.value);
    // The bool is set before the update because the update is what acts on it. One step of 0.1 s
    // must be enough for the tag of state 1 to be reported.
    a.set_bool("walking", true);
    a.update(0.1f);
    EXPECT_TRUE(a.is_tag("move_tag"));
}

TEST(ControllerJson, UsesClipsFromASuppliedLibrary) {
    ClipLibrary lib;
    // An empty track list is enough here, since only the clip's length is read back.
    lib.add(std::make_shared<const Clip>("shared", 2.0f, WrapMode::Loop, std::vector<Track>{}));
    // The JSON has no "clips" list and the folder is empty, so the name "shared" can only be found
    // through the library pointer.
    const auto c = parse_controller(R"({"layers": [{"states": [{"name": "s", "clip": "shared"}]}]})", "x.json", "", &lib);
    ASSERT_TRUE(c) << c.error;
    // With no default_state the only state is the current one at once, so its 2 s length can be
    // read before any update.
    EXPECT_FLOAT_EQ(Animator(c.value).current_state_length(), 2.0f);
}

// Each row breaks one rule and keeps the rest valid, so the error can only come from that rule.
// The row with the unknown target 'b' has an exit_time, for instance, because a transition without
// one or a condition is an error of its own.
TEST(ControllerJson, BadControllersNameTheFileAndTheField) {
    // The error is the expected start of the message: file name, then the path of the field.
    // Indexes count from 0, so conditions[0][1] is the operator of the first condition and
    // conditions[0][2] its value.
    struct Case { const char* json; const char* error; };
    const Case cases[] = {
        {R"({"layers": [})", "c.json: malformed JSON"},
        {R"({})", "c.json: layers: missing field"},
        {R"({"layers": []})", "c.json: layers: needs at least one layer"},
        {R"({"layers": [{"states": []}]})", "c.json: layers[0].states: needs at least one state"},
        {R"({"layers": [{"states": [{"name": "a", "colour": 1}]}]})", "c.json: layers[0].states[0].colour: unknown field"},
        {R"({"layers": [{"states": [{"name": "a"}, {"name": "a"}]}]})",
         "c.json: layers[0].states[1].name: state 'a' is defined twice"},
        {R"({"layers": [{"states": [{"name": "a", "clip": "run"}]}]})",
         "c.json: layers[0].states[0].clip: unknown clip 'run'"},
        {R"({"layers": [{"default_state": "b", "states": [{"name": "a"}]}]})",
         "c.json: layers[0].default_state: unknown state 'b'"},
        {R"({"layers": [{"weight": 2, "states": [{"name": "a"}]}]})", "c.json: layers[0].weight: must be between 0 and 1"},
        {R"({"layers": [{"states": [{"name": "a", "transitions": [{"to": "b", "exit_time": 1}]}]}]})",
         "c.json: layers[0].states[0].transitions[0].to: unknown state 'b'"},
        {R"({"layers": [{"states": [{"name": "a", "transitions": [{"to": "a"}]}]}]})",
         "c.json: layers[0].states[0].transitions[0]: a transition needs a condition or an exit time"},
        {R"({"layers": [{"states": [{"name": "a", "transitions": [{"to": "a", "exit_time": 1, "can_transition_to_self": true}]}]}]})",
         "c.json: layers[0].states[0].transitions[0].can_transition_to_self: unknown field"},
        {R"({"layers": [{"states": [{"name": "a", "transitions": [{"to": "a", "conditions": [["x", "==", true]]}]}]}]})",
         "c.json: layers[0].states[0].transitions[0].conditions[0][0]: unknown parameter 'x'"},
        {R"({"parameters": [{"name": "f", "type": "float"}],
             "layers": [{"states": [{"name": "a", "transitions": [{"to": "a", "conditions": [["f", "==", 1]]}]}]}]})",
         "c.json: layers[0].states[0].transitions[0].conditions[0][1]: '==' is not an operator for the float 'f'"},
        {R"({"parameters": [{"name": "b", "type": "bool"}],
             "layers": [{"states": [{"name": "a", "transitions": [{"to": "a", "conditions": [["b", "==", 1]]}]}]}]})",
         "c.json: layers[0].states[0].transitions[0].conditions[0][2]: expected true or false"},
        {R"({"parameters": [{"name": "b", "type": "bool"}],
             "layers": [{"states": [{"name": "a", "transitions": [{"to": "a", "conditions": [["b"]]}]}]}]})",
         "c.json: layers[0].states[0].transitions[0].conditions[0]: only a trigger may stand alone"},
        {R"({"parameters": [{"name": "t", "type": "trigger"}],
             "layers": [{"states": [{"name": "a", "transitions": [{"to": "a", "conditions": [["t", "==", true]]}]}]}]})",
         "c.json: layers[0].states[0].transitions[0].conditions[0]: a trigger condition is just [\"t\"]"},
        {R"({"parameters": [{"name": "i", "type": "int"}],
             "layers": [{"states": [{"name": "a", "transitions": [{"to": "a", "conditions": [["i", "==", 1.5]]}]}]}]})",
         "c.json: layers[0].states[0].transitions[0].conditions[0][2]: expected a whole number"},
        {R"({"parameters": [{"name": "p", "type": "bool"}, {"name": "p", "type": "float"}], "layers": [{"states": [{"name": "a"}]}]})",
         "c.json: parameters[1].name: parameter 'p' is declared twice"},
        {R"({"parameters": [{"name": "p", "type": "string"}], "layers": [{"states": [{"name": "a"}]}]})",
         "c.json: parameters[0].type: expected bool, float, int or trigger"},
        {R"({"parameters": [{"name": "p", "type": "bool", "default": 0}], "layers": [{"states": [{"name": "a"}]}]})",
         "c.json: parameters[0].default: expected true or false"},
        {R"({"parameters": [{"name": "p", "type": "bool"}], "layers": [{"states": [{"name": "a", "speed_parameter": "p"}]}]})",
         "c.json: layers[0].states[0].speed_parameter: must name a float parameter"},
        {R"({"layers": [{"states": [{"name": "a", "transitions": [{"to": "a", "exit_time": -1}]}]}]})",
         "c.json: layers[0].states[0].transitions[0].exit_time: must not be negative"},
        {R"({"clips": ["../secrets.json"], "layers": [{"states": [{"name": "a"}]}]})",
         "c.json: clips[0]: clip file '../secrets.json' must be a relative path inside the controller's folder"},
        {R"({"clips": ["/etc/passwd"], "layers": [{"states": [{"name": "a"}]}]})",
         "c.json: clips[0]: clip file '/etc/passwd' must be a relative path"},
        {R"({"clips": [{"name": "x"}], "layers": [{"states": [{"name": "a"}]}]})", "c.json: clips[0]: needs a length"},
    };
    for (const Case& c : cases) {
        // No file called c.json is read. The text comes from the table and the name is only the
        // label that must open each message. No library is passed, which is why the clip 'run' is
        // unknown.
        const auto result = parse_controller(c.json, "c.json");
        EXPECT_FALSE(result) << c.json;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // "starts with" test. Detail after the expected text, such as the JSON parser's own words,
        // may change freely.
        EXPECT_EQ(result.error.rfind(c.error, 0), 0u) << "got: " << result.error << "\nfor: " << c.json;
    }
}

// The message is nested: the controller file and its field come first, then the clip file and the
// field at fault inside it. The two parts are searched for separately, so the folder paths between
// them do not matter.
TEST(ControllerJson, ABadClipFileIsNamedInsideTheControllerError) {
    engine::log::set_stderr_enabled(false);
    // Must exist before the load, or the error logged during it would not be counted. It still
    // records while stderr output is off.
    engine::log::Capture capture;
    const auto c = load_controller(kData + "bad_clip_file.controller.json");
    EXPECT_FALSE(c);
    EXPECT_NE(c.error.find("bad_clip_file.controller.json: clips[0]: "), std::string::npos) << c.error;
    EXPECT_NE(c.error.find("bad_clips.json: clips[0].length: must be greater than 0"), std::string::npos) << c.error;
    // Exactly one error line names the clip file, so the failure is not logged again on its way up
    // to the controller.
    EXPECT_EQ(capture.count(engine::log::Level::Error, "bad_clips.json"), 1);
}

TEST(ControllerJson, AMissingFileIsAnError) {
    engine::log::set_stderr_enabled(false);
    const auto c = load_controller(kData + "nope.controller.json");
    EXPECT_FALSE(c);
    // A search anywhere in the text, because the message carries the folder in front of the file
    // name.
    EXPECT_NE(c.error.find("nope.controller.json: cannot open file"), std::string::npos);
}

TEST(ControllerJson, EveryTruncationFailsCleanly) {
    std::string error;
    std::ifstream in(kData + "soldier.controller.json");
    // The extra parentheses around the first argument keep the line from being read as a function
    // declaration. The two iterators then copy the whole stream into the string.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that failed to open would give an empty text, and the loop below would then run zero
    // times and pass without testing anything.
    ASSERT_FALSE(text.empty());
    // The longest prefix tried lacks the last three characters: a 100-character file is cut at 0
    // to 97. So the closing brace is lost even with two characters of line ending after it. Adding
    // 2 to n, not taking 2 from the unsigned size, avoids wrapping on a tiny text.
    for (std::size_t n = 0; n + 2 < text.size(); ++n) {
        // The real folder is passed, so clip files can be found and the cut is the only thing
        // wrong. The first round parses an empty text, which must be an error too.
        const auto c = parse_controller(text.substr(0, n), "cut.json", kData);
        EXPECT_FALSE(c) << n;
        EXPECT_EQ(c.error.rfind("cut.json: ", 0), 0u) << c.error;
    }
}

TEST(ControllerJson, ANumberPastEveryDoubleIsOneError) {
    engine::log::set_stderr_enabled(false);
    engine::log::Capture capture;
    const auto c = load_controller(kData + "huge_number.controller.json");
    EXPECT_FALSE(c);
    // The message opens with the full path as it was given to the loader, so kData is part of the
    // expected start.
    EXPECT_EQ(c.error.rfind(kData + "huge_number.controller.json: malformed JSON: number overflow", 0), 0u) << c.error;
    // Counts lines of every level, so neither a warning nor a second error may come with the one
    // failure.
    EXPECT_EQ(capture.lines().size(), 1u);
}
