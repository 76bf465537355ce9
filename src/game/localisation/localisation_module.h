// Registers the localisation's components (the labels' language switch and
// the nine language tables) so that scenes and the console can name them.
#pragma once

namespace engine {
class Registry;
}

namespace game {

/// Registers Language_Changer and the nine tables; harmless to call twice.
void register_localisation_types(engine::Registry& r);

}  // namespace game
