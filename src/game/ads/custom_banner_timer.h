// The house banner strip: stands in for the network banner while that is not
// ready. Each "on_btn_banner" starts a rotation cycle that, every 5 s of real
// time (pauses do not stop it), shows the next banner; "close_btn_banner"
// stops every cycle and hides the banners, keeping the counter so the next
// rotation goes on where this one stopped.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace game {

class custom_banner_timer : public engine::Component {
public:
    static constexpr float kSeconds = 5.0f;

    std::vector<engine::ObjectRef> banners;
    int counter = 0;  ///< the next banner to show

    void on_enable() override;
    void on_disable() override { stop_all_routines(); }
    void on_application_quit() override { stop_all_routines(); }

    void on_btn_banner();
    void close_btn_banner();
    /// Buttons: the more-games link of the house banners (links::more_games_link1).
    void more_game_pressed_1();
    /// Buttons: the Android store's page of a package.
    void open_link(std::string pkg_id);
    /// Buttons: hides all banners.
    void disable_it();

private:
    engine::Routine cycle();
};

}  // namespace game
