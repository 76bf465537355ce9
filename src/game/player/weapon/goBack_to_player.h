// The golden bullet's camera after the impact: it looks back at the bullet's
// last place while flying home to the player, and ends the golden-bullet
// sequence when it arrives.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace game {

class goBack_to_player : public engine::Component {
public:
    bool start_going_back = false;
    float speed = 300.0f;          ///< units per second
    engine::ObjectRef target_obj;  ///< what it looks at on the way
    engine::ObjectRef player_trans;///< the player

    void start() override;
    void update() override;
    /// Starts the return flight, looking at `look_at` ("start_backing").
    void start_backing(engine::GameObject* look_at);

private:
    void finish();
};

}  // namespace game
