// The scene components of the interface, named as scene files name them:
// "UIRect" (placement in the 1280x720 reference frame), "Text", "Image",
// "Button", "Slider" and "ScreenTexture". A widget shows while its object is
// active in the hierarchy and its component is enabled, so panels show and hide
// with their objects. Widgets nest as their objects do: a UIRect places itself
// inside the nearest parent UIRect; the other components fill their object's UIRect.
#pragma once

#include "platform/ui/widget.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

#include <functional>
#include <string>

namespace engine::ui {

class UiSystem;

/// Where a widget sits: anchor, offset, size and pivot in reference pixels.
class UIRect : public Component {
public:
    /// "top_left", "top", "top_right", "left", "centre", "right", "bottom_left",
    /// "bottom", "bottom_right" or "stretch" (fill the parent, inset by position).
    std::string anchor = "centre";
    glm::vec2 position{0.0f};  ///< reference pixels from the anchor, y up
    glm::vec2 size{100.0f, 40.0f};
    glm::vec2 pivot{-1.0f, -1.0f};  ///< 0..1 in the widget; negative: the anchor's own point

    RectSpec spec() const;
    /// The rectangle last laid out, window pixels with the origin bottom-left.
    Rect screen_rect() const;
    void awake() override;
    void on_destroy() override;
};

/// A text label.
class Text : public Component {
public:
    std::string text;
    float font_size = 28.0f;   ///< reference pixels
    glm::vec4 colour{1.0f};
    std::string alignment = "centre";  ///< "left", "centre", "right"
    std::string vertical = "middle";   ///< "top", "middle", "bottom"
    bool shadow = true;

    void set_text(std::string t) { text = std::move(t); }
    void set_colour(glm::vec4 c) { colour = c; }
    void awake() override;
    void on_destroy() override;
};

/// A picture or plain rectangle, with an optional fill (health bars, cool-downs).
class Image : public Component {
public:
    std::string texture;       ///< generated name or "file:<path>"; "" draws a plain rectangle
    glm::vec4 colour{1.0f};
    std::string fill_method = "none";  ///< "none", "horizontal", "vertical", "radial"
    float fill_amount = 1.0f;  ///< 0..1
    float corner_radius = 0.0f;

    void set_fill_amount(float f);
    void set_colour(glm::vec4 c) { colour = c; }
    void set_texture(std::string t) { texture = std::move(t); }
    void awake() override;
    void on_destroy() override;
};

/// A button: a click (a touch released on it, or the console's press) sends the
/// message `operation` with `argument` to `target`, and calls on_click. While a
/// touch holds it down, held() is true (press-and-hold buttons build on that).
class Button : public Component {
public:
    ObjectRef target;
    std::string operation;
    std::string argument;               ///< the message's argument, as text
    std::string argument_type = "none"; ///< "none", "int", "float", "bool" or "string"
    bool interactable = true;
    std::string label;                  ///< caption when the object has no Text (a Text is the caption)
    glm::vec4 colour{0.1f, 0.12f, 0.14f, 0.7f};  ///< face colour when the object has no plain Image
    /// Multiplies the icon taken from the object's Image (or a filling Image) while held.
    glm::vec4 pressed_tint{0.75f, 0.75f, 0.75f, 1.0f};
    /// Texture drawn square on the face ("" for none: then a picture on the object's Image is the icon).
    std::string icon;
    glm::vec4 icon_colour{1.0f};
    std::string mark;                   ///< a small hint texture in the face's top right corner
    /// A label showing a count (a stock): drawn as a badge on the button's corner.
    ObjectRef badge;

    /// Code hook run on every click, after the message.
    std::function<void()> on_click;

    bool held() const { return held_; }
    float held_time() const { return held_time_; }
    int clicks() const { return clicks_; }
    /// Runs the click (as a tap would).
    void click();

    void awake() override;
    void on_destroy() override;

protected:
    /// What a click does; derived buttons may add to it.
    virtual void clicked();

private:
    friend class UiSystem;
    bool held_ = false;
    float held_time_ = 0.0f;
    int clicks_ = 0;
};

/// A 0..1 slider; a change sends `operation` with the new value (a float) to `target`.
class Slider : public Component {
public:
    float value = 0.0f;
    ObjectRef target;
    std::string operation;
    bool interactable = true;
    std::function<void(float)> on_value_changed;

    /// Sets the value (clamped); a change sends the event.
    void set_value(float v);
    void awake() override;
    void on_destroy() override;
};

/// A screen-space picture that answers hit tests (touch zones, zoom buttons).
class ScreenTexture : public Component {
public:
    std::string texture;
    glm::vec4 colour{1.0f};
    /// The picture's clear middle, if it has one (see ImageStyle::clear_centre).
    float clear_centre = 0.0f;
    float centre_lines = 0.0f;
    /// Where the picture turns opaque black (see ImageStyle::plain_rim).
    float plain_rim = 0.0f;
    /// The picture as a radial fade (see ImageStyle::radial_fade).
    glm::vec3 radial_fade{0.0f};

    /// Whether a screen point (pixels, origin bottom-left) lies on it while it shows.
    bool hit_test(glm::vec2 point) const;
    /// hit_test for messages and the console (z is ignored).
    bool hit_test_point(glm::vec3 point) { return hit_test(glm::vec2(point)); }
    void set_texture(std::string t) { texture = std::move(t); }
    void awake() override;
    void on_destroy() override;
};

}  // namespace engine::ui
