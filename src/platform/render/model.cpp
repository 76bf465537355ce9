// Model files: parsing with strict checks (unknown fields, wrong types, dangling
// parents and materials are errors) and the part hierarchy's pose maths.
#include "platform/render/model.h"

#include <nlohmann/json.hpp>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <fstream>
#include <set>
#include <sstream>

namespace engine::render {

// Turns JSON text into a ModelDef and computes the matrices that place its parts. load_model_file
// reads a file and hands its text to parse_model, which reads the materials before the parts,
// because each part resolves its material and parent names to indices as it is read. A helper that
// meets a bad value throws BadModel with the place and the problem, and parse_model turns that
// into the error text. A parent has to come earlier in the list than its children, and
// pivot_matrices relies on that order to compose the hierarchy in one pass.
int ModelDef::part_index(std::string_view part) const {
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i].name == part) return static_cast<int>(i);
    return -1;
}

// Parts store the index found here, so reordering the materials after parsing would give parts the
// wrong ones.
int ModelDef::material_index(std::string_view material) const {
    for (size_t i = 0; i < materials.size(); ++i)
        if (materials[i].name == material) return static_cast<int>(i);
    return -1;
}

// Applied to a vector, the product turns it about Z first, then X, then Y. Swapping the factors
// would change the pose of parts that turn about more than one axis.
glm::quat euler_degrees(glm::vec3 d) {
    const glm::vec3 r = glm::radians(d);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// Returns one matrix per part, from the part's pivot space to model space, without mesh_offset.
// The pose is matched to parts by index: a shorter pose leaves the remaining parts at rest, and
// surplus entries are ignored.
std::vector<glm::mat4> ModelDef::pivot_matrices(std::span<const PartPose> pose) const {
    std::vector<glm::mat4> out(parts.size(), glm::mat4(1.0f));
    for (size_t i = 0; i < parts.size(); ++i) {
        const PartDef& p = parts[i];
        glm::vec3 offset = p.offset;
        glm::quat rot = euler_degrees(p.rotation);
        if (i < pose.size()) {
            // The pose's translation adds to the offset, so it moves along the parent's axes and
            // not the part's own turned ones.
            offset += pose[i].translation;
            // With the pose on the right, its rotation acts before the rest rotation, about the
            // part's own axes.
            rot = rot * pose[i].rotation;
        }
        const glm::mat4 local = glm::translate(glm::mat4(1.0f), offset) * glm::mat4_cast(rot);
        // The parent's matrix is already final because parents have lower indices. With a later
        // parent this would read the identity the vector was filled with.
        out[i] = p.parent >= 0 ? out[static_cast<size_t>(p.parent)] * local : local;
    }
    return out;
}

std::vector<glm::mat4> ModelDef::mesh_matrices(std::span<const PartPose> pose) const {
    std::vector<glm::mat4> m = pivot_matrices(pose);
    // The shift is applied on the right, so it follows the part's own rotation. All pivots are
    // finished by now, so children do not inherit their parent's mesh offset.
    for (size_t i = 0; i < parts.size(); ++i) m[i] = glm::translate(m[i], parts[i].mesh_offset);
    return m;
}

namespace {

using nlohmann::json;

// Thrown only inside this file and turned into the error line.
struct BadModel {
    // Path to the value in the document, such as parts[2] ("arm").size.
    std::string where;
    std::string what;
};

glm::vec3 read_vec3(const json& j, const std::string& where) {
    if (!j.is_array() || j.size() != 3)
        throw BadModel{where, "expected an array of 3 numbers"};
    glm::vec3 v;
    for (int i = 0; i < 3; ++i) {
        if (!j[i].is_number()) throw BadModel{where, "expected an array of 3 numbers"};
        v[i] = j[i].get<float>();
    }
    return v;
}

// Returns -1 for a character that is not a hex digit, which read_colour checks before combining
// two digits.
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Accepts a hex string or an array. Alpha stays 1 unless the input gives a fourth component, and
// array values outside 0..1 are rejected, not clamped.
glm::vec4 read_colour(const json& j, const std::string& where) {
    const char* msg = "expected a colour: [r, g, b], [r, g, b, a] in 0..1, or \"#rrggbb\"";
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') throw BadModel{where, msg};
        glm::vec4 c(1.0f);
        // Takes one pair of digits per round: "#ff8000" runs k = 0 to 2 and gives 1.0, 128 / 255
        // (about 0.5) and 0. A string of nine characters adds a fourth round, for alpha.
        for (size_t k = 0; k * 2 + 1 < s.size(); ++k) {
            const int hi = hex_digit(s[1 + k * 2]), lo = hex_digit(s[2 + k * 2]);
            if (hi < 0 || lo < 0) throw BadModel{where, msg};
            c[static_cast<int>(k)] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return c;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) throw BadModel{where, msg};
    glm::vec4 c(1.0f);
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) throw BadModel{where, msg};
        const float f = j[i].get<float>();
        if (f < 0.0f || f > 1.0f) throw BadModel{where, msg};
        c[static_cast<int>(i)] = f;
    }
    return c;
}

