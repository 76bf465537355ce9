// Labels in a real window: three rows of captions, each row enabled after its
// language was chosen (Arabic, Japanese, Russian), drawn through the game's
// fonts and written as a PNG for tests/game/localisation/check_window.py.
//     localisation_window SCENE.json OUT.png
#include <cstdio>
#include <memory>
#include <string>

#include "game/localisation/localisation_module.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/render/render_system.h"
#include "platform/scene/json_scene_source.h"
#include "platform/scene/loader.h"
#include "platform/store/settings_store.h"
#include "platform/ui/front_end.h"
#include "platform/ui/ui_module.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: localisation_window SCENE.json OUT.png\n");
        return 2;
    }
    engine::ui::register_ui_types(engine::Registry::instance());
    game::register_localisation_types(engine::Registry::instance());
    engine::EngineConfig cfg;
    cfg.assets_dir = LOCALISATION_ASSETS;
    engine::Engine eng(cfg);
    engine::store::SettingsStore store = engine::store::SettingsStore::in_memory();
    eng.set_store(&store);
    eng.set_scene_source(std::make_shared<engine::JsonSceneSource>());
    std::string error;
    auto fe = engine::ui::FrontEnd::open(eng, engine::ui::FrontEndConfig{}, &error);
    if (!fe) {
        std::fprintf(stderr, "no window: %s\n", error.c_str());
        return 77;
    }
    std::string text;
    if (!engine::loader::read_file(argv[1], text) || !eng.load_scene_from_text(argv[1], text)) {
        std::fprintf(stderr, "the scene %s does not load\n", argv[1]);
        return 1;
    }
    // Each row shows as its language is the chosen one; rows already shown keep theirs.
    for (auto [row, language] : {std::pair{"/arabic", 5}, {"/japanese", 9}, {"/russian", 4}}) {
        store.set_int("language_selected", language);
        eng.find(row)->set_active(true);
    }
    for (int frame = 0; frame < 3; ++frame) {
        if (!fe->pump()) return 1;
        eng.step_frame(1.0f / 60.0f);
        if (frame == 2 && !eng.system<engine::render::RenderSystem>()->request_screenshot(argv[2], &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        fe->present();
    }
    return 0;
}
