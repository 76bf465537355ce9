#include "platform/console/console.h"

#include <cmath>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/log/log.h"
#include "platform/scene/loader.h"
#include "platform/store/settings_store.h"

namespace engine {
namespace {

// One meaning of white space for trimming and splitting alike: a line of only
// a form feed or a vertical tab must be blank to both, never empty to one.
constexpr std::string_view kSpace = " \t\r\n\f\v";

bool is_space(char c) { return kSpace.find(c) != std::string_view::npos; }

std::vector<std::string> split_words(std::string_view s) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && is_space(s[i])) ++i;
        size_t start = i;
        while (i < s.size() && !is_space(s[i])) ++i;
        if (i > start) out.emplace_back(s.substr(start, i - start));
    }
    return out;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
    return s;
}

/// The text after the first `n` words.
std::string_view after_words(std::string_view s, int n) {
    s = trim(s);
    for (int i = 0; i < n; ++i) {
        size_t sp = s.find_first_of(kSpace);
        if (sp == std::string_view::npos) return {};
        s = trim(s.substr(sp));
    }
    return s;
}

bool parse_int(std::string_view s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool parse_float(std::string_view s, float& out) {
    std::string tmp(s);
    char* end = nullptr;
    out = std::strtof(tmp.c_str(), &end);
    return !tmp.empty() && end == tmp.c_str() + tmp.size();
}

bool parse_vec(std::string_view s, glm::vec3& out) {
    std::string tmp(s);
    for (char& c : tmp)
        if (c == ',') c = ' ';
    std::istringstream in(tmp);
    return bool(in >> out.x >> out.y >> out.z) && (in >> std::ws).eof();
}

// Deliveries of the traced messages since their `trace`, by message index.
std::unordered_map<uint32_t, long>& traced_counts() {
    static std::unordered_map<uint32_t, long> counts;
    return counts;
}

void count_delivery(MessageId message, int receivers) {
    auto& counts = traced_counts();
    // One delivery per send that some component answered, however many did.
    if (receivers == 0) return;
    if (auto it = counts.find(message.index()); it != counts.end()) ++it->second;
}

std::string store_value_text(const store::Value& v) {
    if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) return format_float(*f);
    return std::get<std::string>(v);
}

}  // namespace

Console::Console(Engine& engine, store::SettingsStore* store, Output output)
    : engine_(engine), store_(store), output_(std::move(output)) {
    sink_ = log::add_sink([this](log::Level level, std::string_view text) {
        print(std::string(log::level_name(level)) + ": " + std::string(text));
    });
    add_builtin_commands();
}

Console::~Console() { log::remove_sink(sink_); }

void Console::print(const std::string& line) {
    if (output_) output_(line);
}

void Console::result(const Value& value) { result_text(value.to_string()); }

void Console::result_text(const std::string& text) {
    last_result_ = text;
    has_result_ = true;
    print("= " + text);
}

bool Console::fail(const std::string& reason) {
    ++failures_;
    print("! " + reason);
    return false;
}

void Console::add_command(std::string name, std::string usage, Handler handler) {
    commands_[std::move(name)] = Command{std::move(usage), std::move(handler)};
}

void Console::step(int frames) {
    for (int i = 0; i < frames && !engine_.quit_requested(); ++i) {
        if (frame_runner_) frame_runner_();
        else engine_.step_frame(1.0f / 60.0f);
    }
}

GameObject* Console::resolve_target(std::string_view target) {
    if (target.empty()) return nullptr;
    if (target[0] == '/') return engine_.find(target);
    if (target[0] == '@') {
        const TypeInfo* t = Registry::instance().find(target.substr(1));
        if (!t) return nullptr;
        auto comps = engine_.find_components(*t);
        return comps.empty() ? nullptr : &comps.front()->game_object();
    }
    return engine_.find_with_tag(target);
}

