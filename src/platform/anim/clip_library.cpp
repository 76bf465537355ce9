// The clip library and the clip JSON reader (format in clip_library.h).
#include "platform/anim/clip_library.h"

#include <set>

#include "platform/anim/clip_json.h"
#include "platform/log/log.h"

namespace engine::anim {

using detail::FieldError;
using detail::JsonNode;

// Turns clip JSON into Clip objects and keeps them by name. load_clips reads the text and hands it
// to parse_clips, which runs read_clip on the root object or on each entry of its "clips" list. A
// bad field surfaces as a FieldError that parse_clips turns into an error string, so its callers
// test the result instead of catching. Rotation keys given in degrees pass through euler_degrees
// as they are read, so a finished track holds quaternions only. ClipLibrary's map and its order
// list are both written by add alone, which keeps them in step.
glm::quat euler_degrees(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts first on a vector, so this product turns about Z, then X, then Y.
    // Swapping factors would change every pose authored in degrees on more than one axis.
    return qy * qx * qz;
}

// A null clip is ignored. Replacing a clip keeps its old place in the order: adding a, b and then
// a again still lists a, b.
void ClipLibrary::add(std::shared_ptr<const Clip> clip) {
    if (!clip) return;
    auto [it, inserted] = clips_.insert_or_assign(clip->name(), clip);
    if (inserted) order_.push_back(it->first);
}

// Walks the other library in its own order, so names new to this one are appended in that order.
void ClipLibrary::merge(const ClipLibrary& other) {
    for (const auto& n : other.names()) add(other.find(n));
}

std::shared_ptr<const Clip> ClipLibrary::find(std::string_view name) const {
    auto it = clips_.find(std::string(name));
    return it == clips_.end() ? nullptr : it->second;
}

namespace detail {

namespace {

// Reads [time, v0, v1, ...] with `n` values after the time.
void read_key(const JsonNode& key, std::size_t n, const char* shape, float& time, float* values) {
    // The count includes the time, so a position key (n = 3) must have exactly four elements.
    if (!key.json().is_array() || key.json().size() != n + 1) key.fail(std::string("expected ") + shape);
    time = key.at(std::size_t{0}).as_float();
    for (std::size_t i = 0; i < n; ++i) values[i] = key.at(i + 1).as_float();
}

// The first key has no predecessor, so only its sign is checked. Equal times fail as well: 0, 0.5,
// 0.5 is rejected at the third key, so no segment between two keys has zero duration.
void check_time(const JsonNode& key, float time, float previous, std::size_t index) {
    if (time < 0.0f) key.fail("key time must not be negative");
    if (index > 0 && time <= previous) key.fail("key times must increase");
}

}  // namespace

// Stops at the first bad field by throwing, so a half-read clip is never returned. The length is
// settled last because its default and its check both need the times of all keys.
std::shared_ptr<const Clip> read_clip(const JsonNode& node) {
    node.expect_object({"name", "length", "wrap", "tracks"});
    const JsonNode name_node = node.at("name");
    std::string name = name_node.as_string();
    if (name.empty()) name_node.fail("must not be empty");

    WrapMode wrap = WrapMode::Once;
    if (auto w = node.find("wrap")) {
        auto m = wrap_mode_from_name(w->as_string());
        if (!m) w->fail("expected once, clamp, loop, ping_pong or clamp_forever");
        wrap = *m;
    }

    std::vector<Track> tracks;
    std::set<std::string> parts;
    float last_key = 0.0f;
    std::vector<std::pair<JsonNode, float>> key_times;  // for the length check below
    if (auto t = node.find("tracks")) {
        const std::size_t n = t->expect_array();
        for (std::size_t i = 0; i < n; ++i) {
            const JsonNode tn = t->at(i);
            tn.expect_object({"part", "position", "rotation", "quaternion"});
            Track track;
            const JsonNode part = tn.at("part");
            track.part = part.as_string();
            // The failure is raised on the part node, so the message points at the second use, for
            // example tracks[1].part.
            if (!parts.insert(track.part).second) part.fail("part '" + track.part + "' has two tracks");
            if (auto p = tn.find("position")) {
                const std::size_t k = p->expect_array();
                for (std::size_t j = 0; j < k; ++j) {
                    const JsonNode kn = p->at(j);
                    PositionKey key;
                    read_key(kn, 3, "[time, x, y, z]", key.time, &key.value.x);
                    check_time(kn, key.time, j ? track.position.back().time : 0.0f, j);
                    track.position.push_back(key);
                    key_times.emplace_back(kn, key.time);
                }
            }
            auto euler = tn.find("rotation");
            auto quat = tn.find("quaternion");
            // Both forms fill track.rotation, and each loop compares a key with the last one
            // stored there, so only one of them may run.
            if (euler && quat) quat->fail("give either rotation or quaternion keys, not both");
            if (euler) {
                const std::size_t k = euler->expect_array();
                for (std::size_t j = 0; j < k; ++j) {
                    const JsonNode kn = euler->at(j);
                    RotationKey key;
                    glm::vec3 deg;
                    read_key(kn, 3, "[time, x, y, z] (degrees)", key.time, &deg.x);
                    check_time(kn, key.time, j ? track.rotation.back().time : 0.0f, j);
                    key.value = euler_degrees(deg);
                    track.rotation.push_back(key);
                    key_times.emplace_back(kn, key.time);
                }
            }
            if (quat) {
                const std::size_t k = quat->expect_array();
                for (std::size_t j = 0; j < k; ++j) {
                    const JsonNode kn = quat->at(j);
                    RotationKey key;
                    float v[4];
                    read_key(kn, 4, "[time, x, y, z, w]", key.time, v);
                    check_time(kn, key.time, j ? track.rotation.back().time : 0.0f, j);
                    // The file puts w last, while glm's constructor takes it first.
                    key.value = glm::quat(v[3], v[0], v[1], v[2]);
                    const float len2 = glm::dot(key.value, key.value);
                    // This is the squared length, so the limit is a length of about 1e-6. Unit
                    // length is not required here: [0, 0, 0, 0, 2] passes and is stored as given.
                    if (!(len2 > 1e-12f)) kn.fail("quaternion must not be zero");
                    track.rotation.push_back(key);
                    key_times.emplace_back(kn, key.time);
                }
            }
            // Times increase within a channel, so its last key is its latest.
            if (!track.position.empty()) last_key = std::max(last_key, track.position.back().time);
            if (!track.rotation.empty()) last_key = std::max(last_key, track.rotation.back().time);
            tracks.push_back(std::move(track));
        }
    }

    float length = last_key;
    if (auto l = node.find("length")) {
        length = l->as_float();
        if (!(length > 0.0f)) l->fail("must be greater than 0");
        for (const auto& [kn, time] : key_times) {
            // The small margin forgives rounding in a key placed right at the end. Only an
            // explicit length needs this check, since the default is itself the latest key time.
            if (time > length + 1e-6f) kn.fail("key time is past the clip's length");
        }
    } else if (!(length > 0.0f)) {
        // A clip whose only keys lie at time 0 lands here. The length must be positive because
        // ClipPlayer::normalized_time divides by it.
        node.fail("needs a length, or keys after time 0");
    }
    return std::make_shared<const Clip>(std::move(name), length, wrap, std::move(tracks));
}

}  // namespace detail

Loaded<ClipLibrary> parse_clips(std::string_view json_text, std::string_view source) {
    Loaded<ClipLibrary> out;
    try {
        const nlohmann::json doc = detail::parse_json(json_text);
        const JsonNode root(doc, "");
        auto lib = std::make_shared<ClipLibrary>();
        // The presence of "clips" picks the form. Anything else, even a top-level array, goes to
        // read_clip, which reports what is wrong with it.
        if (root.json().is_object() && root.json().contains("clips")) {
            root.expect_object({"clips"});
            const JsonNode list = root.at("clips");
            const std::size_t n = list.expect_array();
            for (std::size_t i = 0; i < n; ++i) {
                const JsonNode cn = list.at(i);
                auto clip = detail::read_clip(cn);
                // Must come before add, which would silently replace the earlier clip.
                if (lib->find(clip->name())) cn.at("name").fail("clip '" + clip->name() + "' is defined twice");
                lib->add(std::move(clip));
            }
        } else {
            lib->add(detail::read_clip(root));
        }
        // Set only after every clip has been read, so one bad clip rejects the whole text.
        out.value = std::move(lib);
    } catch (const FieldError& e) {
        out.error = detail::format_error(source, e);
    }
    return out;
}

// Logs in one place for both kinds of failure, an unreadable file and bad JSON; parse_clips itself
// does not log.
Loaded<ClipLibrary> load_clips(const std::string& path) {
    Loaded<ClipLibrary> out;
    auto text = detail::read_text_file(path, out.error);
    if (text) out = parse_clips(*text, path);
    if (!out.ok()) log::error("anim: " + out.error);
    return out;
}

}  // namespace engine::anim
