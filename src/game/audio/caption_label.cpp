/*
 * Polls the announcer's caption on each update and touches the widgets only when something
 * changed, comparing with the text and visibility it remembers from before.
 */
#include "game/audio/caption_label.h"

#include "game/audio/interactive_sound_player.h"
#include "platform/data/registry.h"
#include "platform/object/game_object.h"

namespace game {

void caption_label::update() {
    const std::string text = interactive_sound_player::current_caption();
    if (text != shown_) {
        shown_ = text;
        if (engine::GameObject* o = label.get())
            if (engine::Component* t = o->get_component("Text"))
                if (const engine::FieldInfo* f = t->type().field("text")) f->set(*t, engine::Value(text));
    }
    const bool want = !text.empty();
    // Since visible_ starts true, the first update without a caption hides the panel.
    if (engine::GameObject* p = panel.get(); p && want != visible_) {
        p->set_active(want);
        visible_ = want;
    }
}

}  // namespace game
