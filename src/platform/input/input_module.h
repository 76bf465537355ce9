// Start-up entry points of the input service (it has no scene components).
#pragma once

#include "platform/input/input_system.h"

namespace engine {
class Registry;
}

namespace engine::input {

/// Nothing to register yet; kept so every service starts the same way.
inline void register_input_types(Registry&) {}

}  // namespace engine::input
