// Mirroring scene components into the canvas. The widget tree is rebuilt only
// when UI components come or go or an object changes parent; every frame just
// copies field values across and reads back holds and slider values.
#include "platform/ui/ui_system.h"

#include "platform/core/engine.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"
#include "platform/render/render_system.h"
#include "platform/ui/imgui_layer.h"
#include "platform/ui/ui_components.h"
#include "platform/ui/ui_module.h"

#include <algorithm>

namespace engine::ui {

namespace {

// Keeps a canvas of widgets in step with the scene's UI components. Components sign in and out
// through add and remove, which mark the tree dirty; rebuild walks the object hierarchy and makes
// blank widgets, each linked to its component by an Entry or Panel, and sync fills them from the
// fields. begin_frame runs these before layout, input, pad navigation and read_back, so input
// meets the current frame's rectangles. Clicks and slider moves come back through callbacks, holds
// through read_back.
Anchor anchor_from_name(const std::string& n) {
    static const std::pair<const char*, Anchor> names[] = {
        {"top_left", Anchor::TopLeft},       {"top", Anchor::Top},         {"top_right", Anchor::TopRight},
        {"left", Anchor::Left},              {"centre", Anchor::Centre},   {"center", Anchor::Centre},
        {"right", Anchor::Right},            {"bottom_left", Anchor::BottomLeft}, {"bottom", Anchor::Bottom},
        {"bottom_right", Anchor::BottomRight}, {"stretch", Anchor::Stretch},
    };
    for (const auto& [name, a] : names)
        if (n == name) return a;
    return Anchor::Centre;
}

// Both spellings of centre, and unknown words, reach the last line. Nothing is logged here because
// sync calls this every frame; awake has already reported a bad word.
Align align_from_name(const std::string& n) {
    if (n == "left") return Align::Left;
    if (n == "right") return Align::Right;
    return Align::Centre;
}

VAlign valign_from_name(const std::string& n) {
    if (n == "top") return VAlign::Top;
    if (n == "bottom") return VAlign::Bottom;
    return VAlign::Middle;
}

FillMethod fill_from_name(const std::string& n) {
    if (n == "horizontal") return FillMethod::Horizontal;
    if (n == "vertical") return FillMethod::Vertical;
    if (n == "radial") return FillMethod::Radial;
    return FillMethod::None;
}

// Stretched with no inset, so a widget covers the whole panel it is added to.
const RectSpec kFill{Anchor::Stretch, {0, 0}, {0, 0}};

}  // namespace

namespace {
// Takes the anchor already decoded, so sync can pass its cached one instead of comparing names
// each frame.
RectSpec spec_of(const UIRect& r, Anchor anchor) {
    RectSpec s{anchor, r.position, r.size};
    // Both parts must be zero or more to count: {0.5, -1} is ignored as a whole and the RectSpec
    // keeps its default pivot.
    if (r.pivot.x >= 0.0f && r.pivot.y >= 0.0f) s.pivot = r.pivot;
    return s;
}
}  // namespace

RectSpec UIRect::spec() const { return spec_of(*this, anchor_from_name(anchor)); }

namespace {

// The pictures one widget component names (possibly empty names).
template <typename Add>
void pictures_of(const Component& c, const Add& add) {
    // UIRect, Text and Slider name no picture, so they fall through without a call. Empty names
    // are passed on, and the receiver must cope with them.
    if (const auto* img = dynamic_cast<const Image*>(&c)) add(img->texture);
    else if (const auto* st = dynamic_cast<const ScreenTexture*>(&c)) add(st->texture);
    else if (const auto* b = dynamic_cast<const Button*>(&c)) {
        add(b->icon);
        add(b->mark);
    }
}

}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine) {}

// The input system's size comes first, then the renderer's, and the reference size serves when
// neither is installed, so layout has a size to work with in each case.
glm::vec2 UiSystem::screen_size() const {
    if (auto* in = engine_.system<input::InputSystem>()) return in->state().screen_size();
    if (auto* r = engine_.system<render::RenderSystem>()) return glm::vec2(r->screen_size());
    return kReferenceSize;
}

