// The loading screen; see loading_text.h.
#include "game/menus/loading_text.h"

#include <algorithm>

#include "game/ui/widget_seams.h"
#include "platform/log/log.h"
#include "platform/object/engine.h"

namespace game {

void loading_text::on_enable() {
    loaded = false;
    for (auto& o : objs)
        if (o) o->set_active(false);
}

void loading_text::start() { counter = 0; }

void loading_text::update() {
    looper += 1;
    if (looper < 8) return;
    looper = 0;
    changer += 1;
    static const char* const dots[] = {"LOADING ...", "LOADING .", "LOADING .."};
    widgets::set_text(loading_string.get(), loaded ? "Wait! Loading Completed" : dots[changer % 3]);
}

void loading_text::start_loading(std::string scene) { start_routine(load_routine(std::move(scene))); }

void loading_text::start_loading_loaded() { start_routine(load_routine(engine().active_scene())); }

void loading_text::onlick_next_pressed() {
    if (loaded) next_pressed = true;
}

engine::Routine loading_text::load_routine(std::string scene) {
    co_await engine::next_frame();
    auto op = engine().load_scene_async(scene);
    op->allow_activation = false;
    while (!op->is_done() && !op->allow_activation) {
        float p = op->progress();
        widgets::set_fill(loading_bar.get(), p);
        int percent = int(std::clamp(p / 0.9f, 0.0f, 1.0f) * 100.0f);
        if (p < 0.9f) {
            widgets::set_text(percentage_loaded.get(), std::to_string(percent) + "%");
        } else if (counter > 14) {
            loaded = true;
            widgets::set_text(percentage_loaded.get(), "Done");
            widgets::set_fill(loading_bar.get(), 1.0f);
            // Released in the same frame, the scene would switch before "Done"
            // was ever drawn: show it for one frame first.
            co_await engine::next_frame();
            op->allow_activation = true;
        } else {
            widgets::set_fill(loading_bar.get(), 0.98f);
            counter += 1;
            widgets::set_text(percentage_loaded.get(), "99%");
        }
        co_await engine::next_frame();
    }
    if (op->failed()) give_up(scene);
}

void loading_text::give_up(const std::string& scene) {
    // A scene that cannot be loaded would leave the player on this screen for
    // good: put the level's panels back and step aside.
    engine::log::error("loading_text: scene '" + scene + "' could not be loaded");
    for (auto& o : objs)
        if (o) o->set_active(true);
    game_object().set_active(false);
}

}  // namespace game
