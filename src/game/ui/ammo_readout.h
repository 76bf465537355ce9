// The ammunition of the weapon in hand, "ready / reserve", on its own label:
// the automatic gun's clip, or the bolt rifle's chambered rounds, and the
// reserve ("INF" while reloads cost nothing); the launcher's chambered rocket
// and the rockets behind it.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace game {

class Gun;

class ammo_readout : public engine::Component {
public:
    void update() override;

    /// What the label shows for `gun`.
    static std::string text_for(const Gun& gun);
};

}  // namespace game
