// A test component that records its lifecycle calls and answers a few messages.
#pragma once

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/core/routine.h"

// Each lifecycle callback passes its own name to note(), which appends it to this probe's list
// and, when a journal is set, to the one shared by every probe. The message handlers bypass note()
// and leave their effect in plain fields, so calls holds lifecycle names alone. register_type()
// exposes those fields and handlers to the engine's registry by name.
struct Probe : engine::Component {
    std::vector<std::string> calls;
    int hits = 0;
    int last_int = 0;
    float last_float = 0;
    std::string label;
    engine::ObjectRef target;
    engine::TemplateRef spawn;
    std::vector<glm::vec3> points;
    // Not owned: the vector must outlive its use here, so set this back to null before the vector
    // is destroyed.
    static std::vector<std::string>* journal;

    void note(const std::string& c) {
        calls.push_back(c);
        // Prefixing the object's name shows order across objects: awake on an object named "door"
        // adds "door.awake".
        if (journal) journal->push_back(game_object().name() + "." + c);
    }
    void awake() override { note("awake"); }
    void on_enable() override { note("on_enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void fixed_update() override { note("fixed_update"); }
    void late_update() override { note("late_update"); }
    void on_disable() override { note("on_disable"); }
    void on_destroy() override { note("on_destroy"); }

    void hit() { ++hits; }
    void take_int(int v) { last_int = v; }
    void take_float(float v) { last_float = v; }
    void take_name(std::string s) { label = s; }
    int count_hits() { return hits; }

    static void register_type() {
        engine::Registry::instance()
            .component<Probe>("Probe")
            .field("label", &Probe::label)
            .field("hits", &Probe::hits)
            .field("target", &Probe::target)
            .field("spawn", &Probe::spawn)
            .field("points", &Probe::points)
            .op("hit", &Probe::hit)
            .op("take_int", &Probe::take_int)
            .op("take_float", &Probe::take_float)
            .op("take_name", &Probe::take_name)
            .op("count_hits", &Probe::count_hits);
    }
};

// Being inline lets several source files include this header and still share one pointer.
inline std::vector<std::string>* Probe::journal = nullptr;

/// Counts the calls of update() only, for benchmarks and order tests.
inline std::vector<std::string> only(const std::vector<std::string>& calls, const std::string& what) {
    // Matches are exact and repeats are kept, so {"awake", "update", "update"} filtered by
    // "update" gives size 2.
    std::vector<std::string> out;
    for (auto& c : calls)
        if (c == what) out.push_back(c);
    return out;
}
