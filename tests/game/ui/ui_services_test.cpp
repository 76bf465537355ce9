// The interface's links, sharing and main-menu reads go through the installed
// parts: with none installed every answer is "absent" (no address opened,
// nothing shared, the level count left alone); an installed part is asked.
#include <optional>
#include <string>
#include <vector>

#include "game/ui/rate_us_panel.h"
#include "game/ui/show_values.h"
#include "ui_fixture.h"

namespace {

// Presses the interface's link and share buttons and compares what reaches the outside with and
// without installed parts. Parts fills both roles at once, building each link from the requested
// name, counting shares and reporting 30 levels. The fixture replaces the global url_opener with a
// recorder, so a press shows up in opened or in shares. Parts are installed by pointer before the
// scene loads.
class Parts : public game::SharingService, public game::MainMenuInfo {
public:
    int shares = 0;
    std::string link(std::string_view name) const override { return "https://example.test/" + std::string(name); }
    bool share_game(engine::Engine&) override {
        ++shares;
        return true;
    }
    std::optional<int> levels_in_mission(engine::Engine&) const override { return 30; }
};

class UiServicesTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        game::url_opener = [this](const std::string& url) { opened.push_back(url); };
    }
    void TearDown() override {
        // The recorder captures this fixture, so the global opener must be cleared before the
        // fixture is gone.
        game::url_opener = nullptr;
        game::install_sharing(nullptr);
        UiTest::TearDown();
    }
    /// Every button that opens or shares something, pressed once.
    void press_every_link_button() {
        gui()->rate_us_pressed();
        gui()->open_more_games();
        gui()->fb_link();
        gui()->simple_share();
        on<game::rate_us_panel>("/ingamegui/rate")->rate_us_pressed();
    }
    std::vector<std::string> opened;
};

}  // namespace

TEST_F(UiServicesTest, WithoutPartsNothingIsOpenedOrShared) {
    load_level();
    press_every_link_button();
    EXPECT_TRUE(opened.empty());
}

TEST_F(UiServicesTest, InstalledSharingOpensItsLinksAndShares) {
    Parts parts;
    game::install_sharing(&parts);
    load_level();
    press_every_link_button();
    // The order follows the presses; rate_us_link comes twice, first from the interface and last
    // from the rate panel, while simple_share adds no address.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.test/rate_us_link",
                                                "https://example.test/more_games_link1",
                                                "https://example.test/fb_link",
                                                "https://example.test/rate_us_link"}));
    EXPECT_EQ(parts.shares, 1);
}

TEST_F(UiServicesTest, StoredCountLabelCopiesTheMainMenusLevelCountOnlyWhenThereIsOne) {
    const char* scene = R"({"objects":[{"name":"coins","components":[{"type":"Text"},{"type":"show_values"}]}]})";
    ASSERT_TRUE(load(scene));
    steps(1);
    EXPECT_EQ(on<game::show_values>("/coins")->levels_count, 0);
    Parts parts;
    game::install_main_menu_info(&parts);
    // Loading again builds a new show_values, so the 30 cannot be left over from the first
    // component.
    ASSERT_TRUE(load(scene));
    steps(1);
    EXPECT_EQ(on<game::show_values>("/coins")->levels_count, 30);
}
