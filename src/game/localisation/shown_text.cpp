// Texts in the chosen language for game code; see shown_text.h.
#include "game/localisation/shown_text.h"

#include "game/core/keys.h"
#include "game/localisation/language_tables.h"
#include "platform/core/engine.h"
#include "platform/store/settings_store.h"
#include "platform/text/right_to_left.h"

namespace game {

// Turns a text key and the stored language choice into a string ready for a label. shown_word runs
// the whole chain: chosen_language, word_in, then to_show. Missing text travels as an empty
// string, which shown_word replaces with the caller's fallback.
int chosen_language(const engine::Engine& engine) {
    const engine::store::SettingsStore* st = engine.store();
    const int n = st ? st->get_int(keys::language_selected.name) : 0;
    // A stored 12 or -1 becomes 0, which has no table.
    return n >= first_language && n <= last_language ? n : 0;
}

std::string word_in(const engine::Engine& engine, int language, Word_is key) {
    const std::vector<std::string>& texts = language_texts(engine.assets_dir(), language);
    const int at = static_cast<int>(key);
    // The list is empty for a language without a table, so this test covers that case too.
    if (at < 0 || at >= static_cast<int>(texts.size())) return {};
    return texts[static_cast<size_t>(at)];
}

std::string own_text_in(int language, const std::vector<std::string>& texts) {
    if (language < 0 || language >= static_cast<int>(texts.size())) return {};
    return texts[static_cast<size_t>(language)];
}

std::string to_show(int language, const std::string& text) {
    return language == arabic_language ? engine::text::shape_right_to_left(text) : text;
}

std::string shown_word(const engine::Engine& engine, Word_is key, const std::string& english) {
    const int language = chosen_language(engine);
    const std::string word = word_in(engine, language, key);
    // The fallback is returned unshaped, even when the language is Arabic.
    return word.empty() ? english : to_show(language, word);
}

}  // namespace game
