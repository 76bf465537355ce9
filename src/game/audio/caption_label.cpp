// The caption of the voice line now sounding; see caption_label.h.
#include "game/audio/caption_label.h"

#include "game/audio/interactive_sound_player.h"
#include "platform/core/game_object.h"
#include "platform/ui/ui_components.h"

namespace game {

// Polls the current caption on each update, and touches the label or the panel only when the text
// or the wanted visibility has changed.
void caption_label::update() {
    const std::string text = interactive_sound_player::current_caption();
    if (text != shown_) {
        shown_ = text;
        if (engine::GameObject* o = label.get())
            if (auto* t = o->get_component<engine::ui::Text>()) t->text = text;
    }
    const bool want = !text.empty();
    // visible_ moves only together with a real panel, so an unset one is tried again next update.
    if (engine::GameObject* p = panel.get(); p && want != visible_) {
        p->set_active(want);
        visible_ = want;
    }
}

}  // namespace game
