// The results panel's double-coins button: on a phone it shows only while a
// rewarded video is ready; a press plays one and hides the button. The reward
// itself comes back through the ads object's "ad_the_reward".
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class ads_calling;

class double_coins : public engine::Component {
public:
    engine::Ref<ads_calling> vantor_ads_script;

    void start() override { check_again_for_ad_avail(); }
    void check_again_for_ad_avail();
    /// The button's press.
    void double_coins_pressed();
};

}  // namespace game
