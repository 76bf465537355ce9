// The loading screen every scene change goes through: an animated
// "LOADING ..." text, a percentage and a bar while the next scene loads in the
// background; a ready scene is held at "99%" for fifteen frames and then
// switched to. Its texts follow the chosen language: the word of the tables'
// key `loading` with the dots, and its own lists for "Wait! Loading Completed"
// and "Done" (by language number; the English texts when a list has no entry).
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace game {

class loading_text : public engine::Component {
public:
    engine::ObjectRef loading_string;      ///< the animated text label
    std::vector<engine::ObjectRef> objs;   ///< hidden while loading
    engine::ObjectRef percentage_loaded;   ///< the percentage label
    engine::ObjectRef loading_bar;         ///< the bar (a filled image)
    int changer = 0;        ///< animation step of the text
    int looper = 0;         ///< frame counter of the text animation
    bool loaded = false;    ///< the scene is being switched to
    bool next_pressed = false;
    int counter = 0;        ///< frames held at "99%"
    /// "Wait! Loading Completed" by language number (entry 0: none chosen).
    std::vector<std::string> completed_text;
    /// "Done" by language number (entry 0: none chosen).
    std::vector<std::string> done_text;

    /// Hides `objs`; the load is not finished; the texts of the chosen language.
    void on_enable() override;
    void start() override;
    /// Every eighth frame the text moves on.
    void update() override;

    /// Loads scene `scene` through the screen.
    void start_loading(std::string scene);
    /// Loads the active scene again.
    void start_loading_loaded();
    /// The next button: noted once the load has finished.
    void onlick_next_pressed();

    /// What the text shows now ("LOADING ...", "LOADING .", "LOADING .." or the completed text).
    const std::string& shown_text() const;

private:
    engine::Routine load_routine(std::string scene);
    void give_up(const std::string& scene);
    void choose_texts();

    // The texts of the language chosen at the latest enable, shaped when Arabic.
    std::string dots_[3];
    std::string completed_;
    std::string done_;
};

}  // namespace game
