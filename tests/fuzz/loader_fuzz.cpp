// libFuzzer target: any bytes given to the scene loader give a scene or one
// error line, never a crash, a hang or a leak.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/log/log.h"

namespace {
struct Fuzzed : engine::Component {
    int n = 0;
    float f = 0;
    std::string s;
    engine::ObjectRef target;
    std::vector<glm::vec3> points;
    glm::vec4 colour{1};
    void poke(int v) { n += v; }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool once = [] {
        engine::log::set_stderr_enabled(false);
        engine::Registry::instance()
            .component<Fuzzed>("Fuzzed")
            .field("n", &Fuzzed::n)
            .field("f", &Fuzzed::f)
            .field("s", &Fuzzed::s)
            .field("target", &Fuzzed::target)
            .field("points", &Fuzzed::points)
            .field("colour", &Fuzzed::colour)
            .op("poke", &Fuzzed::poke);
        return true;
    }();
    (void)once;
    engine::Engine eng;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (eng.load_scene_from_text("fuzz", text)) eng.step_frame();
    return 0;
}
