// The record that carries the chosen weapon and its upgrade levels from the
// weapon shop into a level. The weapon number itself lives in the settings
// store ("weapon_sel_1"), so it is kept between launches.
#pragma once

#include "game/core/singleton.h"

namespace game {

class game_data : public Singleton<game_data> {
public:
    int ist_clip_size = 1;  ///< clip-size upgrade level of the selected weapon
    int ist_damage = 1;     ///< damage upgrade level (the weapon reads the store itself)
    int zoom = 1;           ///< zoom upgrade level
    int stability = 1;      ///< never changed after creation

    /// The one game_data, adopted or created.
    static game_data* Instance() { return mInstance(); }
    static void set_Instance(game_data* value) { set_mInstance(value); }

    /// The selected weapon number; writes the default 1 first when the key is
    /// missing. 1 when no settings store is attached.
    int ist_weapon_no() const;
    /// Selects a weapon (no range check, as the shop only offers real ones).
    void set_ist_weapon_no(int weapon_number);
};

}  // namespace game
