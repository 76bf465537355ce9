// A full-screen overlay that fades in each time its object is switched on:
// `incrementStep` runs from 0 to 1 over `fade_duration` seconds of real time
// (so it keeps its pace in slow motion) and the overlay's alpha follows it
// along an ease-in-out curve from `start_alpha` to `end_alpha`. The overlay is
// the "Image" or "ScreenTexture" on the same object.
#pragma once

#include "platform/core/component.h"

namespace game {

class curve_fadeout_image : public engine::Component {
  public:
    /// Progress of the fade, 0 to 1.
    float incrementStep = 0.0f;
    /// Real seconds from 0 to 1 (0 or less: at once).
    float fade_duration = 1.0f;
    /// Alpha at the start and at the end of the fade, 0 to 1.
    float start_alpha = 0.0f;
    float end_alpha = 1.0f;

    void on_enable() override;
    void update() override;

    /// The alpha for a progress `t` in [0, 1].
    float alpha_at(float t) const;

  private:
    void apply();
};

}  // namespace game
