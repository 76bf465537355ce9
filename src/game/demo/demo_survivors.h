// Who is still up when an autoplayed level runs out of time: each living enemy
// with where it stands, what its current phase is doing, the point it is
// heading for or holding, and whether a line from the player's view meets it
// (so a soldier that can never be shot is told from one the demo player
// merely failed to find).
#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

struct demo_survivor {
    std::string name;
    std::string state;      ///< the phase and what it is doing, e.g. "attacking running"
    float position[3] = {0, 0, 0};
    bool has_point = false;  ///< the soldier has a point it runs to or holds
    float point[3] = {0, 0, 0};
    bool seen = false;       ///< some part of it is in plain sight of the view
    int health = 0;
};

/// Every living soldier and vehicle of the level, in scene order.
std::vector<demo_survivor> demo_survivors(engine::Engine& engine);

/// The survivors as a JSON array: `[{"name":..,"state":..,"at":[x,y,z],"point":[x,y,z],"seen":b,"health":h},...]`
/// ("point" only when it has one).
std::string demo_survivors_json(const std::vector<demo_survivor>& survivors);

}  // namespace game
