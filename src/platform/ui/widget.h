// The widget kinds the game's screens are made of: panels, text labels, images
// (with horizontal, vertical or radial fill), buttons with press-and-hold state,
// 0..1 sliders and plain screen rectangles with hit tests. Pure data: the canvas
// lays them out and drives them, the ImGui layer draws them.
#pragma once

#include "platform/render/frame.h"
#include "platform/ui/button_look.h"
#include "platform/ui/layout.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <functional>
#include <string>

namespace engine::ui {

struct WidgetId {
    uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
};
inline bool operator==(WidgetId a, WidgetId b) { return a.value == b.value; }

enum class WidgetKind { Panel, Label, Image, Button, Slider, ScreenRect };

enum class Align { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

enum class FillMethod { None, Horizontal, Vertical, Radial };

struct TextStyle {
    float size = 28.0f;  ///< reference pixels
    glm::vec4 colour{1.0f};
    Align align = Align::Centre;
    VAlign valign = VAlign::Middle;
    bool shadow = true;  ///< a dark drop shadow for legibility over the world
};

struct ImageStyle {
    ImageStyle() = default;
    ImageStyle(render::TextureId tex, glm::vec4 c, FillMethod f = FillMethod::None, float amount = 1.0f, float radius = 0.0f)
        : texture(tex), colour(c), fill(f), fill_amount(amount), corner_radius(radius) {}

    render::TextureId texture;  ///< none: a plain colour rectangle
    glm::vec4 colour{1.0f};
    FillMethod fill = FillMethod::None;
    float fill_amount = 1.0f;   ///< 0..1: share shown (from the left, the bottom, or clockwise from the top)
    float corner_radius = 0.0f; ///< reference pixels, for untextured rectangles
    /// A picture known to be clear inside a centred circle (this share of its
    /// half-size) but for lines along its axes (`centre_lines`, the same share,
    /// each side of the axis): only the ring and the two strips are drawn, so a
    /// software renderer does not blend the clear pixels. 0: drawn whole.
    float clear_centre = 0.0f;
    float centre_lines = 0.0f;
    /// With a clear middle: beyond this share of the half-size (out to the
    /// rectangle's edge) the picture is known to be opaque black, which is
    /// drawn as a flat fill rather than sampled. 0: sampled to the edge.
    float plain_rim = 0.0f;
    /// A picture that is a radial fade of its colour (x: clear inside, y: full
    /// beyond, z: its strength there; distances as a share of the half-size per
    /// axis, smooth between): drawn as flat shaded geometry instead of sampled,
    /// which over a whole window costs a software renderer several times less.
    /// z 0: the picture is sampled.
    glm::vec3 radial_fade{0.0f};
};

struct ButtonStyle {
    std::string label;
    TextStyle text{button_style::kCaptionSize};
    ImageStyle normal{render::TextureId{}, glm::vec4(0.1f, 0.12f, 0.14f, 0.7f), FillMethod::None, 1.0f,
                      button_style::kCornerRadius};
    render::TextureId icon;    ///< drawn on the face, square: centred, or raised when a caption or badge shares it
    glm::vec4 icon_colour{1.0f};
    render::TextureId mark;    ///< a small hint drawn in the face's top right corner (e.g. "swap")
};

struct Widget {
    WidgetKind kind = WidgetKind::Panel;
    std::string name;
    RectSpec rect;
    WidgetId parent;
    bool active = true;        ///< shown and taking touches (a hidden panel hides its children)
    bool interactable = true;  ///< buttons and sliders ignore touches when false
    Rect screen_rect;          ///< window pixels, from the latest layout

    std::string text;          ///< labels
    TextStyle text_style;
    ImageStyle image;          ///< images, panels (background), screen rects, slider track
    ButtonStyle button;

    // Buttons.
    std::function<void()> on_click;
    bool held = false;          ///< a touch that began on it is still down (press-and-hold)
    float held_time = 0.0f;     ///< seconds held so far
    float scripted_hold = 0.0f; ///< seconds left of a console hold
    int clicks = 0;             ///< clicks so far (for tests and the console)
    bool hovered = false;       ///< the mouse pointer rests on it (topmost control only)
    bool focused = false;       ///< the pad's focus rests on it (focus_navigator.h), buttons and sliders
    WidgetId badge;             ///< a count label drawn as a badge on the button's corner

    // Sliders.
    float value = 0.0f;
    std::function<void(float)> on_value_changed;
};

/// A focused control lights up as one under the mouse does (and gets a ring besides).
inline ButtonLook look_of(const Widget& w) { return select_look(w.interactable, w.held, w.hovered || w.focused); }

}  // namespace engine::ui