// No widget is made here. The tree is rebuilt at the next begin_frame, or sooner if hold is
// called, so a level that signs in many components pays for one rebuild.
void UiSystem::add(Component* c) {
    members_.push_back(Ref<Component>(c));
    dirty_ = true;
    // A widget signs in while its level loads: its pictures are made on the
    // texture worker meanwhile.
    if (auto* r = engine_.system<render::RenderSystem>(); r && r->makes_textures())
        pictures_of(*c, [r](const std::string& name) { r->prefetch_texture(name); });
}

void UiSystem::remove(Component* c) {
    // Also sweeps out references whose component has already gone, not just the one signing out.
    std::erase_if(members_, [c](const Ref<Component>& r) { return !r || r.get() == c; });
    dirty_ = true;
}

// Searches the entries first and then the panels, where UIRects are kept. A component that signed
// in after the last rebuild isn't found and gives an empty id. The search is linear, so callers
// that need an id every frame should keep it, as the badge lookup does.
WidgetId UiSystem::widget_of(const Component* c) const {
    for (const Entry& e : entries_)
        if (e.component.get() == c) return e.widget;
    for (const Panel& p : panels_)
        if (p.rect.get() == c) return p.widget;
    return {};
}

// The new widgets carry blank styles and texts, so sync must run afterwards and before anything is
// drawn.
void UiSystem::rebuild() {
    dirty_ = false;
    canvas_.clear_keeping_interaction();
    // Entries and panels hold ids from the tree just cleared, so they are dropped with it and made
    // again below.
    entries_.clear();
    panels_.clear();
    // Depth first in hierarchy order, so later siblings draw over earlier ones.
    for (GameObject* root : engine_.root_objects()) build_object(*root, {});
}

