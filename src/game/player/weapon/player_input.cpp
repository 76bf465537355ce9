// The run's input; see player_input.h.
#include "game/player/weapon/player_input.h"

#include "platform/input/input_state.h"

namespace game::player_input {

namespace {
// Neither pointer is owned: whoever attaches an input must keep it alive until it is detached with
// nullptr or replaced. Both start out null, so users of state() and pad() must check before
// reading.
const engine::input::InputState* g_input = nullptr;
const engine::input::GamepadState* g_pad = nullptr;
}  // namespace

const engine::input::InputState* state() { return g_input; }
void attach(const engine::input::InputState* s) { g_input = s; }
const engine::input::GamepadState* pad() { return g_pad; }
void attach_pad(const engine::input::GamepadState* p) { g_pad = p; }
glm::vec2 screen_size() { return g_input ? g_input->screen_size() : glm::vec2(1280.0f, 720.0f); }

}  // namespace game::player_input