std::string read_string(const json& j, const std::string& where) {
    if (!j.is_string()) throw BadModel{where, "expected a string"};
    return j.get<std::string>();
}

float read_number(const json& j, const std::string& where) {
    if (!j.is_number()) throw BadModel{where, "expected a number"};
    return j.get<float>();
}

bool read_bool(const json& j, const std::string& where) {
    if (!j.is_boolean()) throw BadModel{where, "expected true or false"};
    return j.get<bool>();
}

// Rejecting unknown keys makes a misspelt optional field an error instead of a silently used
// default. A new field must be added to the caller's list as well as read.
void check_fields(const json& obj, const std::string& where, std::initializer_list<const char*> known) {
    for (const auto& [key, value] : obj.items()) {
        bool ok = false;
        for (const char* k : known) ok = ok || key == k;
        if (!ok) throw BadModel{where, "unknown field \"" + key + "\""};
    }
}

// Fields left out keep the defaults of MaterialDef. Each is tested with contains() first, because
// operator[] on a const json object must not be given a missing key.
MaterialDef read_material(const std::string& name, const json& j, const std::string& where) {
    if (!j.is_object()) throw BadModel{where, "expected an object"};
    check_fields(j, where, {"colour", "texture", "tint", "uv_scale", "unlit"});
    MaterialDef m;
    m.name = name;
    if (j.contains("colour")) m.colour = read_colour(j["colour"], where + ".colour");
    if (j.contains("texture")) m.texture = read_string(j["texture"], where + ".texture");
    if (j.contains("tint")) m.tint = read_colour(j["tint"], where + ".tint");
    if (j.contains("uv_scale")) {
        m.uv_scale = read_number(j["uv_scale"], where + ".uv_scale");
        if (m.uv_scale <= 0.0f) throw BadModel{where + ".uv_scale", "must be above 0"};
    }
    if (j.contains("unlit")) m.unlit = read_bool(j["unlit"], where + ".unlit");
    return m;
}

