// A small timed spawner of shootable enemies (tagged "Enemy"): while fewer
// than ObjectCount exist, it makes one every TimeSpawn seconds of game time,
// scattered around and 20 units above itself, with a random size.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/value.h"

namespace game {

class Spawner : public engine::Component {
public:
    engine::ObjectRef parent;          ///< new objects become its children (optional)
    engine::TemplateRef ObjectSpawn;   ///< what is made; nothing happens while empty
    float timeSpawnTemp = 0.0f;        ///< game clock of the last spawn, s
    float TimeSpawn = 20.0f;           ///< seconds between spawns
    float ObjectCount = 0.0f;          ///< spawning pauses at this many "Enemy" objects
    int Radiun = 0;                    ///< horizontal scatter, units

    void start() override;
    void update() override;
};

}  // namespace game
