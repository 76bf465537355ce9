// The scene messages that the menus answer, declared once with
// their argument's type. Senders in any module include this leaf header and
// send through these declarations; the answering operations register under them.
#pragma once

#include <string>

#include "platform/core/message.h"

namespace game::msg {

inline const engine::Message<> onlick_next_pressed{"onlick_next_pressed"};  // loading_text
inline const engine::Message<> pressed{"pressed"};  // level_button
inline const engine::Message<std::string> start_loading{"start_loading"};  // loading_text
inline const engine::Message<> start_loading_loaded{"start_loading_loaded"};  // loading_text

}  // namespace game::msg
