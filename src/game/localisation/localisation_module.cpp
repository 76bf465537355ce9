// Field and operation tables of the localisation.
#include "game/localisation/localisation_module.h"

#include <string>
#include <vector>

#include "game/localisation/Language_Changer.h"
#include "game/localisation/language_tables.h"
#include "game/localisation/localisation_messages.h"
#include "platform/core/registry.h"
#include "platform/ui/ui_module.h"

namespace game {

namespace {

// what_is_translataion takes a position and a receiver, two arguments, so it
// is reached by type (Language_Changer), not by a message.
template <class T>
void register_table(engine::Registry& r, const char* name) {
    // Texts and the two operations are inherited from language_table, so their addresses have the
    // base's member-pointer type; the casts turn them into members of T, the registered component.
    r.component<T>(name)
        .field("Texts", static_cast<std::vector<std::string> T::*>(&T::Texts))
        .op("set__words", static_cast<void (T::*)(int)>(&T::set__words))
        .op("save_words", static_cast<void (T::*)(int)>(&T::save_words));
}

}  // namespace

void register_localisation_types(engine::Registry& r) {
    // my_text below refers to a UI type, engine::ui::Text.
    engine::ui::register_ui_types(r);
    using lc = Language_Changer;
    // The operation is bound through the same message constant that the tables send, so the name
    // and the string argument agree on both sides.
    r.component<lc>("Language_Changer")
        .field("is_own_text", &lc::is_own_text)
        .field("extra_text", &lc::extra_text)
        .field("typesStrings", &lc::typesStrings)
        .field("word_text_is", &lc::word_text_is)
        .field("my_text", &lc::my_text)
        .field("selected_text_count_is", &lc::selected_text_count_is)
        .op(msg::translated_text_is, &lc::translated_text_is);
    // One value shared by all labels, so it is registered by its address under the type's name
    // instead of as a field of an instance.
    r.static_field("Language_Changer", "language_number", &lc::language_number);

    // Each language is a distinct type with its own singleton, so a new table needs its own line
    // here.
    register_table<English>(r, "English");
    register_table<Chinese>(r, "Chinese");
    register_table<Turkey>(r, "Turkey");
    register_table<Russia>(r, "Russia");
    register_table<Arabic>(r, "Arabic");
    register_table<Spanish>(r, "Spanish");
    register_table<Vietniem>(r, "Vietniem");
    register_table<Indonesia>(r, "Indonesia");
    register_table<Japanese>(r, "Japanese");
}

}  // namespace game
