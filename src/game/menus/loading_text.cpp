// The loading screen; see loading_text.h.
#include "game/menus/loading_text.h"

#include <algorithm>

#include "game/localisation/shown_text.h"
#include "game/ui/widget_of.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"

namespace game {

namespace {

void set_label(const engine::ObjectRef& o, std::string text) {
    if (auto* t = widget_of<engine::ui::Text>(o)) t->text = std::move(text);
}

void set_fill(const engine::ObjectRef& o, float amount) {
    if (auto* i = widget_of<engine::ui::Image>(o)) i->fill_amount = amount;
}

// Without a language (or an entry for it) the screen reads in English.
constexpr const char* kLoading = "LOADING";
constexpr const char* kCompleted = "Wait! Loading Completed";
constexpr const char* kDone = "Done";

std::string or_english(std::string text, const char* english) { return text.empty() ? english : text; }

}  // namespace

void loading_text::on_enable() {
    loaded = false;
    for (auto& o : objs)
        if (o) o->set_active(false);
    choose_texts();
}

void loading_text::choose_texts() {
    const int language = chosen_language(engine());
    const std::string word = or_english(word_in(engine(), language, Word_is::loading), kLoading);
    // The dots go with the word before shaping, so Arabic has them at its line's end (the left).
    static const char* const dots[] = {" ...", " .", " .."};
    for (int i = 0; i < 3; ++i) dots_[i] = to_show(language, word + dots[i]);
    completed_ = to_show(language, or_english(own_text_in(language, completed_text), kCompleted));
    done_ = to_show(language, or_english(own_text_in(language, done_text), kDone));
}

const std::string& loading_text::shown_text() const { return loaded ? completed_ : dots_[changer % 3]; }

void loading_text::start() { counter = 0; }

void loading_text::update() {
    looper += 1;
    if (looper < 8) return;
    looper = 0;
    changer += 1;
    set_label(loading_string, shown_text());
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
        set_fill(loading_bar, p);
        int percent = int(std::clamp(p / 0.9f, 0.0f, 1.0f) * 100.0f);
        if (p < 0.9f) {
            set_label(percentage_loaded, std::to_string(percent) + "%");
        } else if (counter > 14) {
            loaded = true;
            set_label(percentage_loaded, done_);
            set_fill(loading_bar, 1.0f);
            // Released in the same frame, the scene would switch before "Done"
            // was ever drawn: show it for one frame first.
            co_await engine::next_frame();
            op->allow_activation = true;
        } else {
            set_fill(loading_bar, 0.98f);
            counter += 1;
            set_label(percentage_loaded, "99%");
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