// Adds the object's panel, then its own widgets, then its children. parent_panel is the nearest
// panel above; an object without a signed-in UIRect passes it on unchanged, so its widgets and
// children lie directly in that panel.
void UiSystem::build_object(GameObject& object, WidgetId parent_panel) {
    auto member = [&](Component* c) {
        return std::any_of(members_.begin(), members_.end(), [c](const Ref<Component>& r) { return r.get() == c; });
    };
    WidgetId panel = parent_panel;
    if (auto* rect = object.get_component<UIRect>(); rect && member(rect)) {
        // The panel's colour is fully transparent: it only places what lies inside it.
        panel = canvas_.add_panel(object.path(), rect->spec(), ImageStyle({}, glm::vec4(0.0f)), parent_panel);
        Transform* parent = object.transform().parent();
        Panel& p = panels_.emplace_back();
        p.rect = Ref<UIRect>(rect);
        // Remembered so that sync can notice a move to another parent and ask for a rebuild.
        p.parent = ObjectRef(parent ? &parent->game_object() : nullptr);
        p.widget = panel;
    }
    // The object's own widgets fill its rectangle: a button first (it draws its
    // face, icon and caption), then pictures (over a button only a filling one,
    // such as a cool-down), the text on top.
    static constexpr int kOrder[] = {2, 0, 1, 3, 4};
    Ref<Button> own_button(object.get_component<Button>());
    // Each pass number picks one component type: 2 Button, 0 Image, 1 ScreenTexture, 3 Slider, 4
    // Text. An object that lists its Text before its Button therefore still gets the button's
    // widget first and the label last.
    for (int pass : kOrder) {
        for (const auto& owned : object.components()) {
            Component* c = owned.get();
            if (c->is_destroyed() || !member(c)) continue;
            WidgetId w;
            Kind kind = Kind::Image;
            if (pass == 0 && dynamic_cast<Image*>(c)) {
                w = canvas_.add_image(object.path() + "#image", kFill, ImageStyle(), panel);
                kind = Kind::Image;
            } else if (pass == 1 && dynamic_cast<ScreenTexture*>(c)) {
                w = canvas_.add_screen_rect(object.path() + "#screen_texture", kFill, ImageStyle(), panel);
                kind = Kind::ScreenTexture;
            } else if (pass == 2 && dynamic_cast<Button*>(c)) {
                ButtonStyle style;
                Ref<Component> ref(c);
                // The callback holds a Ref rather than the bare pointer, because the component may
                // be destroyed while the widget still stands; the cast then yields null and the
                // click does nothing.
                w = canvas_.add_button(object.path(), kFill, style,
                                       [ref] {
                                           if (auto* b = dynamic_cast<Button*>(ref.get())) b->click();
                                       },
                                       panel);
                kind = Kind::Button;
            } else if (pass == 3 && dynamic_cast<Slider*>(c)) {
                Ref<Component> ref(c);
                // A drag goes through set_value, so it sends the same message as a change made by
                // code. The next sync copies the component's value back, which makes the component
                // the one that decides.
                w = canvas_.add_slider(object.path(), kFill, static_cast<Slider*>(c)->value,
                                       [ref](float v) {
                                           if (auto* s = dynamic_cast<Slider*>(ref.get())) s->set_value(v);
                                       },
                                       panel);
                kind = Kind::Slider;
            } else if (pass == 4 && dynamic_cast<Text*>(c)) {
                w = canvas_.add_label(object.path() + "#text", kFill, "", TextStyle(), panel);
                kind = Kind::Text;
            }
            // Still empty when the component isn't of this pass's type. A UIRect ends here in each
            // pass, as its panel was made above.
            if (!w) continue;
            Entry e;
            e.component = Ref<Component>(c);
            e.widget = w;
            e.kind = kind;
            e.button = own_button;
            if (kind == Kind::Button) {
                // Kept so that sync_button_face can draw the picture and caption as part of the
                // button without looking them up each frame.
                e.image = Ref<Image>(object.get_component<Image>());
                e.caption = Ref<Text>(object.get_component<Text>());
            }
            entries_.push_back(std::move(e));
        }
    }
    for (Transform* child : object.transform().children()) build_object(child->game_object(), panel);
}

// Looks a texture up only when the name or the library generation differs from the slot's. A new
// generation means that the old id can't be relied on, even under the same name. An empty name
// returns early and leaves the slot alone, so returning to the former name needs no new lookup.
render::TextureId UiSystem::resolve(TextureSlot& slot, const std::string& name) {
    if (name.empty()) return {};
    render::RenderSystem* r = render_;
    const uint32_t generation = r ? r->library_generation() : 0;
    if (name != slot.name || generation != slot.generation) {
        slot.name = name;
        slot.generation = generation;
        slot.id = r ? r->texture(name) : render::TextureId{};
    }
    return slot.id;
}

