// 100 soldier animators (10 states, a 12-part rig, cross-fades on parameter changes)
// stepped one frame at 60 Hz, with and without writing the pose to a model.
// Target: all 100 in 20 us or less per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animator.h"

using namespace engine::anim;

namespace {

// Paths run parent first, and an entry's index is its part number: find_part returns it and
// Model's arrays are indexed by it. The loops below use a literal 12, so a new part means changing
// them and the array sizes too.
const char* const kParts[] = {"hips", "hips/spine", "hips/spine/chest", "hips/spine/chest/head",
                              "hips/spine/chest/arm_l", "hips/spine/chest/arm_l/forearm_l",
                              "hips/spine/chest/arm_r", "hips/spine/chest/arm_r/forearm_r",
                              "hips/leg_l", "hips/leg_l/shin_l", "hips/leg_r", "hips/leg_r/shin_r"};
// Each name serves as both a clip and a state. The order matters: indices 0 to 4 loop and the rest
// play once, 0 and 3 are the targets of the speed transitions, and "dead" sits last so that the
// ring of "go" transitions can leave it out.
const char* const kStates[] = {"idle", "look_here_there", "idle_look", "walk", "run",
                               "crouch", "fire", "hit", "idle_for_pillar", "dead"};

// Builds the controller as JSON text in two passes, clips and then states, and splices both into
// the outer object at the end. States refer to clips by name, so both passes must draw on kStates.
std::string soldier_controller() {
    std::string clips;
    for (int c = 0; c < 10; ++c) {
        if (c) clips += ",";
        // Lengths run from 0.6 s for c = 0 to 1.5 s for c = 9.
        const float len = 0.6f + 0.1f * c;
        clips += R"({"name": ")" + std::string(kStates[c]) + R"(", "length": )" + std::to_string(len) +
                 R"(, "wrap": ")" + (c < 5 ? "loop" : "once") + R"(", "tracks": [)";
        for (int p = 0; p < 12; ++p) {
            if (p) clips += ",";
            clips += R"({"part": ")" + std::string(kParts[p]) + R"(", "rotation": [)";
            // Gives 4 to 8 keys, so tracks differ in density and the division by keys - 1 below
            // never meets zero. Part 3 of clip 4 gets 4 + 7 % 5 = 6 keys.
            const int keys = 4 + (p + c) % 5;
            for (int k = 0; k < keys; ++k) {
                if (k) clips += ",";
                // Spreads the keys evenly with the last one exactly at the clip's end: 4 keys over
                // 0.6 s fall at 0, 0.2, 0.4 and 0.6.
                const float t = len * k / (keys - 1);
                clips += "[" + std::to_string(t) + "," + std::to_string(20.0f * std::sin(k + p)) + "," +
                         std::to_string(10.0f * std::cos(k * 2 + c)) + ",0]";
            }
            clips += "]";
            // Only the root part moves; the other eleven have rotation tracks alone.
            if (p == 0) clips += R"(, "position": [[0, 0, 1, 0], [)" + std::to_string(len) + ", 0, 1.1, 0]]";
            clips += "}";
        }
        clips += "]}";
    }
    std::string states;
    for (int s = 0; s < 10; ++s) {
        if (s) states += ",";
        // The modulus is 9, not 10, so "go" cycles through states 0 to 8 and never leads to
        // "dead": state 8 goes back to 0, and state 9 itself leads to 1.
        const int next = (s + 1) % 9;
        states += R"({"name": ")" + std::string(kStates[s]) + R"(", "tag": ")" + kStates[s] + R"(_tag", "clip": ")" +
                  kStates[s] + R"(", "transitions": [)";
        states += R"({"to": ")" + std::string(kStates[next]) + R"(", "conditions": [["go", "==", true]], "duration": 0.2})";
        // Walk and idle both require "go" to be false, so neither competes with the ring
        // transition above. Each is left out for the state it would lead back to. A speed of
        // exactly 0.5 meets neither condition.
        if (s != 3) states += R"(, {"to": "walk", "conditions": [["speed", ">", 0.5], ["go", "==", false]], "duration": 0.1})";
        if (s != 0) states += R"(, {"to": "idle", "exit_time": 0.9, "conditions": [["speed", "<", 0.5], ["go", "==", false]], "duration": 0.25})";
        states += "]}";
    }
    return R"({"parameters": [{"name": "go", "type": "bool"}, {"name": "speed", "type": "float"}, {"name": "die", "type": "trigger"}],
              "clips": [)" + clips + R"(], "layers": [{"states": [)" + states +
           R"(], "any_state": [{"to": "dead", "conditions": [["die"]], "duration": 0.1}]}]})";
}

// The least a pose can be written to: two flat arrays indexed by part number, with no hierarchy or
// matrices, so that applying a pose costs little beyond the calls themselves.
class Model : public PoseTarget {
public:
    // A linear search by path; an unknown path gives -1, which must not be used as an index in the
    // accessors below.
    int find_part(std::string_view path) override {
        for (int i = 0; i < 12; ++i) {
            if (path == kParts[i]) return i;
        }
        return -1;
    }
    glm::vec3 local_position(int p) const override { return pos[p]; }
    glm::quat local_rotation(int p) const override { return rot[p]; }
    void set_local_position(int p, const glm::vec3& v) override { pos[p] = v; }
    void set_local_rotation(int p, const glm::quat& q) override { rot[p] = q; }
    glm::vec3 pos[12] = {};
    glm::quat rot[12] = {};
};

// Animator i writes to model i. The constructor parses one controller for all of them and runs 200
// frames without applying poses, so a benchmark starts from a mixed crowd, and later steps carry
// on from the same frame counter.
struct Crowd {
    Crowd() {
        auto c = parse_controller(soldier_controller(), "bench");
        // Without a controller there is nothing to measure, so a parse failure ends the process.
        if (!c) std::abort();
        for (int i = 0; i < 100; ++i) {
            animators.emplace_back(c.value);
            models.emplace_back();
        }
        // Spread them over states, times and cross-fades.
        for (int f = 0; f < 200; ++f) step(1.0f / 60.0f, false);
    }
    // Parameters are set before update, so a change can take effect in the same frame.
    void step(float dt, bool apply) {
        ++frame;
        for (int i = 0; i < 100; ++i) {
            Animator& a = animators[i];
            // Every animator repeats a 90-frame cycle (1.5 s), shifted by 7 frames from its
            // neighbour. As 7 and 90 share no factor, the first 90 animators all have different
            // phases, and only one or two start a cycle in the same frame.
            const int phase = (frame + i * 7) % 90;
            // "go" stays true for two updates, phases 0 and 1, and is cleared before the third.
            if (phase == 0) a.set_bool("go", true);
            if (phase == 2) a.set_bool("go", false);
            // Every third animator gets 0.2, under the 0.5 threshold, and heads for idle; the
            // others get 0.8 and head for walk.
            if (phase == 40) a.set_float("speed", (i % 3) ? 0.8f : 0.2f);
            a.update(dt);
            if (apply) a.apply(models[i]);
        }
    }
    std::vector<Animator> animators;
    std::vector<Model> models;
    int frame = 0;
};

// The least of the repetitions (--benchmark_repetitions=N): the figure least
// disturbed by other work on the machine.
double min_of(const std::vector<double>& v) {
    return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end());
}

// How many of the 100 were cross-fading in the last frame (two clips sampled).
void report(benchmark::State& state, const Crowd& crowd) {
    int fading = 0;
    for (const auto& a : crowd.animators) fading += a.is_in_transition() ? 1 : 0;
    state.counters["fading"] = fading;
}

// The crowd is built before the loop, so parsing and warm-up are not timed.
void BM_Animators100Step(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) {
        crowd.step(1.0f / 60.0f, false);
        benchmark::DoNotOptimize(crowd.animators[0].pose().values().data());
    }
    report(state, crowd);
}
BENCHMARK(BM_Animators100Step)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", min_of);

