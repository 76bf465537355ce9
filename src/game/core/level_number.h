// The number of the level being played (1-based). It lives here, at the bottom
// of the game's modules, because the level flow, the interface, the enemies and
// every way into a level read or set it; GameManager::level_no is this value
// under the name scenes and the console know. It survives scene loads; the
// level set-up corrects it when the level scene loads.
#pragma once

namespace game {

/// The level being played; 0 until a level is chosen.
inline int current_level_no = 0;

}  // namespace game