std::vector<std::string> scene_picture_names(const Engine& engine) {
    std::vector<std::string> names;
    const auto add = [&names](const std::string& name) {
        // Skips empty names and repeats, keeping first-seen order: "a", "", "b", "a" gives "a",
        // "b".
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    for (GameObject* root : engine.root_objects()) {
        for (Image* img : root->get_components_in_children<Image>(true)) pictures_of(*img, add);
        for (ScreenTexture* st : root->get_components_in_children<ScreenTexture>(true)) pictures_of(*st, add);
        for (Button* b : root->get_components_in_children<Button>(true)) pictures_of(*b, add);
    }
    return names;
}

void UiSystem::on_scene_loaded() { prepare_scene_textures(); }

void UiSystem::prepare_scene_textures() {
    // A picture made the first time a widget shows it would be made mid-play
    // for an inactive widget (the scope overlay before the scope first goes up,
    // a closed panel): the lens overlay alone takes 10-20 ms. So every picture
    // the scene names goes to the texture worker once the scene is built, and
    // is uploaded as soon as it is made.
    render_ = engine_.system<render::RenderSystem>();
    // Returns before the scene is marked as prepared, so begin_frame tries again on later frames
    // until a renderer that makes textures is there.
    if (!render_ || !render_->makes_textures()) return;
    const int scene = engine_.current_scene_handle();
    const uint32_t generation = render_->library_generation();
    // begin_frame calls this every frame, and this test limits the walk through the scene to once
    // per scene and library generation. A new generation queues the pictures again.
    if (scene == prepared_scene_ && generation == prepared_generation_) return;
    prepared_scene_ = scene;
    prepared_generation_ = generation;
    for (const std::string& name : scene_picture_names(engine_)) render_->prefetch_texture(name);
}

// Copies component fields into widgets and never rebuilds by itself. When a link has gone or a
// parent has changed it sets dirty_, and begin_frame then rebuilds and calls it a second time.
void UiSystem::sync() {
    // Fetched before the loops because resolve reads it for each texture.
    render_ = engine_.system<render::RenderSystem>();
    for (Panel& p : panels_) {
        UIRect* rect = p.rect.get();
        Widget* w = canvas_.get(p.widget);
        if (!rect || !w) {
            dirty_ = true;
            continue;
        }
        Transform* parent = rect->transform().parent();
        if ((parent ? &parent->game_object() : nullptr) != p.parent.get()) dirty_ = true;
        w->active = rect->game_object().active_self() && rect->enabled();
        // The anchor's name is read again only when it changes.
        if (rect->anchor != p.anchor_name) {
            p.anchor_name = rect->anchor;
            p.anchor = anchor_from_name(p.anchor_name);
        }
        w->rect = spec_of(*rect, p.anchor);
        // The object's own transform moves and scales its widget, as interface animations expect.
        const Transform& t = rect->transform();
        w->rect.offset = glm::vec2(t.local_position());
        w->rect.scale = glm::vec2(t.local_scale());
    }
    for (Entry& e : entries_) {
        Component* c = e.component.get();
        Widget* w = canvas_.get(e.widget);
        if (!c || !w) {
            dirty_ = true;
            continue;
        }
        w->active = c->is_active_and_enabled();
        // build_object set the kind after a dynamic_cast, and that is what makes each static_cast
        // below right. A new kind needs both places changed.
        switch (e.kind) {
        case Kind::Image: {
            auto* img = static_cast<Image*>(c);
            // The style is made afresh from the component each time, so the pressed tint below
            // applies once and doesn't build up over the frames of a hold: a red of 0.8 under a
            // tint of 0.75 stays at 0.6.
            w->image = ImageStyle(resolve(e.texture, img->texture), img->colour, fill_from_name(img->fill_method),
                                  std::clamp(img->fill_amount, 0.0f, 1.0f), img->corner_radius);
            if (const Button* b = e.button.get()) {
                // On a button a plain Image is the face's colour and a picture its
                // icon, both drawn by the button; only a filling Image (a cool-down)
                // draws itself over the face.
                if (w->image.fill == FillMethod::None) w->image.colour.a = 0.0f;
                else if (b->held()) w->image.colour *= b->pressed_tint;
            }
            break;
        }
        case Kind::ScreenTexture: {
            auto* st = static_cast<ScreenTexture*>(c);
            w->image = ImageStyle(resolve(e.texture, st->texture), st->colour);
            w->image.clear_centre = std::clamp(st->clear_centre, 0.0f, 1.0f);
            // The upper limit is the clear middle just clamped, so that line must come first:
            // centre_lines 0.6 with clear_centre 0.4 gives 0.4.
            w->image.centre_lines = std::clamp(st->centre_lines, 0.0f, w->image.clear_centre);
            // Zero leaves the style's default. Otherwise the rim can't start inside the clear
            // middle: 0.3 with clear_centre 0.4 becomes 0.4.
            if (st->plain_rim > 0.0f) w->image.plain_rim = std::clamp(st->plain_rim, w->image.clear_centre, 1.0f);
            // Taken only when z is positive and y exceeds x; {-0.2, 0.8, 1.5} then becomes {0,
            // 0.8, 1}, and other values leave the style's default.
            if (st->radial_fade.z > 0.0f && st->radial_fade.y > st->radial_fade.x)
                w->image.radial_fade = glm::vec3(std::max(st->radial_fade.x, 0.0f), st->radial_fade.y,
                                                 std::min(st->radial_fade.z, 1.0f));
            break;
        }
        case Kind::Button: {
            auto* b = static_cast<Button*>(c);
            w->interactable = b->interactable;
            sync_button_face(*b, *w, e);
            break;
        }
        case Kind::Slider: {
            auto* s = static_cast<Slider*>(c);
            w->interactable = s->interactable;
            // Clamps the widget's copy only: a field written as 1.4 shows as 1 while the component
            // keeps 1.4.
            w->value = std::clamp(s->value, 0.0f, 1.0f);
            break;
        }
        case Kind::Text: {
            auto* t = static_cast<Text*>(c);
            // A button's caption is drawn by the button, so it sinks and dims with it.
            if (const Button* b = e.button.get(); b && b->enabled()) w->active = false;
            w->text = t->text;
            w->text_style.size = t->font_size;
            w->text_style.colour = t->colour;
            w->text_style.align = align_from_name(t->alignment);
            w->text_style.valign = valign_from_name(t->vertical);
            w->text_style.shadow = t->shadow;
            break;
        }
        }
    }
}

// Gathers the button's look from up to three components: the Button, the object's Image and its
// Text. An unfilled Image without a texture gives the face its colour; one with a texture becomes
// the icon if the Button names none, and the face keeps the Button's colour. A filling Image does
// neither.
void UiSystem::sync_button_face(const Button& b, Widget& w, Entry& e) {
    const Image* img = e.image.get();
    const bool still = img && img->fill_method == "none";  // a filling Image draws itself
    const bool plain = still && img->texture.empty();
    w.image.colour = plain ? img->colour : b.colour;
    w.image.corner_radius = plain && img->corner_radius > 0.0f ? img->corner_radius : button_style::kCornerRadius;
    // The icon is the button's own, else the picture of its Image (game code swaps
    // that picture, as the weapon switch does).
    const bool from_image = b.icon.empty() && still && !img->texture.empty();
    w.button.icon = resolve(e.texture, from_image ? img->texture : b.icon);
    w.button.icon_colour = from_image ? img->colour : b.icon_colour;
    // The tint reaches an icon taken from the Image, not one named by the Button itself. The
    // colour was assigned just above, so it is tinted once per frame.
    if (from_image && b.held()) w.button.icon_colour *= b.pressed_tint;
    // Has a slot of its own; sharing the icon's would make the two names replace each other and
    // force lookups every frame.
    w.button.mark = resolve(e.mark, b.mark);
    const Text* caption = e.caption.get();
    // A Text wins over the label even when its text is empty.
    w.text = caption ? caption->text : b.label;
    if (caption) {
        w.button.text.size = caption->font_size;
        w.button.text.colour = caption->colour;
        w.button.text.align = align_from_name(caption->alignment);
        w.button.text.valign = valign_from_name(caption->vertical);
        w.button.text.shadow = caption->shadow;
    }
    // The badge's widget is looked up once per label (the tree is rebuilt, and
    // these entries with it, whenever widgets come or go).
    const GameObject* badge = b.badge.get();
    if (badge != e.badge_object) {
        e.badge_object = badge;
        const Text* count = badge ? badge->get_component<Text>() : nullptr;
        e.badge_widget = count ? widget_of(count) : WidgetId{};
    }
    w.badge = e.badge_widget;
}

// Buttons only, because a slider reports its moves through its callback. Must follow the canvas's
// input step, which is why begin_frame calls it last and hold calls it at once.
void UiSystem::read_back() {
    for (Entry& e : entries_) {
        if (e.kind != Kind::Button) continue;
        auto* b = static_cast<Button*>(e.component.get());
        if (!b) continue;
        if (const Widget* w = canvas_.get(e.widget)) {
            b->held_ = w->held;
            b->held_time_ = w->held_time;
        }
    }
}

// The order matters: sync fills the widgets, layout places them, input is tested against those
// places, and holds are read back at the end.
void UiSystem::begin_frame() {
    if (dirty_) rebuild();
    sync();
    prepare_scene_textures();
    // The first sync may have found a changed parent or a dead link. Rebuilding now shows the
    // change in this frame, and the second sync fills the blank widgets.
    if (dirty_) {
        rebuild();
        sync();
    }
    canvas_.begin_frame();
    canvas_.layout(screen_size());
    // Without an input system the canvas still gets its step, with a default state in place of
    // touches.
    static const input::InputState no_input;
    auto* in = engine_.system<input::InputSystem>();
    // Holds count real time, so the interface still works while the game is paused.
    canvas_.process_input(in ? in->state() : no_input, engine_.time().unscaled_delta_time);
    static const input::GamepadState no_pad;
    navigator_.update(canvas_, in ? in->pad() : no_pad, engine_.time().unscaled_delta_time, pad_navigation_);
    read_back();
}

// Null when nothing has the focus, when the focused widget belongs to no entry, or when its
// component has gone.
GameObject* UiSystem::focused() const {
    const WidgetId id = navigator_.focus();
    if (!id) return nullptr;
    for (const Entry& e : entries_)
        if (e.widget == id && e.component) return &e.component->game_object();
    return nullptr;
}

GameObject* UiSystem::resolve_target(std::string_view target) const {
    if (target.empty()) return nullptr;
    return engine_.find(target);
}

// A name that finds a scene object is settled by that object's Button, with no fallback to the
// canvas: an inactive or non-interactable one answers Inactive, and an object without any answers
// NotFound. Only a name that finds no object goes on to the canvas. The click runs directly, so
// held() isn't touched.
PressResult UiSystem::press(std::string_view target) {
    if (GameObject* o = resolve_target(target)) {
        for (Button* b : o->get_components<Button>()) {
            if (!b->is_active_and_enabled() || !b->interactable) return PressResult::Inactive;
            b->click();
            return PressResult::Clicked;
        }
        return PressResult::NotFound;
    }
    return canvas_.press(target);
}

PressResult UiSystem::hold(std::string_view target, float seconds) {
    GameObject* o = resolve_target(target);
    Button* b = o ? o->get_component<Button>() : nullptr;
    if (!b) return PressResult::NotFound;
    // A button that signed in since the last frame has no widget yet, so the tree is brought up to
    // date before widget_of looks for it.
    if (dirty_) {
        rebuild();
        sync();
    }
    const PressResult r = canvas_.hold(widget_of(b), seconds);
    // Lets the caller see held() change straight away instead of after the next begin_frame.
    read_back();
    return r;
}

bool UiSystem::immediate_button(std::string_view label, const RectSpec& rect, const ButtonStyle& style) {
    return canvas_.immediate_button(label, rect, style);
}

void UiSystem::draw(ImGuiLayer& layer) {
    auto* r = engine_.system<render::RenderSystem>();
    // With no render system, or one without a renderer, nothing is drawn and the canvas stays as
    // it is.
    if (!r || !r->renderer()) return;
    layer.draw(canvas_, *r->renderer());
}

UiSystem& install_ui(Engine& engine) {
    // Comes before the check for an existing UI system, so one added by other means gets its input
    // system as well.
    input::install_input(engine);
    if (auto* existing = engine.system<UiSystem>()) return *existing;
    return engine.add_system(std::make_unique<UiSystem>(engine));
}

}  // namespace engine::ui
