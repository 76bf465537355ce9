// One on-screen pad prompt: the glyph of the control bound to an action
// ("RT" beside FIRE, "B" beside AIR), shown beside the HUD's own control only
// while the player is using a game controller, and gone again once they touch
// the mouse, keys or screen. Its text comes from the binding table in the
// letters of the pad plugged in (Xbox letters, PlayStation shapes, Nintendo
// letters), so the prompt always names the control that really does the
// action; the face buttons' glyphs take their pad's colours.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/input/gamepad.h"

namespace game {

class pad_prompt : public engine::Component {
public:
    /// "fire", "scope", "zoom" (both zoom shoulders), "air_strike",
    /// "medical_kit", "switch_weapon", "pause" or "start" (the start panel's
    /// button, which the pause control also presses).
    std::string action;

    void start() override;
    void update() override;
    /// Whether the glyph shows now.
    bool shown() const { return shown_; }

    /// The glyph text of an action name on a pad of that layout; "" for a name that is none.
    static std::string glyph_for(const std::string& action,
                                 engine::input::PadLayout layout = engine::input::PadLayout::Xbox);

private:
    void show(bool shown);
    void write_glyph(engine::input::PadLayout layout);
    bool shown_ = true;
    engine::input::PadLayout written_ = engine::input::PadLayout::Xbox;
};

}  // namespace game