bool Console::parse_arg(std::string_view text, Value& out) {
    auto prefixed = [&](std::string_view p) {
        if (text.substr(0, p.size()) != p) return false;
        text.remove_prefix(p.size());
        return true;
    };
    int i;
    float f;
    glm::vec3 v;
    if (prefixed("int:")) {
        if (!parse_int(text, i)) return false;
        out = i;
    } else if (prefixed("float:")) {
        if (!parse_float(text, f)) return false;
        out = f;
    } else if (prefixed("bool:")) {
        if (text != "true" && text != "false") return false;
        out = text == "true";
    } else if (prefixed("str:")) {
        out = std::string(text);
    } else if (prefixed("vec:")) {
        if (!parse_vec(text, v)) return false;
        out = v;
    } else if (prefixed("obj:")) {
        GameObject* o = resolve_target(text);
        if (!o) return false;
        out = o;
    } else if (parse_int(text, i)) {
        out = i;
    } else if (parse_float(text, f)) {
        out = f;
    } else if (text == "true" || text == "false") {
        out = text == "true";
    } else {
        out = std::string(text);
    }
    return true;
}

void Console::run_line(std::string_view raw) {
    std::string_view line = trim(raw);
    if (line.empty() || line[0] == '#') return;
    print("> " + std::string(line));
    auto words = split_words(line);
    if (words.empty()) return;
    auto it = commands_.find(words[0]);
    if (it == commands_.end()) {
        fail("unknown command " + words[0]);
        return;
    }
    std::vector<std::string> args(words.begin() + 1, words.end());
    it->second.handler(*this, args, after_words(line, 1));
}

bool Console::run_file(const std::string& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) return fail("cannot read " + path + ": no such file");
    if (std::filesystem::is_directory(status)) return fail("cannot read " + path + ": it is a directory");
    if (!std::filesystem::is_regular_file(status)) return fail("cannot read " + path + ": not a regular file");
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec && size > kMaxScriptBytes)
        return fail("cannot read " + path + ": larger than " + std::to_string(kMaxScriptBytes) + " bytes");
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot read " + path);
    int before = failures_;
    // The file may grow while it is read: the caps hold for what is read, not the size first seen.
    size_t total = 0;
    int number = 0;
    std::string line;
    while (!engine_.quit_requested()) {
        line.clear();
        bool ended = false;
        for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
            if (c == '\n') {
                ended = true;
                break;
            }
            if (line.size() >= kMaxLineBytes) {
                ++number;
                return fail(path + ":" + std::to_string(number) + ": line longer than " +
                            std::to_string(kMaxLineBytes) + " bytes");
            }
            line.push_back(char(c));
        }
        if (!ended && line.empty()) break;
        ++number;
        total += line.size() + 1;
        if (total > kMaxScriptBytes + 1)
            return fail("cannot read " + path + ": larger than " + std::to_string(kMaxScriptBytes) + " bytes");
        run_line(line);
        if (!ended) break;
    }
    if (in.bad()) return fail("cannot read " + path + ": read error");
    return failures_ == before;
}

