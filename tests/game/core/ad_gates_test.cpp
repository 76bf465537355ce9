// The advertisement gates: closed until their owners answer, and the country
// gate with its override.
#include <gtest/gtest.h>

#include "game/core/ad_gates.h"
#include "game/core/play_state.h"
#include "platform/store/settings_store.h"

namespace {

// Answers for both gates from plain fields, so a test can flip one after installing the object.
// Both start closed, and a test opens only the gate it is about.
struct Open : game::AdGates {
    bool banner = false, level_start = false;
    bool banner_released() const override { return banner; }
    bool level_start_released() const override { return level_start; }
};

class AdGatesTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The installed pointer and play_state outlive a test, while an Open local to the test
        // body is already gone here, so a pointer left installed would dangle into the next test.
        game::install_ad_gates(nullptr);
        game::reset_play_state();
    }
    engine::store::SettingsStore store = engine::store::SettingsStore::in_memory();
};

TEST_F(AdGatesTest, WithNoOwnerBothDateGatesAreClosedAndNoOverrideIsSet) {
    game::install_ad_gates(nullptr);
    EXPECT_FALSE(game::banner_gate_open());
    EXPECT_FALSE(game::level_start_ad_gate_open());
    EXPECT_FALSE(game::play_state.ignore_country);
    store.set_string("which_country", "Pakistan");
    EXPECT_FALSE(game::country_gate_open(&store));
}

TEST_F(AdGatesTest, InstalledAnswersAreReadAndNullPutsTheDefaultsBack) {
    Open gates;
    gates.banner = true;
    game::install_ad_gates(&gates);
    EXPECT_TRUE(game::banner_gate_open());
    EXPECT_FALSE(game::level_start_ad_gate_open());
    // The field changes after install_ad_gates, and the gate follows on its next call: the answer
    // is asked for each time, not copied at install.
    gates.level_start = true;
    EXPECT_TRUE(game::level_start_ad_gate_open());
    game::install_ad_gates(nullptr);
    EXPECT_FALSE(game::banner_gate_open());
}

TEST_F(AdGatesTest, CountryGateIsShutOnlyForTheRestrictedCountryWithoutTheOverride) {
    // The two "Pakistan" rows differ only in the override: false shuts the gate, true opens it.
    // The lower-case row stays open because the match is case-sensitive.
    const struct {
        const char* country;  // nullptr: no key
        bool ignore, open;
    } cases[] = {
        {nullptr, false, true}, {"", false, true},        {"Norway", false, true},
        {"Pakistan", false, false}, {"Pakistan", true, true}, {"pakistan", false, true},
    };
    for (auto c : cases) {
        // Each row gets its own store, so a nullptr row really has no key instead of the country
        // left by the row before.
        auto st = engine::store::SettingsStore::in_memory();
        if (c.country) st.set_string("which_country", c.country);
        game::play_state.ignore_country = c.ignore;
        EXPECT_EQ(game::country_gate_open(&st), c.open) << (c.country ? c.country : "(none)") << " " << c.ignore;
    }
    // The last row left ignore_country false, so the override is not what opens the gate here.
    EXPECT_TRUE(game::country_gate_open(nullptr));  // no store reads as no country
}

}  // namespace
