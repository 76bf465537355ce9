// Every point a soldier is sent to can be reached: on each shipped level the
// navmesh comes within the movement's arrival distance of every firing and
// attack point (one list), of every pillar's step-out point and of every
// wander point, by a whole path from the soldiers' spawn points. A point the
// mesh stops short of leaves its soldier standing there for good.
#include <string>

#include <glm/geometric.hpp>

#include "content_fixture.h"
#include "game/level/array_start_pos.h"
#include "game/level/dest_positions.h"
#include "game/level/position_distributor.h"
#include "game/level/target_properties.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_system.h"

namespace content_test {
namespace {

constexpr float kArrival = 0.2f;   // the movement takes a point as reached this close, units
constexpr float kMargin = 0.05f;   // agents stop a little short of a mesh edge

class AttackPoints : public ContentTest {};

TEST_F(AttackPoints, EveryLevelsPointsAreReachableWithinTheArrivalDistance) {
    for (int level = 1; level <= 30; ++level) {
        ASSERT_TRUE(load_level(level)) << "level " << level;
        auto* nav = eng->system<engine::nav::NavSystem>();
        ASSERT_TRUE(nav && nav->ensure_built()) << "level " << level;
        const engine::nav::NavMesh& mesh = *nav->mesh();
        engine::GameObject* env = eng->find_with_tag("env");
        auto* record = env ? env->get_component<game::array_start_pos>() : nullptr;
        ASSERT_TRUE(record && !record->array_enemy_pos.empty()) << "level " << level;
        const glm::vec3 spawn = record->array_enemy_pos[0]->transform().position();

        auto check = [&](const engine::GameObject* point, const char* what) {
            const glm::vec3 p = point->transform().position();
            const std::string where = "level " + std::to_string(level) + " " + what + " " + point->path();
            engine::nav::Path path = mesh.find_path(spawn, p);
            ASSERT_TRUE(path.found) << where;
            EXPECT_FALSE(path.partial) << where;
            ASSERT_FALSE(path.points.empty()) << where;
            EXPECT_LT(glm::distance(path.points.back(), p), kArrival - kMargin) << where;
        };
        auto* firing = eng->find_with_tag("dest_pos")->get_component<game::dest_positions>();
        ASSERT_NE(firing, nullptr);
        for (const auto& point : firing->dest_pos) {
            check(point.get(), "firing and attack point");
            if (auto* props = point->get_component<game::target_properties>(); props && props->is_pillar)
                check(props->pillar_new_destination.get(), "step-out point");
        }
        auto* wander = eng->find_with_tag("dest_wand")->get_component<game::position_distributor>();
        ASSERT_NE(wander, nullptr);
        for (const auto& point : wander->wandering_pos) check(point.get(), "wander point");
    }
}

}  // namespace
}  // namespace content_test
