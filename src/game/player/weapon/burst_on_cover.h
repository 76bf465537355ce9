// Something that bursts when its body strikes cover: it leaves an explosion
// where it was and disappears. Scenes and templates know it as "eexxplode".
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace game {

class burst_on_cover : public engine::Component {
public:
    engine::TemplateRef explosion;  ///< the burst effect

    void on_collision_enter(engine::GameObject& other) override;
};

}  // namespace game