void Console::add_builtin_commands() {
    auto need = [](Console& c, const std::vector<std::string>& a, size_t n, const std::string& usage) {
        if (a.size() < n) return c.fail("usage: " + usage);
        return true;
    };

    add_command("echo", "echo TEXT", [](Console& c, auto&, std::string_view rest) {
        c.print(std::string(rest));
        return true;
    });

    add_command("load", "load NAME", [need](Console& c, auto& a, auto) {
        if (!need(c, a, 1, "load NAME")) return false;
        int errors_before = c.failures();
        if (!c.engine().load_scene(a[0])) return c.fail("cannot load scene " + a[0]);
        c.step(1);
        return c.failures() == errors_before;
    });

    add_command("scene", "scene", [](Console& c, auto&, auto) {
        c.result(Value(c.engine().active_scene()));
        return true;
    });

    // Counting the deliveries of a message (to any receiver), for scenarios
    // that check a button or a component sent what it should.
    add_command("trace", "trace NAME", [need](Console& c, auto& a, auto) {
        if (!need(c, a, 1, "trace NAME")) return false;
        GameObject::set_delivery_observer(&count_delivery);
        traced_counts()[MessageId(a[0]).index()] = 0;
        return true;
    });
    add_command("traced", "traced NAME", [need](Console& c, auto& a, auto) {
        if (!need(c, a, 1, "traced NAME")) return false;
        auto it = traced_counts().find(MessageId(a[0]).index());
        if (it == traced_counts().end()) return c.fail("traced: " + a[0] + " is not traced (trace " + a[0] + ")");
        c.result(Value(int(it->second)));
        return true;
    });

    add_command("step", "step [N]", [](Console& c, auto& a, auto) {
        int n = 1;
        if (!a.empty() && (!parse_int(a[0], n) || n < 0)) return c.fail("step: not a frame count: " + a[0]);
        c.step(n);
        return true;
    });

    add_command("wait", "wait SECONDS", [need](Console& c, auto& a, auto) {
        float s;
        if (!need(c, a, 1, "wait SECONDS")) return false;
        if (!parse_float(a[0], s) || s < 0) return c.fail("wait: not a number of seconds: " + a[0]);
        double until = c.engine().time().real_time + double(s) - 1e-9;
        while (c.engine().time().real_time < until && !c.engine().quit_requested()) c.step(1);
        return true;
    });

    add_command("timescale", "timescale [X]", [](Console& c, auto& a, auto) {
        if (!a.empty()) {
            float x;
            if (!parse_float(a[0], x) || x < 0) return c.fail("timescale: not a non-negative number: " + a[0]);
            c.engine().time().time_scale = x;
        }
        c.result(Value(c.engine().time().time_scale));
        return true;
    });

    add_command("count", "count TAG", [need](Console& c, auto& a, auto) {
        if (!need(c, a, 1, "count TAG")) return false;
        c.result(Value(c.engine().count_with_tag(a[0])));
        return true;
    });

    add_command("find", "find TARGET", [need](Console& c, auto& a, auto) {
        if (!need(c, a, 1, "find TARGET")) return false;
        c.result(Value(c.resolve_target(a[0])));
        return true;
    });

    auto send = [need](SendOptions opt, const char* usage) {
        return [need, opt, usage](Console& c, const std::vector<std::string>& a, std::string_view) {
            if (!need(c, a, 2, usage)) return false;
            GameObject* o = c.resolve_target(a[0]);
            if (!o) return c.fail("no target " + a[0]);
            Value arg;
            if (a.size() > 2 && !c.parse_arg(a[2], arg)) return c.fail("bad argument " + a[2]);
            o->send_message(a[1], arg, opt);
            return true;
        };
    };
    add_command("send", "send TARGET MESSAGE [ARG]", send(SendOptions::RequireReceiver, "send TARGET MESSAGE [ARG]"));
    add_command("send?", "send? TARGET MESSAGE [ARG]",
                send(SendOptions::DontRequireReceiver, "send? TARGET MESSAGE [ARG]"));

    add_command("sendall", "sendall TAG MESSAGE [ARG]", [need](Console& c, auto& a, auto) {
        if (!need(c, a, 2, "sendall TAG MESSAGE [ARG]")) return false;
        Value arg;
        if (a.size() > 2 && !c.parse_arg(a[2], arg)) return c.fail("bad argument " + a[2]);
        MessageId id(a[1]);
        int objects = 0;
        for (GameObject* o : c.engine().find_all_with_tag(a[0])) {
            if (o->is_destroyed()) continue;  // a receiver may destroy others on the list
            o->send_message(id, arg, SendOptions::DontRequireReceiver);
            ++objects;
        }
        c.result(Value(objects));
        return true;
    });

    add_command("call", "call TARGET COMPONENT OPERATION [ARG]", [need](Console& c, auto& a, auto) {
        if (!need(c, a, 3, "call TARGET COMPONENT OPERATION [ARG]")) return false;
        GameObject* o = c.resolve_target(a[0]);
        if (!o) return c.fail("no target " + a[0]);
        Component* comp = o->get_component(a[1]);
        if (!comp) return c.fail(o->path() + " has no " + a[1]);
        const OperationInfo* op = comp->type().operation(a[2]);
        if (!op) return c.fail(a[1] + " has no operation " + a[2]);
        Value arg;
        if (a.size() > 3 && !c.parse_arg(a[3], arg)) return c.fail("bad argument " + a[3]);
        Value r = op->call(*comp, arg);
        if (!r.is_none()) c.result(r);
        return true;
    });

    // Transform and GameObject count as components for get and set.
    auto builtin_get = [](GameObject& o, const std::string& comp, const std::string& field, Value& out) {
        if (comp == "Transform") {
            if (field == "position") out = o.transform().position();
            else if (field == "local_position") out = o.transform().local_position();
            else if (field == "rotation") out = o.transform().euler_angles();
            else if (field == "scale") out = o.transform().local_scale();
            else return false;
            return true;
        }
        if (comp == "GameObject") {
            if (field == "name") out = o.name();
            else if (field == "tag") out = o.tag();
            else if (field == "active") out = o.active_self();
            else return false;
            return true;
        }
        return false;
    };

    add_command("get", "get TARGET COMPONENT FIELD", [need, builtin_get](Console& c, auto& a, auto) {
        if (!need(c, a, 3, "get TARGET COMPONENT FIELD")) return false;
        GameObject* o = c.resolve_target(a[0]);
        if (!o) return c.fail("no target " + a[0]);
        Value v;
        if (a[1] == "Transform" || a[1] == "GameObject") {
            if (!builtin_get(*o, a[1], a[2], v)) return c.fail(a[1] + " has no field " + a[2]);
            c.result(v);
            return true;
        }
        Component* comp = o->get_component(a[1]);
        if (!comp) return c.fail(o->path() + " has no " + a[1]);
        const FieldInfo* f = comp->type().field(a[2]);
        if (!f) return c.fail(a[1] + " has no field " + a[2]);
        c.result(f->get(*comp));
        return true;
    });

    add_command("set", "set TARGET COMPONENT FIELD VALUE", [need, builtin_get](Console& c, auto& a, std::string_view rest) {
        if (!need(c, a, 4, "set TARGET COMPONENT FIELD VALUE")) return false;
        GameObject* o = c.resolve_target(a[0]);
        if (!o) return c.fail("no target " + a[0]);
        std::string text(after_words(rest, 3));
        // The argument form "vec:x,y,z" is accepted for vector fields as well.
        if (text.rfind("vec:", 0) == 0) text.erase(0, 4);
        Value v;
        std::string err;
        if (a[1] == "Transform") {
            FieldType t = a[2] == "rotation" ? Codec<glm::quat>::type() : Codec<glm::vec3>::type();
            if (!loader::value_from_text(c.engine(), t, text, v, err)) return c.fail(err);
            glm::vec3 x = v.as_vec3();
            if (a[2] == "position") o->transform().set_position(x);
            else if (a[2] == "local_position") o->transform().set_local_position(x);
            else if (a[2] == "rotation") o->transform().set_euler_angles(x);
            else if (a[2] == "scale") o->transform().set_local_scale(x);
            else return c.fail("Transform has no field " + a[2]);
        } else if (a[1] == "GameObject") {
            if (a[2] == "name") o->set_name(text);
            else if (a[2] == "tag") o->set_tag(text);
            else if (a[2] == "active") {
                if (text != "true" && text != "false") return c.fail("active: expected true or false");
                o->set_active(text == "true");
            } else return c.fail("GameObject has no field " + a[2]);
        } else {
            Component* comp = o->get_component(a[1]);
            if (!comp) return c.fail(o->path() + " has no " + a[1]);
            const FieldInfo* f = comp->type().field(a[2]);
            if (!f) return c.fail(a[1] + " has no field " + a[2]);
            if (!loader::value_from_text(c.engine(), f->type, text, v, err)) return c.fail(a[2] + ": " + err);
            err = f->set(*comp, v);
            if (!err.empty()) return c.fail(a[2] + ": " + err);
            c.result(f->get(*comp));
            return true;
        }
        Value now;
        builtin_get(*o, a[1], a[2], now);
        c.result(now);
        return true;
    });

    add_command("static", "static CLASS FIELD [VALUE]", [need](Console& c, auto& a, std::string_view rest) {
        if (!need(c, a, 2, "static CLASS FIELD [VALUE]")) return false;
        const StaticFieldInfo* f = Registry::instance().static_field(a[0], a[1]);
        if (!f) return c.fail("no static field " + a[0] + "." + a[1]);
        if (a.size() > 2) {
            Value v;
            std::string err;
            if (!loader::value_from_text(c.engine(), f->type, after_words(rest, 2), v, err)) return c.fail(err);
            err = f->set(v);
            if (!err.empty()) return c.fail(err);
        }
        c.result(f->get());
        return true;
    });

    add_command("key", "key get|has|set|list ...", [need](Console& c, auto& a, std::string_view rest) {
        if (!need(c, a, 1, "key get|has|set|list ...")) return false;
        store::SettingsStore* st = c.store();
        if (!st) return c.fail("no settings store");
        const std::string& verb = a[0];
        if (verb == "list") {
            for (auto& k : st->keys())
                c.print("= " + k.name + " " + std::string(store::type_name(k.type())) + " " +
                        store_value_text(k.value));
            return true;
        }
        if (!need(c, a, 2, "key " + verb + " NAME")) return false;
        if (verb == "has") {
            c.result(Value(st->has_key(a[1])));
            return true;
        }
        if (verb == "get") {
            auto v = st->get(a[1]);
            if (!v) return c.fail("no key " + a[1]);
            c.result_text(store_value_text(*v));
            return true;
        }
        if (verb == "set") {
            if (!need(c, a, 4, "key set NAME int|float|string VALUE")) return false;
            std::string text(after_words(rest, 3));
            if (a[2] == "int") {
                int i;
                if (!parse_int(text, i)) return c.fail("not an int: " + text);
                st->set_int(a[1], i);
            } else if (a[2] == "float") {
                float f;
                if (!parse_float(text, f)) return c.fail("not a float: " + text);
                st->set_float(a[1], f);
            } else if (a[2] == "string") {
                st->set_string(a[1], text);
            } else {
                return c.fail("key set: type must be int, float or string");
            }
            c.result_text(store_value_text(*st->get(a[1])));
            return true;
        }
        return c.fail("key: unknown verb " + verb);
    });

    add_command("expect", "expect VALUE", [](Console& c, auto&, std::string_view rest) {
        std::string want(rest);
        if (!c.has_result_) return c.fail("expected " + want + ", got nothing");
        if (c.last_result_ != want) return c.fail("expected " + want + ", got " + c.last_result_);
        return true;
    });

    // Numbers that come out of a simulation (aim noise, easing) are compared within a tolerance.
    add_command("expect_near", "expect_near VALUE TOLERANCE", [](Console& c, auto& a, std::string_view) {
        if (a.size() != 2) return c.fail("usage: expect_near VALUE TOLERANCE");
        char* end = nullptr;
        const double want = std::strtod(a[0].c_str(), &end);
        if (end == a[0].c_str() || *end || !std::isfinite(want)) return c.fail("expect_near: not a number: " + a[0]);
        const double tol = std::strtod(a[1].c_str(), &end);
        if (end == a[1].c_str() || *end || !(tol >= 0) || !std::isfinite(tol))
            return c.fail("expect_near: not a tolerance: " + a[1]);
        if (!c.has_result_) return c.fail("expected " + a[0] + ", got nothing");
        const double got = std::strtod(c.last_result_.c_str(), &end);
        if (end == c.last_result_.c_str() || *end || !(std::abs(got - want) <= tol))
            return c.fail("expected " + a[0] + " within " + a[1] + ", got " + c.last_result_);
        return true;
    });

    add_command("help", "help", [](Console& c, auto&, auto) {
        for (auto& [name, cmd] : c.commands_) c.print(cmd.usage);
        return true;
    });
}

}  // namespace engine
