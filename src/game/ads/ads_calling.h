// The interstitial waterfall and the rewarded video, on the ads object. The
// waterfall is five network entries in an order fixed by the country when the
// component starts; each entry either shows its advertisement or passes the
// request on with "rotate_ads", all within the call that started it.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class chartboost_implementation;
class vantor_ads_calling;

class ads_calling : public engine::Component {
public:
    engine::ObjectRef ingameGUI_script;  ///< the level interface found when a reward is granted
    std::vector<std::string> formation;
    std::vector<std::string> selected_formation;
    engine::ObjectRef is_double_coins;  ///< the button that asked for the current rewarded video
    int ad_counter = 0;
    engine::Ref<chartboost_implementation> CB_script;
    engine::Ref<vantor_ads_calling> vantor_script;

    /// The waterfall for a country: network F first in "India", network V first elsewhere.
    static std::vector<std::string> waterfall_for(const std::string& country);

    void awake() override;
    void start() override;
    void start_ad();
    void rotate_ads();
    void ad_the_reward();
    bool is_reward_avail();
    void show_reward(engine::GameObject* temp);

private:
    void send_entry();
};

}  // namespace game
