// Key names and their scene-file form; see word_is.h.
#include "game/localisation/word_is.h"

namespace game {

// Converts text keys between their names and ordinals, with word_names as the lookup for both
// directions. from_value takes either form and writes out only on success, so a refused value
// leaves the old key in place.
bool word_from_name(std::string_view name, Word_is& out) {
    for (int i = 0; i < word_count; ++i) {
        if (word_names[static_cast<size_t>(i)] == name) {
            out = static_cast<Word_is>(i);
            return true;
        }
    }
    return false;
}

}  // namespace game

namespace engine {

bool Codec<game::Word_is>::from_value(const Value& v, game::Word_is& out, std::string& err) {
    game::Word_is key{};
    if (v.kind() == Value::Kind::String) {
        if (!game::word_from_name(v.as_string(), key)) {
            err = "no text key is named '" + v.as_string() + "'";
            return false;
        }
    } else if (v.kind() == Value::Kind::Int) {
        // No range check here: 200 is accepted as ordinal 200.
        key = static_cast<game::Word_is>(v.as_int());
    } else {
        err = std::string("expected a text key (name or number), got ") + Value::kind_name(v.kind());
        return false;
    }
    // Tested after both branches so that the name and the number 44 meet the same refusal.
    if (key == game::Word_is::reserved) {
        err = "the text key at position 44 is reserved: no label shows it";
        return false;
    }
    out = key;
    return true;
}

Value Codec<game::Word_is>::to_value(game::Word_is v) {
    const std::string_view name = game::word_name(v);
    // An ordinal such as 200 has no name and is written as a number, which from_value reads back
    // unchanged.
    if (name.empty()) return Value(static_cast<int>(v));
    return Value(std::string(name));
}

}  // namespace engine
