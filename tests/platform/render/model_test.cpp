/*
 * Checks how model JSON is read and how the part matrices follow from it. A small two-part arm is
 * parsed from text, first to compare its fields, then to compare rest and posed matrices with
 * positions worked out by hand. Broken input has to give an empty result and a message that starts
 * with the given path. The file tests go through load_model_file and need the asset and test data
 * folder macros defined by the build.
 */
#include "platform/render/model.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <filesystem>

using namespace engine::render;

namespace {

// The materials use both accepted colour forms, an array and a hex string. "upper" stands after
// "shoulder" because a part can only name an earlier part as its parent.
const char* kArm = R"({
  "name": "arm",
  "materials": {"skin": {"colour": [1, 0.8, 0.6]}, "cloth": {"colour": "#336699", "texture": "camo_desert", "uv_scale": 2}},
  "parts": [
    {"name": "shoulder", "shape": "box", "size": [0.2, 0.2, 0.2], "offset": [1, 2, 0], "material": "cloth"},
    {"name": "upper", "shape": "capsule", "size": [0.1, 0.4, 0.1], "parent": "shoulder", "offset": [0, -0.1, 0],
     "mesh_offset": [0, -0.2, 0], "rotation": [0, 90, 0], "material": "skin", "segments": 6, "uv": "face"}
  ]
})";

}  // namespace

TEST(Model, ParsesPartsMaterialsAndHierarchy) {
    std::string err;
    auto m = parse_model(kArm, "arm.json", &err);
    ASSERT_TRUE(m) << err;
    EXPECT_EQ(m->name, "arm");
    ASSERT_EQ(m->parts.size(), 2u);
    const PartDef& upper = m->parts[1];
    EXPECT_EQ(upper.parent, 0);
    EXPECT_EQ(upper.primitive.shape, Shape::Capsule);
    EXPECT_EQ(upper.primitive.segments, 6);
    EXPECT_EQ(upper.primitive.uv, UvMode::PerFace);
    const MaterialDef& cloth = m->materials[static_cast<size_t>(m->material_index("cloth"))];
    EXPECT_EQ(cloth.texture, "camo_desert");
    EXPECT_FLOAT_EQ(cloth.uv_scale, 2.0f);
    // The last hex pair of #336699 is blue: 0x99 is 153, and 153 / 255 gives 0.6.
    EXPECT_NEAR(cloth.colour.b, 0x99 / 255.0f, 1e-6f);
    EXPECT_EQ(m->part_index("upper"), 1);
    EXPECT_EQ(m->part_index("elbow"), -1);
}

TEST(Model, PivotsFollowParentsAndPoses) {
    auto m = parse_model(kArm, "arm.json", nullptr);
    ASSERT_TRUE(m);
    const auto rest = m->mesh_matrices();
    // Upper arm pivot at shoulder + (0, -0.1, 0); its mesh 0.2 further down (the Y rotation keeps down as down).
    const glm::vec3 upper = glm::vec3(rest[1][3]);
    // Offsets add up down the chain: 2 for the shoulder, minus 0.1 to the pivot, minus 0.2 to the
    // mesh, gives y 1.7. X stays at the shoulder's 1.
    EXPECT_NEAR(upper.x, 1.0f, 1e-5f);
    EXPECT_NEAR(upper.y, 1.7f, 1e-5f);

    // Turning the shoulder 90 degrees about Z swings the hanging arm toward +X.
    std::vector<PartPose> pose(2);
    // Poses are matched to parts by index, so entry 0 is the shoulder; a default PartPose leaves
    // its part at rest.
    pose[0].rotation = euler_degrees({0, 0, 90});
    const auto posed = m->mesh_matrices(pose);
    const glm::vec3 swung = glm::vec3(posed[1][3]);
    // The turn maps (0, -1, 0) to (1, 0, 0), so the 0.1 and 0.2 that hung below the shoulder now
    // add to its x: 1 + 0.3 = 1.3, while y returns to 2.
    EXPECT_NEAR(swung.x, 1.3f, 1e-5f);
    EXPECT_NEAR(swung.y, 2.0f, 1e-5f);
    // Translation poses move the pivot in parent space.
    pose[0] = PartPose{};
    // The shoulder has no turn and no z offset of its own, so 0.5 in parent space is also 0.5 in
    // model space.
    pose[1].translation = {0, 0, 0.5f};
    EXPECT_NEAR(m->pivot_matrices(pose)[1][3].z, 0.5f, 1e-5f);
}

TEST(Model, EulerOrderIsZThenXThenY) {
    // Yaw 90 turns forward (+Z) to the right (+X).
    const glm::vec3 f = euler_degrees({0, 90, 0}) * glm::vec3(0, 0, 1);
    EXPECT_NEAR(f.x, 1.0f, 1e-6f);
    const glm::quat q = euler_degrees({30, 40, 50});
    // Quaternion products act on a vector from right to left, so this turns about Z first, then X,
    // then Y. A dot product of 1 between unit quaternions means the same rotation.
    const glm::quat manual = euler_degrees({0, 40, 0}) * euler_degrees({30, 0, 0}) * euler_degrees({0, 0, 50});
    EXPECT_NEAR(glm::dot(q, manual), 1.0f, 1e-6f);
}

