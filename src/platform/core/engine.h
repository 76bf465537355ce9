// The engine: owns the scene objects, the frame loop, time, the random
// generator, the scheduler, scene loading (through the scene source it was
// given, see scene_source.h) and the services (systems). One
// Engine exists at a time; Engine::current() reaches it from code that has no
// component at hand.
//
// Frame order (step_frame):
//   1. time advances (game delta = real delta * time scale)
//   2. pending start() calls
//   3. physics steps at 0.02 game seconds: fixed_update, then systems' fixed_step
//      (contacts are delivered after each step)
//   4. pending start() calls of components created in step 3
//   5. update() of every enabled component on an active object
//   6. systems' after_update (navigation, animation)
//   7. scheduled calls and timed routines
//   8. late_update()
//   9. delayed destroys that are due; systems' end_frame
//  10. a requested scene load; then the destroyed objects are freed (last,
//      so that work earlier in the frame never sees freed memory)
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/scene_source.h"
#include "platform/core/scheduler.h"
#include "platform/core/system.h"
#include "platform/core/time.h"

namespace engine {

namespace store {
class SettingsStore;
}

class SceneLoadOperation;

/// Hash for string-keyed maps that look up by string_view without allocating.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

struct EngineConfig {
    std::string assets_dir;  // empty: the built-in assets folder
    uint64_t seed = 1;
    bool headless = true;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The live engine; only valid while one exists.
    static Engine& current();
    static bool exists();
    /// Unique to this engine among all made in the process (an address may be
    /// reused by a later one), for process-wide state that belongs to one run.
    uint64_t serial() const { return serial_; }

    const EngineConfig& config() const { return config_; }
    const std::string& assets_dir() const { return config_.assets_dir; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Scheduler& scheduler() { return scheduler_; }

    /// The settings store, when one was attached.
    store::SettingsStore* store() const { return store_; }
    void set_store(store::SettingsStore* store) { store_ = store; }

    /// Adds a service to the frame; the engine owns it.
    template <class S>
    S& add_system(std::unique_ptr<S> s) {
        S& ref = *s;
        systems_.push_back(std::move(s));
        return ref;
    }
    template <class S>
    S* system() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<S*>(s.get())) return t;
        return nullptr;
    }

    // ---- Frames -------------------------------------------------------------
    /// Runs one frame of `real_seconds` real time (1/60 s for the headless loop).
    void step_frame(float real_seconds = 1.0f / 60.0f);
    bool in_frame() const { return in_frame_; }
    /// Calls on_application_quit on every component.
    void quit();
    bool quit_requested() const { return quit_requested_; }
    void request_quit() { quit_requested_ = true; }

    // ---- Objects ------------------------------------------------------------
    /// A new empty active object at the origin.
    GameObject* create_object(std::string name, GameObject* parent = nullptr);
    /// Instantiates a template; nullptr (with an error line) for a missing template.
    GameObject* instantiate(const TemplateRef& tmpl, const glm::vec3& position, const glm::quat& rotation,
                            GameObject* parent = nullptr);
    GameObject* instantiate(const TemplateRef& tmpl, GameObject* parent = nullptr);
    /// Loads (once) and returns a template by name, from assets/templates/NAME.json.
    TemplateRef load_template(std::string_view name, bool log_missing = true);
    /// Destroys now: the object leaves every look-up at once and is freed at the
    /// end of the frame. With a delay, destroys after that many game seconds.
    void destroy(GameObject* object, float delay = 0.0f);

    // ---- Look-ups -----------------------------------------------------------
    /// The first active object with the tag, in creation order.
    GameObject* find_with_tag(std::string_view tag) const;
    std::vector<GameObject*> find_all_with_tag(std::string_view tag) const;
    int count_with_tag(std::string_view tag) const;
    /// An active root object by name, or a path "/root/child" (inactive included).
    GameObject* find(std::string_view name_or_path) const;
    /// Components of exactly type T on active objects (or all, with include_inactive).
    template <class T>
    std::vector<T*> find_objects_of_type(bool include_inactive = false) const {
        std::vector<T*> out;
        auto it = by_type_.find(type_id<T>());
        if (it == by_type_.end()) return out;
        for (Component* c : it->second)
            if (include_inactive || c->game_object().active_in_hierarchy()) out.push_back(static_cast<T*>(c));
        return out;
    }
    template <class T>
    T* find_object_of_type(bool include_inactive = false) const {
        auto it = by_type_.find(type_id<T>());
        if (it == by_type_.end()) return nullptr;
        for (Component* c : it->second)
            if (include_inactive || c->game_object().active_in_hierarchy()) return static_cast<T*>(c);
        return nullptr;
    }
    std::vector<Component*> find_components(const TypeInfo& type, bool include_inactive = false) const;
    /// The active object tagged "MainCamera".
    GameObject* main_camera() const { return find_with_tag("MainCamera"); }
    std::vector<GameObject*> root_objects() const;
    size_t object_count() const { return objects_.size(); }

