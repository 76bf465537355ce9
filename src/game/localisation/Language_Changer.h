// A label that shows its caption in the chosen language. When it is enabled it
// reads "language_selected" and either asks that language's table for the text
// of its key (`word_text_is`), or, as an own-text label, shows its own entry
// for the language (`extra_text`, entry 0 for no language chosen). Arabic is
// shaped for right-to-left display as it is put on the label. Labels already
// on screen keep their text until they are next enabled, so a language chosen
// in a menu shows as its panels come back.
#pragma once

#include <string>
#include <vector>

#include "game/localisation/word_is.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/ui_components.h"

namespace game {

class Language_Changer : public engine::Component {
public:
    /// The label shows `extra_text` instead of a shared key. Switched on (for
    /// good) at enable when `extra_text` has entries and none is empty.
    bool is_own_text = false;
    /// Own texts by language number: entry 0 for none chosen, 1 to 9 the languages.
    std::vector<std::string> extra_text;
    /// Working list: the names of all keys in order, rebuilt at each enable.
    std::vector<std::string> typesStrings;
    Word_is word_text_is = Word_is::RateUs;  ///< the key of the caption
    /// The text widget on the label's own object, looked up at each enable (may be absent).
    engine::Ref<engine::ui::Text> my_text;
    /// Working value: the position of `word_text_is` in the key order (-1: none).
    int selected_text_count_is = 0;
    /// The language number read at the latest enable of any label.
    static inline int language_number = 0;

    void on_enable() override;
    /// A table's answer: the caption, shaped first when the language is Arabic.
    void translated_text_is(std::string text);

private:
    void show(const std::string& text);
};

}  // namespace game
