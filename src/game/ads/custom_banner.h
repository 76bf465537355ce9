// One random house banner in place of the network banner: "on_btn_banner"
// shows one chosen at random, "close_btn_banner" hides them all. The banners
// start hidden.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class custom_banner : public engine::Component {
public:
    std::vector<engine::ObjectRef> banners;
    engine::ObjectRef ads_Object;  ///< the ads object, looked up by tag

    void on_enable() override;
    void on_btn_banner();
    void close_btn_banner();
    void more_game_pressed_1();
    void open_link(std::string pkg_id);

private:
    void show_random();
};

}  // namespace game
