// Each level's point lists are large enough for its soldiers and vehicles,
// every point is placed, and no two levels are laid out alike.
#include <algorithm>
#include <set>
#include <sstream>

#include "content_fixture.h"
#include "game/level/array_start_pos.h"
#include "game/level/class_of_trans.h"
#include "game/level/dest_positions.h"
#include "game/level/enemy_spawner.h"
#include "game/level/position_distributor.h"
#include "game/level/target_properties.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_system.h"

namespace content_test {
namespace {

// Loads levels 1 to kLevels and holds their placed points against the spawner's tables and the
// navmesh. Objects are looked up by tag and then by component, and no frames are stepped beyond
// what loading runs, so the lists are seen as the scene sets them up. The parameterised tests take
// one level per engine; the last two load the levels one after another in a single engine to
// compare them.
constexpr int kLevels = 30;

engine::GameObject* tagged(engine::Engine& e, const char* tag) { return e.find_with_tag(tag); }

// Gives 0 when the object or its list is missing and -1 when an entry is unset, so one hole fails
// the "at least 1" checks: five points with one empty give -1, not 4.
int points_of(engine::Engine& e, const char* tag) {
    engine::GameObject* o = tagged(e, tag);
    auto* list = o ? o->get_component<game::class_of_trans>() : nullptr;
    if (!list) return 0;
    for (auto& p : list->trasn)
        if (!p) return -1;
    return int(list->trasn.size());
}

// These containers hold their points as child transforms, not in a list. A missing container
// counts 0 and so fails the checks for two.
int children_of(engine::Engine& e, const char* tag) {
    engine::GameObject* o = tagged(e, tag);
    return o ? int(o->transform().child_count()) : 0;
}

class LevelLists : public ContentTest, public ::testing::WithParamInterface<int> {};

TEST_P(LevelLists, AreLargeEnoughForTheLevelsSoldiersAndVehicles) {
    const int n = GetParam();
    ASSERT_TRUE(load_level(n));
    auto* rec = tagged(*eng, "env")->get_component<game::array_start_pos>();
    auto* sp = tagged(*eng, "enemy_spawner")->get_component<game::enemy_spawner>();
    auto* wand = tagged(*eng, "dest_wand")->get_component<game::position_distributor>();
    auto* fire = tagged(*eng, "dest_pos")->get_component<game::dest_positions>();
    ASSERT_TRUE(rec && sp && wand && fire);

    const int first = int(rec->level_elements.size());
    const int per_wave = sp->max_number_of_waves[n];
    // Everyone who ever appears: four first soldiers and one wave of three make 7, so the wander
    // list needs at least 8 points.
    const int soldiers = first + sp->number_of_waves[n] * per_wave;
    // The most that may stand at once: a whole wave arriving while the larger of the first group
    // and min_enemies is still alive. With 4 first soldiers, min_enemies 2 and waves of 3 that is
    // 7.
    const int alive_at_once = std::max(first, sp->min_enemies) + per_wave;
    // Element 0 is what counts as a type-1 soldier here; the loop below limits elements to 0 to 3.
    const int type1 = int(std::count(rec->level_elements.begin(), rec->level_elements.end(), 0));

    ASSERT_GE(rec->array_enemy_pos.size(), 3u);
    for (int t : rec->level_elements) EXPECT_TRUE(t >= 0 && t < 4) << t;
    // Wander points taken by soldiers that die or turn attacker stay taken.
    EXPECT_GT(int(wand->wandering_pos.size()), soldiers);
    // Strictly greater, so at least one firing point stays free even when the larger of the two
    // demands is met in full.
    EXPECT_GT(int(fire->dest_pos.size()), std::max(type1, alive_at_once));
    // Has to run before the cover loop, which dereferences the firing points without checking
    // them.
    for (const auto* list : {&rec->array_enemy_pos, &wand->wandering_pos, &fire->dest_pos})
        for (const auto& p : *list) ASSERT_TRUE(p);

    int blockers = 0, pillars = 0;
    for (const auto& p : fire->dest_pos) {
        auto* tp = p->get_component<game::target_properties>();
        ASSERT_NE(tp, nullptr) << p->path();
        // Unequal bools mean exactly one is set: a point that is both blocker and pillar fails,
        // and so does one that is neither.
        EXPECT_NE(tp->is_blocker, tp->is_pillar) << p->path();
        if (tp->is_pillar) {
            EXPECT_TRUE(tp->pillar_new_destination) << p->path();
        }
        // A bool adds 0 or 1, so these are plain counts of each kind.
        blockers += tp->is_blocker;
        pillars += tp->is_pillar;
    }
    EXPECT_GT(blockers, 0);
    EXPECT_GT(pillars, 0);
    for (engine::GameObject* cover : eng->find_all_with_tag("blocker")) {
        EXPECT_NE(cover->get_component("BoxCollider"), nullptr) << cover->path();
        EXPECT_NE(cover->get_component("NavMeshObstacle"), nullptr) << cover->path();
    }
    EXPECT_GE(eng->count_with_tag("explosion_barrel"), 2);

    // Vehicles: armoured cars pair spawn and stopping points by index; flyers
    // need hover points and a container of at least two wander points.
    const int cars = points_of(*eng, "humvee_spawn_pos");
    // Needed besides the next line: two missing lists would both count 0 and pass as equal.
    EXPECT_GE(cars, 1);
    EXPECT_EQ(points_of(*eng, "humvee_end_pos"), cars);
    EXPECT_GE(points_of(*eng, "heli_spawn_pos"), 1);
    EXPECT_GE(points_of(*eng, "heli_dest_pos"), 1);
    EXPECT_GE(points_of(*eng, "drone_dest_first_pos"), 1);
    EXPECT_GE(children_of(*eng, "heli_moving_container"), 2);
    EXPECT_GE(children_of(*eng, "drone_moving_container"), 2);
    // Stops the test here if unset, because the next line reads through it.
    ASSERT_TRUE(sp->drone_start_pos);
    // The spawner's limit may not exceed the points placed: with 4 points a limit of 4 passes and
    // 5 fails.
    EXPECT_GE(int(sp->drone_start_pos->trasn.size()), sp->max_drone_start_pos);
    // Birds are optional, so the rule applies only where the container exists.
    if (tagged(*eng, "bird_moving_container")) {
        EXPECT_GE(children_of(*eng, "bird_moving_container"), 2);
    }
}

TEST_P(LevelLists, EveryGroundPointIsOnTheNavmeshAndReachableFromTheSpawnPoints) {
    ASSERT_TRUE(load_level(GetParam()));
    auto* nav = eng->system<engine::nav::NavSystem>();
    // The mesh is dereferenced on the next line, so it must be built first.
    ASSERT_TRUE(nav && nav->ensure_built());
    const engine::nav::NavMesh& mesh = *nav->mesh();
    auto* rec = tagged(*eng, "env")->get_component<game::array_start_pos>();
    // Raw pointers are enough, as no frame runs and no scene is loaded while they are in use.
    std::vector<engine::GameObject*> points;
    for (auto& p : rec->array_enemy_pos) points.push_back(p.get());
    for (auto& p : tagged(*eng, "dest_wand")->get_component<game::position_distributor>()->wandering_pos)
        points.push_back(p.get());
    for (auto& p : tagged(*eng, "dest_pos")->get_component<game::dest_positions>()->dest_pos) {
        points.push_back(p.get());
        // A pillar has a second destination that soldiers must also be able to reach, so it joins
        // the list.
        if (auto* tp = p->get_component<game::target_properties>(); tp && tp->pillar_new_destination)
            points.push_back(tp->pillar_new_destination.get());
    }
    for (const char* tag : {"humvee_spawn_pos", "humvee_end_pos"})
        for (auto& p : tagged(*eng, tag)->get_component<game::class_of_trans>()->trasn) points.push_back(p.get());

    // One starting point is enough: the other spawn points are in the list as well, so each of
    // them has to be joined to this one.
    const glm::vec3 from = rec->array_enemy_pos[0]->transform().position();
    for (engine::GameObject* p : points) {
        const glm::vec3 at = p->transform().position();
        auto on = mesh.nearest_point(at, {0.6f, 1.0f, 0.6f});
        ASSERT_TRUE(on.has_value()) << p->path() << " is off the navmesh";
        // Measures ground distance only, leaving height out. An offset of 0.5 in x and 0.4 in z is
        // about 0.64 and fails, although neither part reaches 0.6.
        EXPECT_LT(glm::distance(glm::vec2(on->x, on->z), glm::vec2(at.x, at.z)), 0.6f) << p->path();
        auto path = mesh.find_path(from, at);
        // A partial path ends short of its goal, so being found is not enough.
        EXPECT_TRUE(path.found && !path.partial) << p->path() << " cannot be reached";
    }
}

// Range leaves out its end, hence the + 1: levels 1 to 30.
INSTANTIATE_TEST_SUITE_P(AllLevels, LevelLists, ::testing::Range(1, kLevels + 1));

/// What a player meets first: the post, the look limits, the first soldiers, the
/// spawn points, the cover and the waves.
std::string layout_of(engine::Engine& e, int n) {
    std::ostringstream s;
    auto* rec = e.find_with_tag("env")->get_component<game::array_start_pos>();
    auto* sp = e.find_with_tag("enemy_spawner")->get_component<game::enemy_spawner>();
    // One coordinate stands for each point, x for posts and spawn points and z for cover, so
    // levels that differ only in the others count as alike.
    s << rec->player_start_pos->transform().position().x << ' ' << rec->rot_x_limits.x << ' ';
    // No separator is needed, since each element is a single digit from 0 to 3.
    for (int t : rec->level_elements) s << t;
    for (auto& p : rec->array_enemy_pos) s << ' ' << p->transform().position().x;
    for (engine::GameObject* c : e.find_all_with_tag("blocker")) s << ' ' << c->transform().position().z;
    // One wave of three reads " w1x3".
    s << " w" << sp->number_of_waves[n] << 'x' << sp->max_number_of_waves[n];
    return s.str();
}

TEST_F(ContentTest, NoTwoLevelsAreLaidOutAlike) {
    std::set<std::string> seen;
    for (int n = 1; n <= kLevels; ++n) {
        ASSERT_TRUE(load_level(n));
        // insert reports false when the same text is already in the set, so the level named is the
        // later one of an equal pair.
        EXPECT_TRUE(seen.insert(layout_of(*eng, n)).second) << "level " << n;
    }
}

TEST_F(ContentTest, BirdsCircleOnlyOverTheLevelsThatHaveThem) {
    int with_birds = 0;
    for (int n = 1; n <= kLevels; ++n) {
        ASSERT_TRUE(load_level(n));
        with_birds += tagged(*eng, "bird_moving_container") != nullptr;
    }
    // Together these bounds ask for at least one level with birds and at least one without.
    EXPECT_GT(with_birds, 0);
    EXPECT_LT(with_birds, kLevels);
}

}  // namespace
}  // namespace content_test
