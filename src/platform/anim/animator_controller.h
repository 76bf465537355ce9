// Animator controllers: the state machines that animators run, shared read-only by
// every animator of a model. Loaded from JSON:
//
//   { "parameters": [ {"name": "crouch", "type": "bool", "default": false},
//                     {"name": "mover_speed", "type": "float", "default": 0.1},
//                     {"name": "hits", "type": "int"}, {"name": "die", "type": "trigger"} ],
//     "clips": [ "soldier_clips.json", { inline clip object, see clip_library.h } ],
//     "layers": [
//       { "name": "base", "weight": 1, "default_state": "idle",
//         "states": [
//           { "name": "idle", "tag": "idle_tag", "clip": "idle", "speed": 1,
//             "speed_parameter": "mover_speed",           // optional float multiplier
//             "transitions": [
//               { "to": "walk",
//                 "conditions": [["walking", "==", true], ["mover_speed", ">", 0.15]],
//                 "exit_time": 0.9,     // optional: normalised time of this state to leave at
//                 "duration": 0.25,     // cross-fade seconds (default 0)
//                 "offset": 0 } ] } ],  // normalised time the destination starts at
//         "any_state": [ { "to": "dead", "conditions": [["die"]], "can_transition_to_self": false } ] } ] }
//
// Conditions: [bool, "==" | "!=", true|false], [float or int, ">" | "<", number],
// [int, "==" | "!=", whole number], [trigger]. All conditions of a transition must hold;
// a transition needs at least one condition or an exit time. Clip files are named
// relative to the controller file and may not leave its folder. Layer 0 is the base;
// later layers override the parts they animate, by their weight.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/clip.h"
#include "platform/anim/clip_library.h"
#include "platform/anim/loaded.h"

namespace engine::anim {

enum class ParameterType { Bool, Float, Int, Trigger };

struct ParameterDef {
    std::string name;
    ParameterType type = ParameterType::Float;
    float default_value = 0.0f;  ///< bools and triggers: 0 or 1
};

enum class ConditionOp { If, IfNot, Greater, Less, Equals, NotEquals };

struct Condition {
    int parameter = 0;  ///< index into the controller's parameters
    ConditionOp op = ConditionOp::If;
    float threshold = 0.0f;
};

struct TransitionDef {
    int destination = 0;  ///< state index in the same layer
    std::vector<Condition> conditions;
    std::optional<float> exit_time;  ///< normalised time of the source state
    float duration = 0.0f;           ///< cross-fade, seconds
    float offset = 0.0f;             ///< normalised start time of the destination
    bool can_transition_to_self = false;  ///< any-state transitions only
};

struct StateDef {
    std::string name;
    std::string tag;
    std::shared_ptr<const Clip> clip;  ///< null: an empty state (1 s long, poses nothing)
    float speed = 1.0f;
    int speed_parameter = -1;          ///< float parameter multiplying the speed, or -1
    std::vector<TransitionDef> transitions;
    std::vector<std::uint16_t> track_parts;  ///< filled by the controller: part per clip track
};

struct LayerDef {
    std::string name;
    float weight = 1.0f;
    int default_state = 0;
    std::vector<StateDef> states;
    std::vector<TransitionDef> any_state;
};

class AnimatorController {
public:
    /// Takes the definitions (already checked by the loader) and builds the part table.
    AnimatorController(std::vector<ParameterDef> parameters, std::vector<LayerDef> layers);

    const std::vector<ParameterDef>& parameters() const { return parameters_; }
    const std::vector<LayerDef>& layers() const { return layers_; }
    /// Every part path any state's clip animates.
    const std::vector<std::string>& parts() const { return parts_; }
    /// Index of the parameter, or -1.
    int find_parameter(std::string_view name) const;
    /// Index of the state in `layer`, or -1.
    int find_state(int layer, std::string_view name) const;

private:
    std::vector<ParameterDef> parameters_;
    std::vector<LayerDef> layers_;
    std::vector<std::string> parts_;
};

/// Parses controller JSON. `source` names the text in errors; clip files are resolved
/// against `base_dir`; `clips` supplies clips the file names but does not define.
Loaded<AnimatorController> parse_controller(std::string_view json_text, std::string_view source,
                                            const std::string& base_dir = {},
                                            const ClipLibrary* clips = nullptr);
/// Reads and parses a controller file. Errors are also written to the log.
Loaded<AnimatorController> load_controller(const std::string& path, const ClipLibrary* clips = nullptr);

}  // namespace engine::anim
