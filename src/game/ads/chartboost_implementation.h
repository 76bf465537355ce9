// Network C's adapter on the ads object: interstitials cached at the default
// and start-up locations, rewarded video at the default location, and the
// library's report of a rewarded video watched to the end.
#pragma once

#include "game/ads/ads_common.h"
#include "platform/core/component.h"

namespace game {

class chartboost_implementation : public engine::Component {
public:
    void start() override;
    void update() override;
    void on_destroy() override;
    void show_CB_ins();
    void show_CB_home();
    void show_CB_ins_starter();
    bool is_reward_avail();
    void show_CB_reward_video();

private:
    void cache_all();
    int subscription_ = 0;
    ads::SceneLoadWatch scenes_;
};

}  // namespace game
