// Scene stripping; see env_component_toner.h.
#include "game/scenery/env_component_toner.h"

#include "game/scenery/render_seams.h"

namespace game {

void env_component_toner::start() { render_seams::strip_shadows_and_mesh_colliders(engine()); }

}  // namespace game
