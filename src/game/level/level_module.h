// Registers the level-flow components and the shared level counters so that
// scenes and the console can name them.
#pragma once

namespace engine {
class Registry;
}

namespace game {

/// Registers every component of the level flow; harmless to call twice.
void register_level_types(engine::Registry& r);


}  // namespace game
