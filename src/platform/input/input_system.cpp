// Headless input frames.
#include "platform/input/input_system.h"

#include "platform/core/engine.h"

namespace engine::input {

void InputSystem::end_frame() {
    // Advancing here as well would step scripted drags twice per frame, so the game would miss
    // phases the window's pump had begun.
    if (fed_by_window_) return;
    state_.begin_frame();
    pad_.begin_frame();
}

InputSystem& install_input(Engine& engine) {
    if (auto* existing = engine.system<InputSystem>()) return *existing;
    return engine.add_system(std::make_unique<InputSystem>());
}

}  // namespace engine::input