// The same steps as BM_Animators100Step plus the writes to the models, so the difference between
// the two figures is the cost of apply.
void BM_Animators100StepAndApply(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) {
        crowd.step(1.0f / 60.0f, true);
        benchmark::DoNotOptimize(crowd.models[0].rot);
    }
    report(state, crowd);
}
BENCHMARK(BM_Animators100StepAndApply)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", min_of);

void BM_Animators100StepInFade(benchmark::State& state) {
    // Worst case: every animator cross-fading, two clips sampled each.
    Crowd crowd;
    // A fade of a million seconds would need 60 million steps to finish, so it outlasts the run.
    // The loop calls update directly instead of step, which keeps the parameters from changing
    // meanwhile.
    for (auto& a : crowd.animators) a.cross_fade("run", 1e6f);
    for (auto _ : state) {
        for (auto& a : crowd.animators) a.update(1.0f / 60.0f);
        benchmark::DoNotOptimize(crowd.animators[0].pose().values().data());
    }
    report(state, crowd);
}
BENCHMARK(BM_Animators100StepInFade)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", min_of);

void BM_Animators100StateMachinesOnly(benchmark::State& state) {
    // Off screen and not animating there: the state machines without the poses.
    Crowd crowd;
    // Switched off only after the warm-up, so this crowd starts from the same mix of states as the
    // others.
    for (auto& a : crowd.animators) {
        a.set_animate_when_off_screen(false);
        a.set_on_screen(false);
    }
    for (auto _ : state) {
        crowd.step(1.0f / 60.0f, false);
        benchmark::DoNotOptimize(crowd.animators[0].pose().values().data());
    }
    report(state, crowd);
}
BENCHMARK(BM_Animators100StateMachinesOnly)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", min_of);

void BM_OneAnimatorInFade(benchmark::State& state) {
    // One animator, everything in cache: the cost of the arithmetic alone.
    Crowd crowd;
    // The other 99 animators are built but never updated inside the loop.
    Animator& a = crowd.animators[0];
    a.cross_fade("run", 1e6f);
    for (auto _ : state) {
        a.update(1.0f / 60.0f);
        benchmark::DoNotOptimize(a.pose().values().data());
    }
}
BENCHMARK(BM_OneAnimatorInFade)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
