// The look of a music or sound switch: the "on" icon and "YES", or the "off"
// icon and "NO". "sprite_swap" shows the music state ("Music"),
// "sprite_swap2" the sound state ("Audio"); on its first frame a switch shows
// the sound state, whichever it stands for.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class sprite_switch : public engine::Component {
public:
    std::string image_1;  ///< the icon for "on"
    std::string image_2;  ///< the icon for "off"

    void start() override;
    void sprite_swap();
    void sprite_swap2();

private:
    void show_off(bool off);
    engine::Ref<engine::ui::Image> image_;
    engine::Ref<engine::ui::Text> text_;
};

}  // namespace game
