// The interface service of the engine. It mirrors the scene's UI components into
// a Canvas, lays it out for the screen every frame before the game's updates,
// turns touches into clicks, holds and slider changes, and answers the console's
// press and hold. Immediate-mode buttons go through immediate_button during
// updates. In a window, draw() paints the canvas with the ImGui layer.
#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/focus_navigator.h"
#include "platform/core/ref.h"
#include "platform/core/system.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class Component;
class GameObject;
}  // namespace engine

namespace engine::render {
class RenderSystem;
}

namespace engine::ui {

class ImGuiLayer;
class UIRect;
class Button;
class Image;
class Text;

class UiSystem : public System {
public:
    explicit UiSystem(Engine& engine);

    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }

    /// Clicks the button on the object named by `target` (a path "/hud/fire" or a
    /// root object's name), or else an immediate button with that label.
    PressResult press(std::string_view target);
    /// Holds that button down for `seconds` of real time.
    PressResult hold(std::string_view target, float seconds);
    /// An immediate-mode button for this frame (call from update); true when clicked.
    bool immediate_button(std::string_view label, const RectSpec& rect, const ButtonStyle& style = {});

    /// Whether a shown button or slider lies under the screen point (pixels, y up).
    bool over_control(glm::vec2 point) const { return canvas_.over_control(point); }
    /// Whether the pad works the interface (focus_navigator.h). On by default;
    /// the game turns it off while the pad plays a level.
    void set_pad_navigation(bool on) { pad_navigation_ = on; }
    bool pad_navigation() const { return pad_navigation_; }
    /// The object of the control the pad's focus rests on, while the focus shows.
    GameObject* focused() const;
    /// Its widget name (an object path), "" while the focus is hidden.
    const std::string& focus_name() const { return navigator_.focus_name(); }

    /// Screen size the canvas is laid out for.
    glm::vec2 screen_size() const;

    /// Paints the canvas (windowed; textures come from the render system).
    void draw(ImGuiLayer& layer);

    // Component sign-in (awake / on_destroy) and widget look-up.
    void add(Component* c);
    void remove(Component* c);
    WidgetId widget_of(const Component* c) const;

    void begin_frame() override;
    void on_scene_loaded() override;

private:
    struct TextureSlot {
        std::string name;  // texture name last resolved
        render::TextureId id;
        uint32_t generation = 0;  // render library it came from
    };
    // What an entry mirrors, found once when the tree is built, so that the
    // per-frame copy needs no casts or component searches.
    enum class Kind { Image, ScreenTexture, Button, Slider, Text };
    struct Entry {
        Ref<Component> component;
        WidgetId widget;
        Kind kind = Kind::Image;
        Ref<Button> button;  // the Button on the same object (its face and caption)
        Ref<Image> image;    // for a Button: the Image on its object
        Ref<Text> caption;   // for a Button: the Text on its object
        TextureSlot texture;  // the picture, or a button's icon
        TextureSlot mark;     // a button's corner mark
        const GameObject* badge_object = nullptr;  // a button's count label, and its widget
        WidgetId badge_widget;
    };
    struct Panel {
        Ref<UIRect> rect;
        ObjectRef parent;  // the object's parent when built, to notice re-parenting
        WidgetId widget;
        std::string anchor_name;  // the anchor last read, and what it names
        Anchor anchor = Anchor::Centre;
    };
    void rebuild();
    void build_object(GameObject& object, WidgetId parent_panel);
    void sync();
    void read_back();
    /// The face, icon, caption and badge of a button from its object's components.
    void sync_button_face(const Button& b, Widget& w, Entry& e);
    render::TextureId resolve(TextureSlot& slot, const std::string& name);
    /// Queues the pictures of every widget of the scene, shown or not, on the
    /// texture worker, once per scene and renderer.
    void prepare_scene_textures();
    GameObject* resolve_target(std::string_view target) const;

    Engine& engine_;
    Canvas canvas_;
    FocusNavigator navigator_;
    bool pad_navigation_ = true;
    std::vector<Ref<Component>> members_;
    std::vector<Entry> entries_;
    std::vector<Panel> panels_;
    bool dirty_ = true;
    render::RenderSystem* render_ = nullptr;  // looked up once per sync
    int prepared_scene_ = -1;                 // the scene whose pictures are made
    uint32_t prepared_generation_ = 0;
};

/// Every picture the scene's widgets name (images, screen textures, button icons
/// and marks), on active and inactive objects alike, each once.
std::vector<std::string> scene_picture_names(const Engine& engine);

}  // namespace engine::ui
