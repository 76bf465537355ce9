// The nine language tables, one scene singleton each (created on first use and
// kept across scene loads). A table is filled on request with its language's
// texts of all keys in key order (word_is.h) and answers a label's request for
// one position with the message "translated_text_is". The texts themselves are
// data: assets/localisation/<code>.json, one object of key -> text per
// language, read once per process. Arabic is stored in logical order; the
// label shapes it when it shows it.
#pragma once

#include <string>
#include <vector>

#include "game/core/singleton.h"
#include "game/localisation/localisation_messages.h"
#include "game/localisation/word_is.h"
#include "platform/core/game_object.h"

namespace game {

/// Language numbers, as "language_selected" keeps them: 0 none chosen, 1 to 9
/// the tables below; any other number behaves like 0.
inline constexpr int first_language = 1;
inline constexpr int last_language = 9;
inline constexpr int arabic_language = 5;  ///< shaped for right-to-left display when shown

/// The data file of `language` (1 to 9) under `assets_dir`, e.g.
/// "<assets>/localisation/ar.json"; empty for another number.
std::string language_file(const std::string& assets_dir, int language);

/// The texts of `language` (word_count of them), read from its file the first
/// time they are asked for. Empty, with one error line, when the file is
/// missing or does not hold exactly the keys: labels then keep their texts.
const std::vector<std::string>& language_texts(const std::string& assets_dir, int language);

template <class T, int Number>
class language_table : public Singleton<T> {
public:
    static constexpr int language = Number;
    std::vector<std::string> Texts;  ///< position i: the text of the key with ordinal i

    /// The one table of this language, created on first use.
    static T* Instance() { return Singleton<T>::mInstance(); }

    /// Replaces Texts by `temp` entries holding the language's texts (as many
    /// as fit; `temp` is word_count in the game). An unreadable table leaves
    /// Texts empty, so no request is answered.
    void set__words(int temp) {
        const std::vector<std::string>& texts = language_texts(this->engine().assets_dir(), Number);
        Texts.assign(texts.empty() ? 0 : static_cast<size_t>(temp > 0 ? temp : 0), std::string());
        for (size_t i = 0; i < Texts.size() && i < texts.size(); ++i) Texts[i] = texts[i];
    }
    /// The same as set__words; the labels use both.
    void save_words(int temp) { set__words(temp); }
    /// Sends "translated_text_is" with the text at `temp` to `reciever`; a
    /// position outside Texts (or no receiver) sends nothing.
    void what_is_translataion(int temp, engine::GameObject* reciever) {
        if (!reciever || temp < 0 || temp >= static_cast<int>(Texts.size())) return;
        reciever->send(msg::translated_text_is, Texts[static_cast<size_t>(temp)]);
    }
};

class English : public language_table<English, 1> {};
class Chinese : public language_table<Chinese, 2> {};
class Turkey : public language_table<Turkey, 3> {};
class Russia : public language_table<Russia, 4> {};
class Arabic : public language_table<Arabic, 5> {};
class Spanish : public language_table<Spanish, 6> {};
class Vietniem : public language_table<Vietniem, 7> {};
class Indonesia : public language_table<Indonesia, 8> {};
class Japanese : public language_table<Japanese, 9> {};

/// Calls `f` with the table of `language` (created on first use); false, and
/// no call, for a number that has no table.
template <class F>
bool with_language_table(int language, F&& f) {
    switch (language) {
        case English::language: return f(*English::Instance()), true;
        case Chinese::language: return f(*Chinese::Instance()), true;
        case Turkey::language: return f(*Turkey::Instance()), true;
        case Russia::language: return f(*Russia::Instance()), true;
        case Arabic::language: return f(*Arabic::Instance()), true;
        case Spanish::language: return f(*Spanish::Instance()), true;
        case Vietniem::language: return f(*Vietniem::Instance()), true;
        case Indonesia::language: return f(*Indonesia::Instance()), true;
        case Japanese::language: return f(*Japanese::Instance()), true;
        default: return false;
    }
}

}  // namespace game
