// The demo's heads-up display: health, kills and ammunition, fire, scope, reload
// and pause buttons, a zoom slider and the scope overlay. Built on a Canvas so it
// also shows how the game's screens are put together.
#pragma once

#include "platform/render/model_library.h"
#include "platform/ui/canvas.h"

namespace engine::render::demo {

struct Hud {
    ui::Canvas canvas;
    ui::WidgetId health, kills, ammo, fire, scope_button, reload, pause, zoom, scope_overlay, scope_left, scope_right,
        crosshair, hint;
    bool scoped = false;
    int shots = 0;

    /// Builds the widgets; textures come from `models`.
    void build(ModelLibrary& models);
    /// Shows or hides the scope overlay (and the plain cross-hair).
    void set_scoped(bool on);
};

}  // namespace engine::render::demo
