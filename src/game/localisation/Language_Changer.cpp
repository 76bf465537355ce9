// The label's language switch; see Language_Changer.h.
#include "game/localisation/Language_Changer.h"

#include <algorithm>

#include "game/core/keys.h"
#include "game/localisation/language_tables.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/store/settings_store.h"
#include "platform/text/right_to_left.h"

namespace game {

// Chooses a label's caption at enable, from its own list or from a language table, and puts it on
// the text widget. A table answers by a message to this same object, received by
// translated_text_is, so both routes end in show. language_number and my_text are set before
// either route because show reads both.
void Language_Changer::on_enable() {
    // none_of is also true for an empty list, hence the separate empty test.
    const bool full_list = !extra_text.empty() &&
                           std::none_of(extra_text.begin(), extra_text.end(), [](const std::string& s) { return s.empty(); });
    if (!is_own_text && full_list) is_own_text = true;

    // Absent means no language chosen yet (0).
    const engine::store::SettingsStore* st = engine().store();
    language_number = st ? st->get_int(keys::language_selected.name) : 0;

    my_text = engine::Ref<engine::ui::Text>(game_object().get_component<engine::ui::Text>());

    if (!is_own_text) {
        typesStrings.assign(word_names.begin(), word_names.end());
        const auto at = std::find(typesStrings.begin(), typesStrings.end(), word_name(word_text_is));
        selected_text_count_is = at == typesStrings.end() ? -1 : static_cast<int>(at - typesStrings.begin());
        // Another number leaves the scene's text.
        with_language_table(language_number, [&](auto& table) {
            // Fill before asking: a position outside Texts, such as -1, gets no answer. Play, for
            // example, asks for position 2.
            table.set__words(word_count);
            table.what_is_translataion(selected_text_count_is, &game_object());
        });
        return;
    }
    if (my_text && language_number >= 0 && language_number < static_cast<int>(extra_text.size()))
        show(extra_text[static_cast<size_t>(language_number)]);
}

void Language_Changer::translated_text_is(std::string text) { show(text); }

void Language_Changer::show(const std::string& text) {
    engine::ui::Text* label = my_text.get();
    if (!label) return;
    label->set_text(language_number == arabic_language ? engine::text::shape_right_to_left(text) : text);
}

}  // namespace game
