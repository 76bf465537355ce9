// Whether the player's weapon may act now: fire, raise or lower the scope and
// change the zoom. Only while the level is being played: the play mode is
// running (not waiting behind the start panel, paused or over), the start
// delay has let the weapons fire, and no end of the level (victory or the
// player's death) has been decided. Every input path asks this one question.
#pragma once

namespace game {

/// True while the level is being played and the weapon may act.
bool weapon_may_act();

}  // namespace game
