// Texts that game code writes itself (not a label's caption) in the chosen
// language: a word of the language tables, or an entry of a component's own
// list of texts by language number. Texts are looked up in logical order, so
// a caller may add to them (dots, a number) before `to_show` shapes Arabic for
// right-to-left display.
#pragma once

#include <string>
#include <vector>

#include "game/localisation/word_is.h"

namespace engine {
class Engine;
}

namespace game {

/// The language chosen in `engine`'s store ("language_selected"); 0 when none
/// is chosen, there is no store, or the number is no language.
int chosen_language(const engine::Engine& engine);

/// The text of `key` in `language`; "" when the language has no table (0, out
/// of range) or its table is unreadable.
std::string word_in(const engine::Engine& engine, int language, Word_is key);

/// Entry `language` of `texts` (entry 0: no language chosen); "" when the list
/// has no such entry.
std::string own_text_in(int language, const std::vector<std::string>& texts);

/// `text` as a label shows it in `language`: shaped for right-to-left display
/// when that is Arabic, as it is otherwise.
std::string to_show(int language, const std::string& text);

/// The word `key` of the chosen language as a label shows it; `english` when no
/// language is chosen or its table has no such word.
std::string shown_word(const engine::Engine& engine, Word_is key, const std::string& english);

}  // namespace game
