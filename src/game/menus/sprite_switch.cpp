// A switch's look; see sprite_switch.h.
#include "game/menus/sprite_switch.h"

#include "game/core/keys.h"
#include "game/localisation/shown_text.h"
#include "platform/core/engine.h"
#include "platform/store/settings_store.h"
#include "platform/ui/ui_components.h"

namespace game {

namespace {

// Draws a switch from its stored setting, where yes means switched off. start looks up the image
// and text once, and each redraw passes the stored state to show_off.
bool stored_yes(const engine::Engine& e, const keys::StringKey& key) {
    const engine::store::SettingsStore* st = e.store();
    return st && keys::get(*st, key) == keys::yes;
}

// Searches depth first: the object itself, then each child's whole subtree in order; null when
// there is no text.
engine::ui::Text* first_text(engine::GameObject& o) {
    if (auto* t = o.get_component<engine::ui::Text>()) return t;
    for (engine::Transform* child : o.transform().children())
        if (auto* t = first_text(child->game_object())) return t;
    return nullptr;
}

}  // namespace

void sprite_switch::start() {
    image_ = engine::Ref<engine::ui::Image>(game_object().get_component<engine::ui::Image>());
    text_ = engine::Ref<engine::ui::Text>(first_text(game_object()));
    // Comes after both lookups, because show_off skips a widget whose reference is still empty.
    show_off(stored_yes(engine(), shows_music ? keys::Music : keys::Audio));
}

void sprite_switch::sprite_swap() {
    show_off(stored_yes(engine(), keys::Music));
}

void sprite_switch::sprite_swap2() {
    show_off(stored_yes(engine(), keys::Audio));
}

void sprite_switch::show_off(bool off) {
    if (auto* i = image_.get()) i->set_texture(off ? image_2 : image_1);
    // A stored yes arrives here as off = true and gives image_2 with the word for "NO".
    if (auto* t = text_.get()) t->set_text(off ? shown_word(engine(), Word_is::No, "NO") : shown_word(engine(), Word_is::Yes, "YES"));
}

}  // namespace game