TEST(Model, BadFilesGiveOneClearError) {
    struct Case { const char* json; const char* expected; };
    // Some texts hold a second fault, and the expected message fixes which one must be named: a
    // bad colour is named although the part beside it is an empty object, and an unknown top-level
    // field although parts is empty.
    const Case cases[] = {
        {"{ not json", "not valid JSON"},
        {"[]", "top level: expected an object"},
        {R"({"materials": {"a": {}}, "parts": [], "extra": 1})", "unknown field \"extra\""},
        {R"({"materials": {}, "parts": []})", "materials: expected an object with at least one material"},
        {R"({"materials": {"a": {}}, "parts": []})", "parts: expected an array with at least one part"},
        {R"({"materials": {"a": {"colour": [2, 0, 0]}}, "parts": [{}]})", "materials.a.colour: expected a colour"},
        {R"({"materials": {"a": {"colr": 1}}, "parts": [{}]})", "materials.a: unknown field \"colr\""},
        {R"({"materials": {"a": {}}, "parts": [{"name": "p", "shape": "box", "size": [1, 1], "material": "a"}]})",
         "parts[0] (\"p\").size: expected an array of 3 numbers"},
        {R"({"materials": {"a": {}}, "parts": [{"name": "p", "shape": "blob", "size": [1, 1, 1], "material": "a"}]})",
         "unknown shape \"blob\""},
        {R"({"materials": {"a": {}}, "parts": [{"name": "p", "shape": "box", "size": [1, 1, 1], "material": "b"}]})",
         "parts[0] (\"p\").material: unknown material \"b\""},
        {R"({"materials": {"a": {}}, "parts": [{"name": "p", "shape": "box", "size": [1, 1, 1], "material": "a", "parent": "q"}]})",
         "no earlier part named \"q\""},
        {R"({"materials": {"a": {}}, "parts": [{"name": "p", "shape": "box", "size": [1, 1, 1], "material": "a"},
                                               {"name": "p", "shape": "box", "size": [1, 1, 1], "material": "a"}]})",
         "parts[1] (\"p\").name: duplicate part name"},
        {R"({"materials": {"a": {}}, "parts": [{"name": "p", "shape": "box", "size": [1, 0, 1], "material": "a"}]})",
         "every size must be above 0"},
        {R"({"materials": {"a": {}}, "parts": [{"shape": "box", "size": [1, 1, 1], "material": "a"}]})",
         "parts[0]: missing field \"name\""},
        {R"({"materials": {"a": {}}, "parts": [{"name": "p", "shape": "box", "size": [1, 1, 1], "material": "a", "seed": 3}]})",
         "only a terrain part has this field"},
        {R"({"materials": {"a": {}}, "parts": [{"name": "p", "shape": "box", "size": [1, 1, 1], "material": "a", "segments": 2}]})",
         "segments: must be 3 to 64"},
    };
    for (const Case& c : cases) {
        std::string err;
        EXPECT_FALSE(parse_model(c.json, "models/bad.json", &err)) << c.json;
        // With start 0, rfind can only match at the very beginning, so this checks that the
        // message starts with the path.
        EXPECT_EQ(err.rfind("models/bad.json: ", 0), 0u) << err;
        EXPECT_NE(err.find(c.expected), std::string::npos) << "got: " << err;
    }
}

TEST(Model, MissingFileIsAnError) {
    std::string err;
    EXPECT_FALSE(load_model_file("/nonexistent/x.json", &err));
    EXPECT_NE(err.find("cannot open"), std::string::npos);
}

TEST(Model, EveryGameModelLoadsWithItsAnimatedParts) {
    const std::string dir = std::string(LONGSHOT_ASSETS_DIR) + "/models/";
    struct Need { const char* model; std::vector<const char*> parts; };
    // An empty parts list asks only that the model loads and bears its file's name.
    const Need needs[] = {
        {"soldier", {"hips", "torso", "head", "upper_arm_l", "lower_arm_l", "upper_arm_r", "lower_arm_r", "upper_leg_l",
                     "lower_leg_l", "upper_leg_r", "lower_leg_r", "rifle"}},
        {"helicopter", {"rotor", "tail_rotor"}},
        {"drone", {"rotor_fl", "rotor_fr", "rotor_bl", "rotor_br"}},
        {"armoured_car", {"turret", "gun", "wheel_fl"}},
        {"bird", {"wing_l", "wing_r"}},
        {"fp_sniper_rifle", {"bolt", "scope"}},
        {"fp_auto_gun", {"magazine"}},
        {"fp_rocket_launcher", {"rocket"}},
        {"terrain", {"ground"}},
        {"building_house", {}}, {"building_tower", {}}, {"wall_concrete", {}}, {"wall_brick", {}},
        {"sandbags", {}}, {"crate", {}}, {"crate_stack", {}}, {"barrel", {}}, {"tree_pine", {}}, {"rock", {}},
    };
    for (const Need& n : needs) {
        std::string err;
        auto m = load_model_file(dir + n.model + ".json", &err);
        ASSERT_TRUE(m) << err;
        EXPECT_EQ(m->name, n.model);
        for (const char* p : n.parts) EXPECT_GE(m->part_index(p), 0) << n.model << " lacks " << p;
    }
    // And nothing in the folder is broken.
    for (const auto& f : std::filesystem::directory_iterator(dir)) {
        // The iterator filters nothing and does not enter subfolders, so each entry directly in
        // the folder has to load as a model, whatever its extension.
        std::string err;
        EXPECT_TRUE(load_model_file(f.path().string(), &err)) << err;
    }
}

TEST(Model, ANumberPastEveryDoubleIsOneError) {
    const std::string path = std::string(LONGSHOT_TEST_DATA_DIR) + "/platform/render/fixtures/huge_number_model.json";
    std::string err;
    // The overflow has to come back through err as a JSON error with the path in front; an
    // exception leaving load_model_file would fail the test.
    EXPECT_FALSE(load_model_file(path, &err));
    EXPECT_EQ(err.rfind(path + ": not valid JSON", 0), 0u) << err;
    EXPECT_NE(err.find("number overflow"), std::string::npos) << err;
}
