// Registry-name bridges to engine components; see weapon_seams.h.
#include "game/player/weapon/weapon_seams.h"

#include "platform/data/registry.h"
#include "platform/input/input_state.h"
#include "platform/object/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"
#include "platform/ui/ui_components.h"

namespace game::weapon_seams {

namespace {

// Reaches engine components by their registered type and field names instead of their C++ types. A
// call finds the live component through named(), then reads or writes it through get_field() or
// set_field(), and a missing object, component or field yields a default or drops the write.
// play_mode() and sound_muted() read registered statics as well. centre_ray() instead asks the
// physics system what lies under the middle of the view. The one piece of state held here is the
// input pointer, which is borrowed and must stay valid until set_input() replaces it.
const engine::input::InputState* g_input = nullptr;

// Null and destroyed objects both give null, so callers can chain this straight into get_field()
// or set_field().
engine::Component* named(const engine::GameObject* obj, std::string_view type) {
    return (obj && !obj->is_destroyed()) ? obj->get_component(type) : nullptr;
}

// An empty Value stands for a missing component or field, which is why readers test the kind
// before converting.
engine::Value get_field(const engine::Component* c, std::string_view name) {
    if (!c) return {};
    const engine::FieldInfo* f = c->type().field(name);
    return f ? f->get(*c) : engine::Value{};
}

// A name that is not registered is ignored without a log line, so a misspelt field shows up only
// as a missing effect.
void set_field(engine::Component* c, std::string_view name, const engine::Value& v) {
    if (!c) return;
    if (const engine::FieldInfo* f = c->type().field(name)) f->set(*c, v);
}

const engine::StaticFieldInfo* static_of(std::string_view owner, std::string_view name) {
    return engine::Registry::instance().static_field(owner, name);
}

}  // namespace

// Falls back to 60 degrees when there is no Camera or its field is not a number.
float camera_fov(const engine::GameObject* camera) {
    engine::Value v = get_field(named(camera, "Camera"), "field_of_view");
    return v.is_number() ? v.as_float() : 60.0f;
}

void set_camera_fov(engine::GameObject* camera, float degrees) {
    set_field(named(camera, "Camera"), "field_of_view", engine::Value(degrees));
}

// An active object without a Camera component counts as enabled, matching set_camera_enabled(),
// which switches the whole object in that case.
bool camera_enabled(const engine::GameObject* camera) {
    if (!camera || camera->is_destroyed() || !camera->active_in_hierarchy()) return false;
    engine::Component* c = named(camera, "Camera");
    return !c || c->enabled();
}

// With a Camera component only that component is switched; the object's own active state stays, so
// camera_enabled() still reports false under an inactive parent.
void set_camera_enabled(engine::GameObject* camera, bool enabled) {
    if (!camera || camera->is_destroyed()) return;
    if (engine::Component* c = named(camera, "Camera"))
        c->set_enabled(enabled);
    else
        camera->set_active(enabled);
}

void set_image_color(engine::GameObject* image, const glm::vec4& rgba) {
    set_field(named(image, "Image"), "color", engine::Value(rgba));
}

float slider_value(const engine::GameObject* slider) {
    engine::Value v = get_field(named(slider, "Slider"), "value");
    return v.is_number() ? v.as_float() : 0.0f;
}

void set_slider_value(engine::GameObject* slider, float value) {
    set_field(named(slider, "Slider"), "value", engine::Value(value));
}

void set_slider_interactable(engine::GameObject* slider, bool on) {
    set_field(named(slider, "Slider"), "interactable", engine::Value(on));
}

// A ScreenTexture answers through its own hit_test operation; without one, the object's UIRect is
// tested, and only while it is active in the hierarchy.
bool screen_rect_contains(engine::GameObject* rect, const glm::vec2& point) {
    engine::Component* c = named(rect, "ScreenTexture");
    if (!c) {
        const auto* ui_rect = rect && !rect->is_destroyed() ? rect->get_component<engine::ui::UIRect>() : nullptr;
        return ui_rect && rect->active_in_hierarchy() && ui_rect->screen_rect().contains(point);
    }
    const engine::OperationInfo* op = c->type().operation("hit_test");
    if (!op) return false;
    // The operation takes a single Value, so the 2D point travels as a vec3 with z at 0.
    return op->call(*c, engine::Value(glm::vec3(point, 0.0f))).as_bool();
}

void set_screen_texture(engine::GameObject* rect, const std::string& texture) {
    set_field(named(rect, "ScreenTexture"), "texture", engine::Value(texture));
}

// Empty when the tint is not a vec3 or vec4, so a caller can tell "no tint" from a real colour.
std::optional<glm::vec4> renderer_tint(const engine::GameObject* renderer) {
    engine::Value v = get_field(named(renderer, "MeshRenderer"), "tint_color");
    if (v.kind() != engine::Value::Kind::Vec4 && v.kind() != engine::Value::Kind::Vec3) return std::nullopt;
    return v.as_vec4();
}

void set_renderer_tint(engine::GameObject* renderer, const glm::vec4& rgba) {
    set_field(named(renderer, "MeshRenderer"), "tint_color", engine::Value(rgba));
}

// The sources are tried in order: the live display's field, the static InGameGUI Mode, the static
// play_mode Mode, then 0.
int play_mode() {
    if (engine::Engine::exists()) {
        if (engine::GameObject* gui = engine::Engine::current().find_with_tag("ingamegui")) {
            engine::Value v = get_field(named(gui, "InGameGUI"), "Mode");
            if (v.is_number()) return v.as_int();
        }
    }
    // The level flow keeps a stand-in until the display is built.
    if (const auto* s = static_of("InGameGUI", "Mode")) return s->get().as_int();
    if (const auto* s = static_of("play_mode", "Mode")) return s->get().as_int();
    return 0;
}

bool sound_muted() {
    const auto* s = static_of("GameManager1", "isSoundMute");
    return s && s->get().as_bool();
}

const engine::input::InputState* input() { return g_input; }
void set_input(const engine::input::InputState* state) { g_input = state; }

glm::vec2 screen_size() { return g_input ? g_input->screen_size() : glm::vec2(1280.0f, 720.0f); }

// Returns what the player aims at within max_distance, ignoring one layer. Heads win over the body
// they belong to, and triggers other than heads do not stop the ray.
std::optional<AimHit> centre_ray(float max_distance, int skipped_layer) {
    if (!engine::Engine::exists()) return std::nullopt;
    engine::Engine& eng = engine::Engine::current();
    engine::GameObject* cam = eng.main_camera();
    auto* physics = eng.system<engine::physics::PhysicsSystem>();
    if (!cam || !physics) return std::nullopt;
    // Through the middle of the view the ray is the camera's own forward axis,
    // whatever the field of view.
    engine::physics::Ray ray;
    ray.origin = cam->transform().position();
    ray.direction = cam->transform().forward();
    const auto hits = physics->raycast_all(ray, max_distance, engine::physics::LayerMask::all_except(skipped_layer),
                                           engine::physics::QueryTriggers::Collide);
    auto is_head = [](const engine::physics::RaycastHit& h) { return h.object->compare_tag("head"); };
    const engine::physics::RaycastHit* solid = nullptr;
    for (const auto& h : hits) {  // nearest first
        // Must come before is_head(), which dereferences the hit's object.
        if (!h.object || !h.collider) continue;
        if (is_head(h)) return AimHit{h.object, h.point};
        if (h.collider->is_trigger) continue;
        solid = &h;
        break;
    }
    if (!solid) return std::nullopt;
    // Through the body into its own head: a head shot.
    const engine::Transform* body_root = solid->object->transform().root();
    // With a body hit at 10 m and a head at 10.3 m, the head is returned if both share a root;
    // another soldier's head behind that body has a different root and stays covered.
    for (const auto& h : hits)
        if (h.object && h.distance > solid->distance && is_head(h) && h.object->transform().root() == body_root)
            return AimHit{h.object, h.point};
    return AimHit{solid->object, solid->point};
}

}  // namespace game::weapon_seams
