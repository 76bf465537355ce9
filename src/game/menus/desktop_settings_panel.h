// The desktop part of the settings panel: fullscreen, the window's size,
// vertical sync, a field-of-view offset, inverted look, captions and the
// overall volume. Each button stores its setting (the desktop_ keys, and the
// audio's "Captions") and applies it at once through the program's display;
// the labels show the stored values whenever the panel shows.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class desktop_settings_panel : public engine::Component {
  public:
    engine::ObjectRef fullscreen_label;
    engine::ObjectRef window_label;
    engine::ObjectRef vsync_label;
    engine::ObjectRef fov_label;
    engine::ObjectRef invert_label;
    engine::ObjectRef captions_label;
    engine::ObjectRef volume_slider;

    /// The window sizes the size button steps through, in order.
    static const std::vector<std::string>& window_sizes();

    void on_enable() override;

    void toggle_fullscreen();
    void next_window_size();
    void toggle_vsync();
    void fov_up();
    void fov_down();
    void toggle_invert_look();
    void toggle_captions();
    /// The volume slider moved (0 to 1).
    void set_master_volume(float volume);

    /// Applies every stored desktop setting through the display (at start-up).
    static void apply_stored(engine::Engine& engine);

  private:
    void refresh();
    void step_fov(float by);
    bool refreshing_ = false;
};

}  // namespace game
