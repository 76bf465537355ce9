// UI components: sign-in with the UI system, clicks and value changes.
#include "platform/ui/ui_components.h"

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/log/log.h"
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <cstdlib>

namespace engine::ui {

namespace {

// Connects the interface components to the UI system and turns their clicks and value changes into
// messages. awake checks the choice words where a component has them and signs it in; on_destroy
// signs it out, and without a UI system both do nothing. A Button click or a Slider change goes
// first to the target object, then to the code hook. screen_rect and hit_test go the other way,
// asking the system's canvas about the component's widget.
UiSystem* system_of(const Component& c) { return c.engine().system<UiSystem>(); }

void sign_in(Component& c) {
    if (auto* s = system_of(c)) s->add(&c);
}
void sign_out(Component& c) {
    if (auto* s = system_of(c)) s->remove(&c);
}

// The button's argument as the receiver will see it.
bool argument_value(const Button& b, Value& out) {
    const std::string& t = b.argument_type;
    const std::string& a = b.argument;
    char* end = nullptr;
    if (t == "none" || t.empty()) {
        out = Value();
    } else if (t == "int") {
        // strtol stops at the first character it can't use, so the whole text must be consumed:
        // "12" gives 12, while "12a" and "1.5" are refused. Empty text needs its own test, because
        // there end already points at the terminator.
        const long v = std::strtol(a.c_str(), &end, 10);
        if (a.empty() || *end) return false;
        out = Value(static_cast<int>(v));
    } else if (t == "float") {
        const float v = std::strtof(a.c_str(), &end);
        if (a.empty() || *end) return false;
        out = Value(v);
    } else if (t == "bool") {
        if (a != "true" && a != "false") return false;
        out = Value(a == "true");
    } else if (t == "string") {
        out = Value(a);
    } else {
        return false;
    }
    return true;
}

// Scene files name these choices as words; a word the game does not know is
// reported once, with the choices, and the default is used.
void check_choice(const Component& c, const char* field, const std::string& value,
                  std::initializer_list<const char*> choices) {
    // The list is built while searching and is used only when nothing matches. The field itself is
    // left as it was.
    std::string list;
    for (const char* k : choices) {
        if (value == k) return;
        list += list.empty() ? k : std::string(", ") + k;
    }
    log::error(c.type().name() + " on " + c.game_object().path() + ": " + field + " \"" + value + "\" is not one of " +
               list);
}

}  // namespace

void UIRect::awake() {
    check_choice(*this, "anchor", anchor,
                 {"top_left", "top", "top_right", "left", "centre", "center", "right", "bottom_left", "bottom",
                  "bottom_right", "stretch"});
    sign_in(*this);
}
void UIRect::on_destroy() { sign_out(*this); }

Rect UIRect::screen_rect() const {
    // The zero Rect stands for no UI system or no widget yet, as before the first rebuild after
    // sign-in.
    const UiSystem* s = system_of(*this);
    const Widget* w = s ? s->canvas().get(s->widget_of(this)) : nullptr;
    return w ? w->screen_rect : Rect{};
}

void Text::awake() {
    check_choice(*this, "alignment", alignment, {"left", "centre", "center", "right"});
    check_choice(*this, "vertical", vertical, {"top", "middle", "bottom"});
    sign_in(*this);
}
void Text::on_destroy() { sign_out(*this); }

void Image::set_fill_amount(float f) { fill_amount = std::clamp(f, 0.0f, 1.0f); }
void Image::awake() {
    check_choice(*this, "fill_method", fill_method, {"none", "horizontal", "vertical", "radial"});
    sign_in(*this);
}
void Image::on_destroy() { sign_out(*this); }

void Button::awake() {
    check_choice(*this, "argument_type", argument_type, {"none", "int", "float", "bool", "string"});
    sign_in(*this);
}
void Button::on_destroy() { sign_out(*this); }

void Button::click() {
    // Counted before clicked() runs, so a receiver or hook that reads clicks() sees this click
    // included.
    ++clicks_;
    clicked();
}

void Button::clicked() {
    // A missing target, an empty operation or a refused argument drops the message only; on_click
    // still runs.
    if (GameObject* t = target.get(); t && !operation.empty()) {
        Value arg;
        if (argument_value(*this, arg)) {
            t->send_message(operation, arg);
        } else {
            log::error("Button " + game_object().path() + ": argument \"" + argument + "\" is not a valid " +
                       argument_type + " (argument_type: none, int, float, bool or string)");
        }
    }
    if (on_click) on_click();
}

void Slider::awake() { sign_in(*this); }
void Slider::on_destroy() { sign_out(*this); }

void Slider::set_value(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    // Compared after clamping: at 1.0, a call with 1.7 becomes 1.0 and sends nothing.
    if (v == value) return;
    // Stored before the message and the hook, so both find the new value in the slider.
    value = v;
    if (GameObject* t = target.get(); t && !operation.empty()) t->send_message(operation, Value(v));
    if (on_value_changed) on_value_changed(v);
}

void ScreenTexture::awake() { sign_in(*this); }
void ScreenTexture::on_destroy() { sign_out(*this); }

bool ScreenTexture::hit_test(glm::vec2 point) const {
    const UiSystem* s = system_of(*this);
    return s && is_active_and_enabled() && s->canvas().hit_test(s->widget_of(this), point);
}

}  // namespace engine::ui
