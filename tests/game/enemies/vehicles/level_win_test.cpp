// A level with vehicles is won only when every vehicle of its quotas has been
// destroyed, each destruction counted once, whichever way it came.
#include "game/level/GameManager.h"
#include "vehicles_fixture.h"

namespace {

struct EndProbe : engine::Component {
    std::vector<bool> results;
    void game_is_ended(bool won) { results.push_back(won); }
};

class LevelWin : public VehiclesFixture {
  protected:
    void SetUp() override {
        VehiclesFixture::SetUp();
        engine::Registry::instance()
            .component<EndProbe>("EndProbe")
            .op("game_is_ended", &EndProbe::game_is_ended);
        load(R"({"objects":[
            {"name":"ingamegui", "tag":"ingamegui", "components":[
                {"type":"GameManager", "max_drone":2, "max_heli":1, "max_humvee":1}, {"type":"EndProbe"}]}]})");
        eng.step_frame();
        manager = find("/ingamegui")->get_component<game::GameManager>();
        end = find("/ingamegui")->get_component<EndProbe>();
        game::GameManager::waves_completed = true;  // every wave sent, no soldier left
    }
    game::GameManager* manager = nullptr;
    EndProbe* end = nullptr;
};

TEST_F(LevelWin, WonWhenEveryVehicleIsDestroyedOnce) {
    engine::GameObject* drone_a = spawn("drone", {0, 10, 0});
    engine::GameObject* drone_b = spawn("drone", {5, 10, 0});
    engine::GameObject* heli = spawn("heli", {0, 20, 0});
    engine::GameObject* car = spawn("humvee", {0, 0, 30});
    frames(2);

    // The same drone destroyed twice over counts once: not won yet.
    drone_a->send_message("explode");
    drone_a->send_message("damage_is", 5000.0f);
    heli->send_message("damage_is", 10000.0f);  // a rocket
    car->send_message("explode");               // a projectile's collision
    frames(12);
    EXPECT_EQ(game::GameManager::drone_destroyed, 1);
    EXPECT_FALSE(manager->is_game_end);

    // The air strike's whole-number damage finishes the last drone.
    drone_b->send_message("damage_is", 350);
    frames(12);
    EXPECT_FALSE(manager->is_game_end) << "350 of 700";
    drone_b->send_message("damage_is", 351);
    frames(12);
    EXPECT_TRUE(manager->is_game_end);
    EXPECT_TRUE(manager->is_game_status);
    run(0.5f);
    EXPECT_EQ(end->results, std::vector<bool>{true});
}

}  // namespace
