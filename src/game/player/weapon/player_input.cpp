// The run's input; see player_input.h.
#include "game/player/weapon/player_input.h"

#include "platform/input/input_state.h"

namespace game::player_input {

namespace {
const engine::input::InputState* g_input = nullptr;
}  // namespace

const engine::input::InputState* state() { return g_input; }
void attach(const engine::input::InputState* s) { g_input = s; }
glm::vec2 screen_size() { return g_input ? g_input->screen_size() : glm::vec2(1280.0f, 720.0f); }

}  // namespace game::player_input