// The model passed in holds all the materials but only the parts before this one, which is what
// the duplicate and parent checks work against.
PartDef read_part(const json& j, const std::string& where, const ModelDef& model) {
    if (!j.is_object()) throw BadModel{where, "expected an object"};
    check_fields(j, where, {"name", "shape", "size", "offset", "rotation", "mesh_offset", "material", "parent",
                            "segments", "uv", "cast_shadows", "seed", "feature_size", "flat_radius"});
    for (const char* required : {"name", "shape", "size", "material"})
        if (!j.contains(required)) throw BadModel{where, std::string("missing field \"") + required + "\""};
    PartDef p;
    p.name = read_string(j["name"], where + ".name");
    // From here on errors quote the part's name too, which is easier to find in a long list than
    // its index.
    const std::string w = where + " (\"" + p.name + "\")";
    if (p.name.empty()) throw BadModel{where + ".name", "must not be empty"};
    if (model.part_index(p.name) >= 0) throw BadModel{w + ".name", "duplicate part name"};
    const std::string shape = read_string(j["shape"], w + ".shape");
    const auto s = shape_from_name(shape);
    if (!s)
        throw BadModel{w + ".shape", "unknown shape \"" + shape + "\" (box, sphere, cylinder, capsule, cone, plane, terrain)"};
    p.primitive.shape = *s;
    p.primitive.size = read_vec3(j["size"], w + ".size");
    if (p.primitive.size.x <= 0.0f || p.primitive.size.y <= 0.0f || p.primitive.size.z <= 0.0f)
        throw BadModel{w + ".size", "every size must be above 0"};
    if (j.contains("offset")) p.offset = read_vec3(j["offset"], w + ".offset");
    if (j.contains("rotation")) p.rotation = read_vec3(j["rotation"], w + ".rotation");
    if (j.contains("mesh_offset")) p.mesh_offset = read_vec3(j["mesh_offset"], w + ".mesh_offset");
    const std::string mat = read_string(j["material"], w + ".material");
    p.material = model.material_index(mat);
    if (p.material < 0) throw BadModel{w + ".material", "unknown material \"" + mat + "\""};
    // An explicit null counts the same as leaving the field out.
    if (j.contains("parent") && !j["parent"].is_null()) {
        const std::string parent = read_string(j["parent"], w + ".parent");
        // Only earlier parts can be found, so a part naming itself or a later one is rejected.
        // That also rules out cycles.
        p.parent = model.part_index(parent);
        if (p.parent < 0) throw BadModel{w + ".parent", "no earlier part named \"" + parent + "\""};
    }
    const bool terrain = p.primitive.shape == Shape::Terrain;
    if (j.contains("segments")) {
        if (!j["segments"].is_number_integer()) throw BadModel{w + ".segments", "expected a whole number"};
        const int seg = j["segments"].get<int>();
        // The limits depend on the shape, which is why it is read first: 1 to 512 for terrain, 3
        // to 64 for the others.
        const int lo = terrain ? 1 : 3, hi = terrain ? 512 : 64;
        if (seg < lo || seg > hi)
            throw BadModel{w + ".segments", "must be " + std::to_string(lo) + " to " + std::to_string(hi)};
        p.primitive.segments = seg;
    }
    for (const char* field : {"seed", "feature_size", "flat_radius"})
        if (j.contains(field) && !terrain) throw BadModel{w + "." + field, "only a terrain part has this field"};
    if (j.contains("seed")) {
        // The parser stores whole numbers without a minus sign as unsigned, so -1 and 2.0 both
        // fail here.
        if (!j["seed"].is_number_unsigned()) throw BadModel{w + ".seed", "expected a whole number 0 or above"};
        p.primitive.seed = j["seed"].get<uint32_t>();
    }
    if (j.contains("feature_size")) {
        p.primitive.feature_size = read_number(j["feature_size"], w + ".feature_size");
        if (p.primitive.feature_size <= 0.0f) throw BadModel{w + ".feature_size", "must be above 0"};
    }
    if (j.contains("flat_radius")) p.primitive.flat_radius = read_number(j["flat_radius"], w + ".flat_radius");
    if (j.contains("uv")) {
        const std::string uv = read_string(j["uv"], w + ".uv");
        if (uv == "metres") p.primitive.uv = UvMode::Metres;
        else if (uv == "face") p.primitive.uv = UvMode::PerFace;
        else throw BadModel{w + ".uv", "expected \"metres\" or \"face\""};
    }
    if (j.contains("cast_shadows")) p.cast_shadows = read_bool(j["cast_shadows"], w + ".cast_shadows");
    return p;
}

}  // namespace

// Reports failure through the return value: both kinds of exception are caught here. A null error
// pointer just drops the message.
std::optional<ModelDef> parse_model(std::string_view json_text, const std::string& source, std::string* error) {
    auto fail = [&](const std::string& text) {
        if (error) *error = source + ": " + text;
        return std::nullopt;
    };
    json root;
    try {
        root = json::parse(json_text.begin(), json_text.end());
    } catch (const json::exception& e) {
        // parse_error, or out_of_range for a number no double holds (1e999).
        return fail(std::string("not valid JSON (") + e.what() + ")");
    }
    try {
        if (!root.is_object()) throw BadModel{"top level", "expected an object"};
        check_fields(root, "top level", {"name", "materials", "parts"});
        ModelDef model;
        if (root.contains("name")) model.name = read_string(root["name"], "name");
        if (!root.contains("materials") || !root["materials"].is_object() || root["materials"].empty())
            throw BadModel{"materials", "expected an object with at least one material"};
        // nlohmann::json keeps object keys sorted, so material indices follow the order of the
        // names, not their order in the file.
        for (const auto& [name, value] : root["materials"].items())
            model.materials.push_back(read_material(name, value, "materials." + name));
        if (!root.contains("parts") || !root["parts"].is_array() || root["parts"].empty())
            throw BadModel{"parts", "expected an array with at least one part"};
        for (size_t i = 0; i < root["parts"].size(); ++i)
            model.parts.push_back(read_part(root["parts"][i], "parts[" + std::to_string(i) + "]", model));
        return model;
    } catch (const BadModel& bad) {
        return fail(bad.where + ": " + bad.what);
    } catch (const json::exception& e) {
        return fail(e.what());
    }
}

// The path doubles as the source name, so parse errors start with it. An empty file reads as empty
// text, which the parser rejects.
std::optional<ModelDef> load_model_file(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = path + ": cannot open file";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto model = parse_model(text.str(), path, error);
    if (model && model->name.empty()) {
        const auto slash = path.find_last_of('/');
        std::string base = path.substr(slash == std::string::npos ? 0 : slash + 1);
        // Cuts at the first dot, not the last: "models/crate.low.json" gives "crate".
        model->name = base.substr(0, base.find('.'));
    }
    return model;
}

}  // namespace engine::render
