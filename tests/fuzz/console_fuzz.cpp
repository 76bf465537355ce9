// libFuzzer target: any bytes run as a console script, line by line, print
// results or "!" lines and never crash. Commands that run frames are parsed
// but step nothing, so that a fuzzed "wait 1e9" is not a hang.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/console/console.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/store/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool once = [] {
        engine::log::set_stderr_enabled(false);
        return true;
    }();
    (void)once;
    engine::EngineConfig cfg;
    cfg.assets_dir = FUZZ_ASSETS_DIR;
    cfg.headless = true;
    engine::Engine eng(cfg);
    auto store = engine::store::SettingsStore::in_memory();
    engine::Console console(eng, &store, [](const std::string&) {});
    for (const char* frames : {"step", "wait", "load", "hold"})
        console.add_command(frames, frames, [](engine::Console&, const auto&, std::string_view) { return true; });
    std::string_view text(reinterpret_cast<const char*>(data), size);
    while (!text.empty()) {
        size_t end = text.find('\n');
        console.run_line(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return 0;
}
