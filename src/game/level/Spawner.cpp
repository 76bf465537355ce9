// Spawner: timed creation of "Enemy" objects.
#include "game/level/Spawner.h"

#include "platform/core/engine.h"
#include "platform/render/render_components.h"

namespace game {

void Spawner::start() {
    // The spawner's own marker is only for the scene editor.
    if (auto* r = game_object().get_component<engine::render::MeshRenderer>()) r->set_enabled(false);
}

void Spawner::update() {
    if (!ObjectSpawn) return;
    engine::Engine& eng = engine();
    if (float(eng.count_with_tag("Enemy")) >= ObjectCount) return;
    // With the defaults 0 and 20, nothing is made before the game clock reads 20 s.
    if (eng.time().time < double(timeSpawnTemp) + double(TimeSpawn)) return;
    int a = eng.random().range(-Radiun, Radiun);
    int b = eng.random().range(-Radiun, Radiun);
    glm::vec3 at = transform().position() + glm::vec3(float(a), 20.0f, float(b));
    engine::GameObject* made = eng.instantiate(ObjectSpawn, at, glm::quat(1, 0, 0, 0));
    if (made) {
        if (engine::GameObject* p = parent.get()) made->transform().set_parent(&p->transform(), true);
        float size = float(eng.random().range(5, 20));
        made->transform().set_local_scale(glm::vec3(size));
    }
    // Set even when nothing was created, so a failed attempt also waits a full TimeSpawn.
    timeSpawnTemp = float(eng.time().time);
}

}  // namespace game