    // ---- Scenes -------------------------------------------------------------
    /// The source every engine made from now on starts with.
    static void set_default_scene_source(std::shared_ptr<SceneSource> source);
    static const std::shared_ptr<SceneSource>& default_scene_source();
    /// This engine's source; with none, every load fails with an error line.
    void set_scene_source(std::shared_ptr<SceneSource> source) { source_ = std::move(source); }
    SceneSource* scene_source() const { return source_.get(); }
    /// Loads a scene by name: at once outside a frame, at the end of the frame
    /// inside one. Returns false (with an error line) when the file is missing or
    /// malformed; the current scene then stays.
    bool load_scene(std::string_view name);
    /// Loads in the background; progress runs 0 to 0.9 and holds there until
    /// allow_activation is set on the operation.
    std::shared_ptr<SceneLoadOperation> load_scene_async(std::string_view name);
    const std::string& active_scene() const { return active_scene_; }
    /// Reloads the active scene.
    bool reload_scene() { return load_scene(active_scene_); }
    /// Builds the objects of a scene from a document in the scene source's
    /// format, JSON for the program's (tests and fixtures).
    bool load_scene_from_text(std::string_view name, std::string_view json_text);

    // ---- Internals used by GameObject and scene sources ----------------------
    void on_tag_changed(GameObject& o, const std::string& old_tag);
    void register_component(Component& c, TypeId id);
    void unregister_component(Component& c);
    void queue_start(Component& c);
    int current_scene_handle() const { return scene_handle_; }
    /// Finishes objects built by the loader: awake and on_enable, in order.
    void activate_new_objects(const std::vector<GameObject*>& created);
    void destroy_component(Component& c);
    /// Scene source use: an object that gets no lifecycle calls until activate_new_objects.
    GameObject* create_object_unactivated(std::string name, GameObject* parent);
    /// Scene source use: removes an object built by a load that failed, with no callbacks.
    void discard_unactivated(GameObject* object);

private:
    // Both instantiate forms: builds the template, places it under `parent`, poses it when given, activates it.
    GameObject* build_instance(const TemplateRef& tmpl, GameObject* parent, const glm::vec3* position,
                               const glm::quat* rotation);
    friend class SceneLoadOperation;

/// Hash for string-keyed maps that look up by string_view without allocating.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
    void run_pending_starts();
    void destroy_now(GameObject& o);
    void process_delayed_destroys();
    void free_destroyed();
    void unload_scene_objects();
    bool build_scene(const std::string& name, const std::string& file, std::string_view text);
    void do_pending_scene_load();
    /// The scene source, or nullptr after an error line saying there is none.
    SceneSource* source_for(std::string_view what) const;
    template <class F>
    void for_each_live_component(F&& f);
    /// One per-frame step over `pass`: every live, started component, in creation
    /// order; one whose step turns out to be the default leaves the pass at the
    /// end of the frame.
    template <class F>
    void run_step(std::vector<Component*>& pass, std::uint8_t no_step_bit, F&& f);

    uint64_t serial_;
    EngineConfig config_;
    Time time_;
    Random random_;
    Scheduler scheduler_{time_};
    store::SettingsStore* store_ = nullptr;
    std::shared_ptr<SceneSource> source_;
    std::vector<std::unique_ptr<System>> systems_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> component_graveyard_;
    std::unordered_map<std::string, std::vector<GameObject*>, StringHash, std::equal_to<>> by_tag_;
    std::unordered_map<TypeId, std::vector<Component*>> by_type_;
    std::vector<Component*> live_;  // every component in creation order
    bool live_dirty_ = false;
    // The components whose update / fixed_update / late_update may do something,
    // in creation order: a pass over live_ would visit thousands of bones and
    // colliders that have none.
    std::vector<Component*> updating_, fixed_updating_, late_updating_;
    bool steps_dirty_ = false;
    std::vector<Ref<Component>> pending_start_;
    struct DelayedDestroy {
        ObjectRef object;
        double due;
    };
    std::vector<DelayedDestroy> delayed_destroys_;
    std::unordered_map<std::string, TemplateRef> templates_;

    std::string active_scene_;
    int scene_handle_ = 1;
    std::string pending_scene_;
    std::shared_ptr<SceneLoadOperation> pending_async_;
    bool in_frame_ = false;
    bool quit_requested_ = false;
    double fixed_accumulator_ = 0.0;
    uint64_t next_creation_ = 1;
};

/// A background scene load (see Engine::load_scene_async).
class SceneLoadOperation : public AsyncOperation {
public:
    explicit SceneLoadOperation(std::string name) : name_(std::move(name)) {}
    bool is_done() const override { return done_; }
    float progress() const override { return progress_; }
    const std::string& scene_name() const { return name_; }
    bool allow_activation = true;
    bool failed() const { return failed_; }

private:
    friend class Engine;
    std::string name_;
    std::string file_;
    std::string text_;
    int stage_ = 0;
    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
};

}  // namespace engine
