// The scene messages that the localisation answers, declared once with their
// argument's type.
#pragma once

#include <string>

#include "platform/core/message.h"

namespace game::msg {

/// A table's answer to a label: the text of the label's key (Language_Changer).
inline const engine::Message<std::string> translated_text_is{"translated_text_is"};

}  // namespace game::msg
