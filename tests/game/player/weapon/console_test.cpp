// The console's aim and fire: turning the view onto a target's collider,
// through the look control when the camera rides on the player, and firing.
#include "weapon_fixture.h"

#include "game/player/weapon/MouseLook.h"
#include "game/player/weapon/weapon_console.h"
#include "platform/console/console.h"

namespace {

class ConsoleTest : public WeaponFixture {
protected:
    void SetUp() override {
        WeaponFixture::SetUp();
        console = std::make_unique<engine::Console>(eng, &store, [this](const std::string& l) { lines.push_back(l); });
        game::add_weapon_commands(*console);
    }
    bool printed(const std::string& part) const {
        for (auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::unique_ptr<engine::Console> console;
    std::vector<std::string> lines;
};

TEST_F(ConsoleTest, AimTurnsThePlayersViewOntoTheColliderCentreAndFireHits) {
    build_player(2);
    player->add_component<game::MouseLook>();
    auto* pivot = eng.create_object("pivot", player);
    motor->FPSmain = pivot;
    camera->transform().set_parent(&pivot->transform(), false);
    camera->transform().set_local_position({0.0f, 1.6f, 0.2f});
    auto* s = add_target(0, "enemy_soldier", {30, 4, 25});
    s->game_object().get_component<engine::physics::Collider>()->center = {0, 0.5f, 0};
    add_target(0, "enemy_soldier", {-30, 0, 25});
    run(0.5f);
    console->run_line("aim /" + s->game_object().name());
    EXPECT_EQ(console->failures(), 0);
    const glm::vec3 want = glm::normalize(glm::vec3(30, 4.5f, 25) - camera->transform().position());
    EXPECT_NEAR(glm::dot(camera->transform().forward(), want), 1.0f, 1e-4f);
    run(0.5f);  // the look control holds the view there
    EXPECT_NEAR(glm::dot(camera->transform().forward(), want), 1.0f, 1e-3f);
    console->run_line("fire");
    run(0.3f);
    EXPECT_EQ(s->damage.size(), 1u);

    // Aim again right after the shot, with the kick still on the pivot: the view
    // must stay on the target as the kick fades.
    console->run_line("aim /" + s->game_object().name());
    run(1.0f);
    EXPECT_NEAR(glm::dot(camera->transform().forward(), want), 1.0f, 1e-3f);
    console->run_line("fire");
    run(0.3f);
    EXPECT_EQ(s->damage.size(), 2u);
}

TEST_F(ConsoleTest, AimWithoutLookControlTurnsTheCamera) {
    auto* s = add_target(0, "Enemy", {-10, -3, 10});
    console->run_line("aim Enemy");
    EXPECT_EQ(console->failures(), 0);
    EXPECT_NEAR(glm::dot(camera->transform().forward(), glm::normalize(glm::vec3(-10, -3, 10))), 1.0f, 1e-4f);
    (void)s;
}

TEST_F(ConsoleTest, BadTargetsAndMissingPlayerFailClearly) {
    console->run_line("aim nowhere");
    EXPECT_EQ(console->failures(), 1);
    EXPECT_TRUE(printed("! no object nowhere"));
    console->run_line("aim");
    EXPECT_TRUE(printed("! usage: aim TARGET"));
    console->run_line("fire");
    EXPECT_TRUE(printed("! no FPSInputController on the Player object"));
    EXPECT_EQ(console->failures(), 3);
}

}  // namespace
