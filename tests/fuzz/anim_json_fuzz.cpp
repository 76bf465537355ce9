// libFuzzer target: any bytes read as a clip file or an animator controller
// give a result or one error, never a crash, a hang or a leak.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/anim/animator_controller.h"
#include "platform/anim/clip_library.h"
#include "platform/log/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool once = [] {
        engine::log::set_stderr_enabled(false);
        return true;
    }();
    (void)once;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto clips = engine::anim::parse_clips(text, "fuzz.json");
    // A controller whose clips come from the library just read, as the game loads them.
    (void)engine::anim::parse_controller(text, "fuzz.controller.json", FUZZ_ANIM_DIR, clips ? clips.value.get() : nullptr);
    return 0;
}
