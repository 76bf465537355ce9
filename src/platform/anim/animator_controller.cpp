// Animator controller data and its JSON reader (format in animator_controller.h).
#include "platform/anim/animator_controller.h"

#include <filesystem>
#include <set>

#include "platform/anim/clip_json.h"
#include "platform/anim/json_node.h"
#include "platform/anim/rig.h"
#include "platform/log/log.h"

namespace engine::anim {

using detail::FieldError;
using detail::JsonNode;

// Turns controller JSON into read-only state-machine data in which names of parameters and states
// have become indices and clip names have become shared pointers. load_controller reads the file
// and passes its text and folder to parse_controller, which runs a one-shot ControllerReader over
// the parsed document. The reader takes parameters first, then clips, then layers, because states
// and conditions look up the earlier two by name. A bad field raises FieldError from deep inside
// the reader, and parse_controller turns it into the error text of the result. The finished
// definitions go to the constructor, which gives each clip track its part.
AnimatorController::AnimatorController(std::vector<ParameterDef> parameters, std::vector<LayerDef> layers)
    : parameters_(std::move(parameters)), layers_(std::move(layers)) {
    // One rig serves all layers, so the part numbers of every state refer to the same table.
    detail::Rig rig;
    for (LayerDef& layer : layers_) {
        for (StateDef& s : layer.states) {
            // A state without a clip gets an empty list, and whatever the caller had put in
            // track_parts is replaced.
            s.track_parts = s.clip ? rig.map(*s.clip) : std::vector<std::uint16_t>{};
        }
    }
    // Must follow the loop, since the rig gathers its parts from the map() calls.
    parts_ = rig.parts();
}

// Linear search by exact, case-sensitive name. The index follows declaration order and is the same
// one that Condition::parameter and StateDef::speed_parameter hold.
int AnimatorController::find_parameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::find_state(int layer, std::string_view name) const {
    // A layer number out of range answers -1 like an unknown name, so callers need not check it
    // before the vector is indexed.
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
    const auto& states = layers_[layer].states;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

namespace {

std::string_view type_name(ParameterType t) {
    switch (t) {
        case ParameterType::Bool: return "bool";
        case ParameterType::Float: return "float";
        case ParameterType::Int: return "int";
        case ParameterType::Trigger: return "trigger";
    }
    return "float";
}

// Reads one document and is then spent, because read() moves the parameters out. Lookups go
// against what has been read so far, so the order of steps in read() matters.
class ControllerReader {
public:
    ControllerReader(std::string base_dir, const ClipLibrary* clips) : base_dir_(std::move(base_dir)) {
        // The caller's clips go in before the file's own are read, so states can name either kind.
        // Null leaves just the file's own.
        if (clips) clips_.merge(*clips);
    }

    std::shared_ptr<const AnimatorController> read(const JsonNode& root) {
        root.expect_object({"parameters", "clips", "layers"});
        // Parameters and clips are optional, but they must be read before the layers: a condition,
        // speed parameter or clip name is resolved at once, and a name not yet read counts as
        // unknown.
        if (auto p = root.find("parameters")) read_parameters(*p);
        if (auto c = root.find("clips")) read_clips(*c);
        const JsonNode layers = root.at("layers");
        const std::size_t n = layers.expect_array();
        if (n == 0) layers.fail("needs at least one layer");
        std::vector<LayerDef> out;
        for (std::size_t i = 0; i < n; ++i) out.push_back(read_layer(layers.at(i), i));
        // The states hold shared pointers to their clips, so the clips outlive the reader and its
        // library.
        return std::make_shared<const AnimatorController>(std::move(params_), std::move(out));
    }

private:
    int parameter(const JsonNode& name_node) const {
        const std::string name = name_node.as_string();
        for (std::size_t i = 0; i < params_.size(); ++i) {
            if (params_[i].name == name) return static_cast<int>(i);
        }
        // fail() throws, which is why no return follows it here or in state_index().
        name_node.fail("unknown parameter '" + name + "'");
    }

    void read_parameters(const JsonNode& list) {
        const std::size_t n = list.expect_array();
        for (std::size_t i = 0; i < n; ++i) {
            const JsonNode p = list.at(i);
            p.expect_object({"name", "type", "default"});
            ParameterDef def;
            const JsonNode name = p.at("name");
            def.name = name.as_string();
            if (def.name.empty()) name.fail("must not be empty");
            // Lookups stop at the first match, so a second parameter of the same name could never
            // be reached.
            for (const auto& other : params_) {
                if (other.name == def.name) name.fail("parameter '" + def.name + "' is declared twice");
            }
            const JsonNode type = p.at("type");
            const std::string t = type.as_string();
            if (t == "bool") def.type = ParameterType::Bool;
            else if (t == "float") def.type = ParameterType::Float;
            else if (t == "int") def.type = ParameterType::Int;
            else if (t == "trigger") def.type = ParameterType::Trigger;
            else type.fail("expected bool, float, int or trigger");
            // Every default is stored as a float, whatever the type: true becomes 1.0 and the
            // whole number 3 becomes 3.0. The type has to be known by now, as it decides how the
            // JSON value is read. Without a default the value stays 0.
            if (auto d = p.find("default")) {
                switch (def.type) {
                    case ParameterType::Bool:
                    case ParameterType::Trigger: def.default_value = d->as_bool() ? 1.0f : 0.0f; break;
                    case ParameterType::Float: def.default_value = d->as_float(); break;
                    case ParameterType::Int: def.default_value = static_cast<float>(d->as_int()); break;
                }
            }
            params_.push_back(std::move(def));
        }
    }

    void read_clips(const JsonNode& list) {
        const std::size_t n = list.expect_array();
        for (std::size_t i = 0; i < n; ++i) {
            const JsonNode c = list.at(i);
            // A string names a clip file to load; anything else is read as an inline clip object.
            if (c.json().is_string()) {
                load_clip_file(c);
            } else {
                auto clip = detail::read_clip(c);
                clips_.add(std::move(clip));
            }
        }
    }

    void load_clip_file(const JsonNode& node) {
        const std::string rel = node.as_string();
        const std::filesystem::path p(rel);
        // The root name is tested separately because a Windows path such as "C:walk.json" is
        // relative and still names a drive. Any ".." part is refused, even in "a/../walk.json",
        // which would end up in the same folder.
        bool safe = !rel.empty() && p.is_relative() && !p.has_root_name();
        for (const auto& part : p) safe = safe && part != "..";
        if (!safe) node.fail("clip file '" + rel + "' must be a relative path inside the controller's folder");
        // With no base folder the path is used as written, so it resolves against the working
        // directory.
        const std::string path = base_dir_.empty() ? rel : (std::filesystem::path(base_dir_) / p).string();
        std::string error;
        auto text = detail::read_text_file(path, error);
        if (!text) node.fail(error);
        auto lib = parse_clips(*text, path);
        // Errors inside the clip file are reported at the controller's entry that named it.
        if (!lib) node.fail(lib.error);
        clips_.merge(*lib.value);
    }

    LayerDef read_layer(const JsonNode& node, std::size_t index) {
        node.expect_object({"name", "weight", "default_state", "states", "any_state"});
        LayerDef layer;
        // Fallback for a layer without a name: the third layer becomes "layer 2".
        layer.name = "layer " + std::to_string(index);
        if (auto n = node.find("name")) layer.name = n->as_string();
        if (auto w = node.find("weight")) {
            layer.weight = w->as_float();
            if (layer.weight < 0.0f || layer.weight > 1.0f) w->fail("must be between 0 and 1");
        }
        const JsonNode states = node.at("states");
        const std::size_t n = states.expect_array();
        if (n == 0) states.fail("needs at least one state");
        // Names first, so transitions may lead to states defined after them.
        for (std::size_t i = 0; i < n; ++i) {
            const JsonNode s = states.at(i);
            s.expect_object({"name", "tag", "clip", "speed", "speed_parameter", "transitions"});
            StateDef def;
            const JsonNode name = s.at("name");
            def.name = name.as_string();
            if (def.name.empty()) name.fail("must not be empty");
            for (const auto& other : layer.states) {
                if (other.name == def.name) name.fail("state '" + def.name + "' is defined twice");
            }
            layer.states.push_back(std::move(def));
        }
        // Second pass, once the list of states has stopped growing, so the reference to each state
        // stays valid while it is filled. Transitions read just the names of the other states,
        // which are all set.
        for (std::size_t i = 0; i < n; ++i) read_state(states.at(i), layer, layer.states[i]);
        // If absent, the index stays 0 and the first listed state is the default.
        if (auto d = node.find("default_state")) layer.default_state = state_index(*d, layer);
        if (auto a = node.find("any_state")) {
            const std::size_t k = a->expect_array();
            for (std::size_t i = 0; i < k; ++i) layer.any_state.push_back(read_transition(a->at(i), layer, true));
        }
        return layer;
    }

    // Searches the given layer alone, so a transition or default state cannot point into another
    // layer.
    int state_index(const JsonNode& name_node, const LayerDef& layer) const {
        const std::string name = name_node.as_string();
        for (std::size_t i = 0; i < layer.states.size(); ++i) {
            if (layer.states[i].name == name) return static_cast<int>(i);
        }
        name_node.fail("unknown state '" + name + "'");
    }

    // Fills in a state whose name the first pass has already set. Missing fields keep the StateDef
    // defaults, so a state without "clip" keeps a null clip and one without "speed_parameter"
    // keeps -1.
    void read_state(const JsonNode& node, const LayerDef& layer, StateDef& def) {
        if (auto t = node.find("tag")) def.tag = t->as_string();
        if (auto c = node.find("clip")) {
            const std::string name = c->as_string();
            def.clip = clips_.find(name);
            if (!def.clip) c->fail("unknown clip '" + name + "'");
        }
        if (auto s = node.find("speed")) def.speed = s->as_float();
        if (auto sp = node.find("speed_parameter")) {
            def.speed_parameter = parameter(*sp);
            if (params_[def.speed_parameter].type != ParameterType::Float) sp->fail("must name a float parameter");
        }
        if (auto t = node.find("transitions")) {
            const std::size_t k = t->expect_array();
            for (std::size_t i = 0; i < k; ++i) def.transitions.push_back(read_transition(t->at(i), layer, false));
        }
    }

    // Shared by state and any-state transitions; the flag decides whether "can_transition_to_self"
    // is among the expected keys.
    TransitionDef read_transition(const JsonNode& node, const LayerDef& layer, bool any_state) {
        if (any_state) {
            node.expect_object({"to", "conditions", "exit_time", "duration", "offset", "can_transition_to_self"});
        } else {
            node.expect_object({"to", "conditions", "exit_time", "duration", "offset"});
        }
        TransitionDef t;
        t.destination = state_index(node.at("to"), layer);
        if (auto c = node.find("conditions")) {
            const std::size_t k = c->expect_array();
            for (std::size_t i = 0; i < k; ++i) t.conditions.push_back(read_condition(c->at(i)));
        }
        if (auto e = node.find("exit_time")) {
            // There is no upper limit, so an exit time of 2.5 is accepted.
            t.exit_time = e->as_float();
            if (*t.exit_time < 0.0f) e->fail("must not be negative");
        }
        if (auto d = node.find("duration")) {
            t.duration = d->as_float();
            if (t.duration < 0.0f) d->fail("must not be negative");
        }
        if (auto o = node.find("offset")) {
            t.offset = o->as_float();
            if (t.offset < 0.0f) o->fail("must not be negative");
        }
        if (auto s = node.find("can_transition_to_self")) t.can_transition_to_self = s->as_bool();
        // Tests whether an exit time is present, not its value, so "exit_time": 0 is enough by
        // itself. With neither part there would be nothing to say when to leave the state.
        if (t.conditions.empty() && !t.exit_time) node.fail("a transition needs a condition or an exit time");
        return t;
    }

    // Turns one condition array into a parameter index, an operator and a threshold. The
    // parameter's type decides which operators are allowed and how the value is read.
    Condition read_condition(const JsonNode& node) {
        const std::size_t n = node.expect_array();
        if (n != 1 && n != 3) node.fail("expected [parameter, operator, value] or [trigger]");
        const JsonNode pn = node.at(std::size_t{0});
        Condition c;
        c.parameter = parameter(pn);
        const ParameterDef& p = params_[c.parameter];
        if (n == 1) {
            if (p.type != ParameterType::Trigger) node.fail("only a trigger may stand alone; give an operator and a value");
            // The threshold keeps its default 0, as a trigger has no value to compare with.
            c.op = ConditionOp::If;
            return c;
        }
        const JsonNode on = node.at(std::size_t{1});
        const JsonNode vn = node.at(std::size_t{2});
        const std::string op = on.as_string();
        const std::string wrong = "is not an operator for the " + std::string(type_name(p.type)) + " '" + p.name + "'";
        switch (p.type) {
            // No break is needed, because fail() throws before control could run on into the bool
            // case.
            case ParameterType::Trigger: node.fail("a trigger condition is just [\"" + p.name + "\"]");
            case ParameterType::Bool: {
                const bool v = vn.as_bool();
                // Operator and value fold into If or IfNot, leaving the threshold unused. For
                // example ["walking", "!=", false] has v false and gives If, the same as
                // ["walking", "==", true].
                if (op == "==") c.op = v ? ConditionOp::If : ConditionOp::IfNot;
                else if (op == "!=") c.op = v ? ConditionOp::IfNot : ConditionOp::If;
                else on.fail("'" + op + "' " + wrong);
                break;
            }
            case ParameterType::Float:
                c.threshold = vn.as_float();
                // Equality is not offered for floats, so "==" ends in the error below.
                if (op == ">") c.op = ConditionOp::Greater;
                else if (op == "<") c.op = ConditionOp::Less;
                else on.fail("'" + op + "' " + wrong);
                break;
            case ParameterType::Int:
                if (op == ">" || op == "<") {
                    // Ordering accepts a fraction even for an int: ["hits", ">", 2.5] holds from 3
                    // up. Equality below reads a whole number instead.
                    c.threshold = vn.as_float();
                    c.op = op == ">" ? ConditionOp::Greater : ConditionOp::Less;
                } else if (op == "==" || op == "!=") {
                    c.threshold = static_cast<float>(vn.as_int());
                    c.op = op == "==" ? ConditionOp::Equals : ConditionOp::NotEquals;
                } else {
                    on.fail("'" + op + "' " + wrong);
                }
                break;
        }
        return c;
    }

    std::string base_dir_;
    ClipLibrary clips_;
    std::vector<ParameterDef> params_;
};

}  // namespace

Loaded<AnimatorController> parse_controller(std::string_view json_text, std::string_view source,
                                            const std::string& base_dir, const ClipLibrary* clips) {
    Loaded<AnimatorController> out;
    try {
        const nlohmann::json doc = detail::parse_json(json_text);
        ControllerReader reader(base_dir, clips);
        out.value = reader.read(JsonNode(doc, ""));
    } catch (const FieldError& e) {
        out.error = detail::format_error(source, e);
    }
    return out;
}

Loaded<AnimatorController> load_controller(const std::string& path, const ClipLibrary* clips) {
    Loaded<AnimatorController> out;
    // A failed read leaves its message in out.error, which is then logged and returned like a
    // parse error.
    auto text = detail::read_text_file(path, out.error);
    if (text) {
        // The controller's own folder becomes the base for the clip files it names.
        const std::string dir = std::filesystem::path(path).parent_path().string();
        out = parse_controller(*text, path, dir, clips);
    }
    // The one place that logs, covering read and parse failures alike; direct callers of
    // parse_controller must report errors themselves.
    if (!out.ok()) log::error("anim: " + out.error);
    return out;
}

}  // namespace engine::anim
