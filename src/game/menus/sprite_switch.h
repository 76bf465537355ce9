// The look of a music or sound switch: the "on" icon and "YES", or the "off"
// icon and "NO". "sprite_swap" shows the music state ("Music"),
// "sprite_swap2" the sound state ("Audio"). On its first frame a switch shows
// the sound state, or the music state when it says it stands for music (so a
// player who switched the music off sees NO on it the next time).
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
    std::string image_1;       ///< the icon for "on"
    std::string image_2;       ///< the icon for "off"
    bool shows_music = false;  ///< the first frame shows "Music" instead of "Audio"

    void start() override;
    void sprite_swap();
    void sprite_swap2();

  private:
    void show_off(bool off);
    engine::Ref<engine::ui::Image> image_;
    engine::Ref<engine::ui::Text> text_;
};

}  // namespace game
