// Field and operation tables of the UI components.
#include "platform/ui/ui_module.h"

#include "platform/core/registry.h"
#include "platform/ui/ui_components.h"

namespace engine::ui {

// Scene files and game code may spell colours "color" and use a few other
// customary names ("sprite", "align", "on_click"); each is an alias of the field
// beside it, so either spelling reads and writes the same value.
void register_ui_types(Registry& r) {
    // Binds the names used by scene files and messages to members of the UI component classes. A
    // field is tied to the data member itself, so writing it runs no setter; a property offers a
    // getter, and an op calls a method. Two names tied to one member are aliases, with no second
    // value to keep in step.
    r.component<UIRect>("UIRect")
        .field("anchor", &UIRect::anchor)
        .field("position", &UIRect::position)
        .field("size", &UIRect::size)
        .field("pivot", &UIRect::pivot);
    // The aliases cover fields only: the colour op answers to set_colour alone.
    r.component<Text>("Text")
        .field("text", &Text::text)
        .field("font_size", &Text::font_size)
        .field("colour", &Text::colour)
        .field("color", &Text::colour)
        .field("alignment", &Text::alignment)
        .field("align", &Text::alignment)
        .field("vertical", &Text::vertical)
        .field("shadow", &Text::shadow)
        .op("set_text", &Text::set_text)
        .op("set_colour", &Text::set_colour);
    // set_fill_amount clamps to 0..1, but writing the fill_amount field does not; UiSystem::sync
    // clamps what it draws, so a field value of 1.5 shows as full.
    r.component<Image>("Image")
        .field("texture", &Image::texture)
        .field("sprite", &Image::texture)
        .field("colour", &Image::colour)
        .field("color", &Image::colour)
        .field("fill_method", &Image::fill_method)
        .field("fill_amount", &Image::fill_amount)
        .field("corner_radius", &Image::corner_radius)
        .op("set_fill_amount", &Image::set_fill_amount)
        .op("set_colour", &Image::set_colour)
        .op("set_texture", &Image::set_texture);
    // The name on_click here is the operation text, not the C++ hook of the same name, which scene
    // data can't reach. held, held_time and clicks have getters only, since the UI system and
    // click() keep them.
    r.component<Button>("Button")
        .field("target", &Button::target)
        .field("operation", &Button::operation)
        .field("on_click", &Button::operation)
        .field("argument", &Button::argument)
        .field("argument_type", &Button::argument_type)
        .field("interactable", &Button::interactable)
        .field("label", &Button::label)
        .field("pressed_tint", &Button::pressed_tint)
        .field("icon", &Button::icon)
        .field("icon_colour", &Button::icon_colour)
        .field("icon_color", &Button::icon_colour)
        .field("mark", &Button::mark)
        .field("badge", &Button::badge)
        .field("colour", &Button::colour)
        .field("color", &Button::colour)
        .property("held", &Button::held)
        .property("held_time", &Button::held_time)
        .property("clicks", &Button::clicks)
        .op("click", &Button::click);
    // Writing the value field moves the slider silently; the set_value op clamps and sends the
    // change to the target.
    r.component<Slider>("Slider")
        .field("value", &Slider::value)
        .field("target", &Slider::target)
        .field("operation", &Slider::operation)
        .field("interactable", &Slider::interactable)
        .op("set_value", &Slider::set_value);
    // The hit_test op is bound to hit_test_point, which takes a vec3 and drops z.
    r.component<ScreenTexture>("ScreenTexture")
        .field("texture", &ScreenTexture::texture)
        .field("colour", &ScreenTexture::colour)
        .field("color", &ScreenTexture::colour)
        .field("clear_centre", &ScreenTexture::clear_centre)
        .field("centre_lines", &ScreenTexture::centre_lines)
        .field("plain_rim", &ScreenTexture::plain_rim)
        .field("radial_fade", &ScreenTexture::radial_fade)
        .op("set_texture", &ScreenTexture::set_texture)
        .op("hit_test", &ScreenTexture::hit_test_point);
}

}  // namespace engine::ui
