// The program's own registrations and services in a headless engine.
#include "content_fixture.h"

#include "app/modules.h"
#include "app/options.h"
#include "platform/core/registry.h"

namespace content_test {

// Only the first call sets the status and the time; later calls just raise the count, so a test
// can notice a second ending and still read how the first one went.
void EndProbe::game_is_ended(bool s) {
    if (calls++ == 0) {
        status = s;
        at = engine().time().time;
    }
}

void ContentTest::SetUp() {
    engine::log::set_stderr_enabled(false);
    engine::Registry& r = engine::Registry::instance();
    app::register_all_types(r);
    r.component<EndProbe>("content_end_probe").op("game_is_ended", &EndProbe::game_is_ended);
    engine::EngineConfig cfg;
    cfg.seed = 7;
    eng = std::make_unique<engine::Engine>(cfg);
    // The engine is handed a bare pointer to this store on the next line, so the fixture stays its
    // owner and must keep it alive as long as the engine.
    store = std::make_unique<engine::store::SettingsStore>(engine::store::SettingsStore::in_memory());
    eng->set_store(store.get());
    app::Options options;
    options.headless = true;
    app::install_services(*eng, options);
    app::connect_input(*eng);
}

void ContentTest::TearDown() {
    // The engine goes first, because it still holds the bare pointer to the store.
    eng.reset();
    store.reset();
}

bool ContentTest::load_level(int level) {
    const engine::StaticFieldInfo* f = engine::Registry::instance().static_field("GameManager", "level_no");
    if (!f) return false;
    // The level number is written before the scene is loaded, so the scene's first frame already
    // finds it.
    f->set(engine::Value(level));
    return eng->load_scene("1");
}

void ContentTest::step(int frames) {
    for (int i = 0; i < frames; ++i) eng->step_frame();
}

std::string ContentTest::errors() const {
    std::string out;
    for (const auto& l : capture.lines())
        if (l.level == engine::log::Level::Error) out += l.text + "\n";
    return out;
}

std::string ContentTest::problems() const {
    std::string out;
    for (const auto& l : capture.lines())
        if (l.level != engine::log::Level::Info) out += std::string(engine::log::level_name(l.level)) + ": " + l.text + "\n";
    return out;
}

// Gives -1 when no static field of that name is registered. A field that is not a bool is read as
// an int.
int ContentTest::manager_static(const char* name) const {
    const engine::StaticFieldInfo* f = engine::Registry::instance().static_field("GameManager", name);
    if (!f) return -1;
    engine::Value v = f->get();
    return v.kind() == engine::Value::Kind::Bool ? int(v.as_bool()) : v.as_int();
}

}  // namespace content_test
