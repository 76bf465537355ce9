/*
 * Owns the game objects and drives them through frames, scene changes and destruction. Objects are
 * built first and activated afterwards, so awake runs on finished hierarchies; start is queued and
 * runs before a component's first update. Destruction happens in two phases: callbacks run and the
 * life tokens die at once, while the memory waits in graveyards until free_destroyed, so pointers
 * held by a running pass stay readable. Scene loads asked for during a frame are carried out after
 * its passes. Scene and template data comes from a replaceable SceneSource.
 */
#include "platform/core/engine.h"

#include <algorithm>
#include <atomic>
#include <cctype>

#include "platform/core/registry.h"
#include "platform/log/log.h"

namespace engine {
namespace {
Engine* g_current = nullptr;

// A function-local static is built on first use, so a source can be installed at any point of
// program start-up. Each engine copies the pointer when constructed; a later change reaches only
// engines made after it.
std::shared_ptr<SceneSource>& default_source() {
    static std::shared_ptr<SceneSource> source;
    return source;
}
}  // namespace

namespace {
// The increment comes first, so the first serial is 1. The atomic counter gives distinct serials
// even to engines built on different threads.
uint64_t next_serial() {
    static std::atomic<uint64_t> made{0};
    return ++made;
}
}  // namespace

Engine::Engine(EngineConfig config)
    : serial_(next_serial()), config_(std::move(config)), random_(config_.seed), source_(default_source()) {
    if (config_.assets_dir.empty()) config_.assets_dir = LONGSHOT_ASSETS_DIR;
    // The newest engine becomes the current one. The destructor clears the pointer only if it
    // still names the dying engine, so destroying an older engine leaves a newer one current.
    g_current = this;
}

void Engine::set_default_scene_source(std::shared_ptr<SceneSource> source) { default_source() = std::move(source); }
const std::shared_ptr<SceneSource>& Engine::default_scene_source() { return default_source(); }

SceneSource* Engine::source_for(std::string_view what) const {
    if (!source_) log::error("No scene source installed: cannot load " + std::string(what));
    return source_.get();
}

Engine::~Engine() {
    // Tear down without game callbacks: components may reach other objects.
    scheduler_.clear();
    // All tokens die before any object is freed, so a life check made from some component's
    // destructor already sees every object and component as gone. The lists of raw pointers are
    // emptied before the objects that own the components.
    for (auto& o : objects_) o->token_.kill();
    for (auto& o : objects_)
        for (auto& c : o->components_) c->token_.kill();
    live_.clear();
    updating_.clear();
    fixed_updating_.clear();
    late_updating_.clear();
    objects_.clear();
    graveyard_.clear();
    component_graveyard_.clear();
    systems_.clear();
    if (g_current == this) g_current = nullptr;
}

// Needs a living engine; exists() tells whether there is one.
Engine& Engine::current() { return *g_current; }
bool Engine::exists() { return g_current != nullptr; }

// ---- Objects ----------------------------------------------------------------

GameObject* Engine::create_object_unactivated(std::string name, GameObject* parent) {
    auto o = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = o.get();
    // slot_ is the index in objects_ and lets removal avoid a search. It changes when another
    // object is removed, whereas creation_ stays fixed and gives look-ups their order.
    raw->slot_ = objects_.size();
    raw->creation_ = next_creation_++;
    raw->scene_ = scene_handle_;
    objects_.push_back(std::move(o));
    by_tag_[raw->tag_].push_back(raw);
    if (parent) raw->transform_.set_parent(&parent->transform_, false);
    raw->refresh_active(false);
    return raw;
}

GameObject* Engine::create_object(std::string name, GameObject* parent) {
    GameObject* o = create_object_unactivated(std::move(name), parent);
    activate_new_objects({o});
    return o;
}

void Engine::activate_new_objects(const std::vector<GameObject*>& created) {
    // The whole batch is marked before the first awake, because an awake may enable a component on
    // a later object of the batch, and set_enabled ignores objects that are not constructed.
    for (GameObject* o : created) o->constructed_ = true;
    // Awake and on_enable in document order; an object made inactive by an
    // earlier awake gets neither.
    for (GameObject* o : created) {
        if (o->is_destroyed()) continue;
        o->refresh_active(false);
        if (!o->active_in_hierarchy_) continue;
        // Indexed, with the size read on each round, because awake and on_enable may add
        // components and reallocate the vector.
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->is_destroyed() || c->awoken_) continue;
            c->awoken_ = true;
            c->awake();
            if (!o->active_in_hierarchy_) break;
            // awake may have changed the flag itself. If it switched the component off, on_enable
            // is skipped; if it switched it off and on again, set_enabled has already called
            // on_enable and live_enabled_ prevents a second call.
            if (c->enabled_ && !c->live_enabled_ && !c->is_destroyed()) {
                c->live_enabled_ = true;
                c->on_enable();
                queue_start(*c);
            }
        }
    }
}

// Removes an object that was built but not activated, without game callbacks. Children are
// detached rather than discarded, so the caller has to discard each object it built.
void Engine::discard_unactivated(GameObject* o) {
    if (!o || o->constructed_) return;
    for (auto& c : o->components_) {
        unregister_component(*c);
        c->token_.kill();
    }
    o->transform_.set_parent(nullptr, false);
    // Iterates over a copy, since set_parent changes the child list.
    for (Transform* child : std::vector<Transform*>(o->transform_.children())) child->set_parent(nullptr, false);
    auto& tagged = by_tag_[o->tag_];
    std::erase(tagged, o);
    o->token_.kill();
    size_t slot = o->slot_;
    std::swap(objects_[slot], objects_.back());
    objects_[slot]->slot_ = slot;
    graveyard_.push_back(std::move(objects_.back()));
    objects_.pop_back();
}

TemplateRef Engine::load_template(std::string_view name, bool log_missing) {
    std::string key(name);
    auto it = templates_.find(key);
    if (it != templates_.end()) return it->second;
    // Names are plain: no path tricks from data.
    if (key.empty() || key.find("..") != std::string::npos || key[0] == '/') {
        log::error("Invalid template name: " + key);
        return nullptr;
    }
    SceneSource* source = source_for("template " + key);
    if (!source) return nullptr;
    std::string error;
    TemplateRef t = source->load_template(*this, key, error);
    if (!t) {
        if (log_missing) log::error(error);
        return nullptr;
    }
    // Only successful loads are cached, so a failed name is tried again on the next request.
    templates_[key] = t;
    return t;
}

GameObject* Engine::instantiate(const TemplateRef& tmpl, const glm::vec3& position, const glm::quat& rotation,
                                GameObject* parent) {
    return build_instance(tmpl, parent, &position, &rotation);
}

GameObject* Engine::instantiate(const TemplateRef& tmpl, GameObject* parent) {
    return build_instance(tmpl, parent, nullptr, nullptr);
}

// Shared by both instantiate overloads; a null position or rotation leaves the template's own
// pose. The parent is attached before the pose is set, and activation comes last, so awake sees
// the final parent and pose.
GameObject* Engine::build_instance(const TemplateRef& tmpl, GameObject* parent, const glm::vec3* position,
                                   const glm::quat* rotation) {
    if (!tmpl) {
        log::error("The Object you want to instantiate is null.");
        return nullptr;
    }
    SceneSource* source = source_for("template " + tmpl->name());
    if (!source) return nullptr;
    std::vector<GameObject*> created;
    std::string error;
    GameObject* root = source->build_template(*this, *tmpl, created, error);
    if (!root) {
        log::error(error);
        return nullptr;
    }
    if (parent) root->transform_.set_parent(&parent->transform_, false);
    // Posed before any of its components wakes.
    if (position) root->transform_.set_position(*position);
    if (rotation) root->transform_.set_rotation(*rotation);
    activate_new_objects(created);
    return root;
}

void Engine::destroy(GameObject* object, float delay) {
    if (!object || object->is_destroyed()) return;
    if (delay > 0.0f) {
        // The due time is in scaled game time: at time 10 a delay of 2.5 falls due at 12.5. A zero
        // or negative delay destroys at once. The ObjectRef lets the entry notice that its target
        // died earlier by other means.
        delayed_destroys_.push_back({ObjectRef(object), time_.time + double(delay)});
        return;
    }
    destroy_now(*object);
}

void Engine::destroy_now(GameObject& o) {
    // Children first, so that a parent's on_destroy still sees a consistent tree.
    for (Transform* child : std::vector<Transform*>(o.transform_.children()))
        if (!child->game_object().is_destroyed()) destroy_now(child->game_object());
    for (auto& s : systems_) s->on_object_destroyed(o);
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component* c = o.components_[i].get();
        if (c->is_destroyed()) continue;
        if (c->live_enabled_) {
            // Cleared before the callback, so that a set_enabled(false) inside on_disable finds no
            // change and does not call on_disable again.
            c->live_enabled_ = false;
            c->on_disable();
        }
        // A component that never woke, for example on an object that was never active, gets no
        // on_destroy.
        if (c->awoken_) c->on_destroy();
    }
    // Tokens are killed only after all callbacks have run, so during on_destroy the sibling
    // components still count as alive.
    for (auto& c : o.components_) {
        if (!c->is_destroyed()) unregister_component(*c);
        c->token_.kill();
    }
    std::erase(by_tag_[o.tag_], &o);
    o.token_.kill();
    o.transform_.set_parent(nullptr, false);
    size_t slot = o.slot_;
    // Constant-time removal: the last object takes over the freed slot and its slot_ is updated.
    // Removing slot 1 of 4 moves the object from slot 3 to slot 1. If the object is already last,
    // the swap changes nothing.
    std::swap(objects_[slot], objects_.back());
    objects_[slot]->slot_ = slot;
    graveyard_.push_back(std::move(objects_.back()));
    objects_.pop_back();
}

void Engine::destroy_component(Component& c) {
    if (c.is_destroyed()) return;
    if (c.live_enabled_) {
        c.live_enabled_ = false;
        c.on_disable();
    }
    if (c.awoken_) c.on_destroy();
    unregister_component(c);
    c.token_.kill();
    auto& list = c.object_->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &c) {
            // Ownership moves to the graveyard instead of ending here, because the component may
            // be destroying itself and its own code is still on the call stack.
            component_graveyard_.push_back(std::move(*it));
            list.erase(it);
            break;
        }
    }
}

void Engine::on_tag_changed(GameObject& o, const std::string& old_tag) {
    std::erase(by_tag_[old_tag], &o);
    auto& list = by_tag_[o.tag_];
    // Keep creation order, so that look-ups are deterministic.
    auto pos = std::lower_bound(list.begin(), list.end(), &o, [](GameObject* a, GameObject* b) {
        return a->creation_ < b->creation_;
    });
    list.insert(pos, &o);
}

// A new component enters all three step lists, as nothing is known yet about which steps it
// overrides. The id must equal the one its type_ reports, since unregister_component finds the
// entry through that.
void Engine::register_component(Component& c, TypeId id) {
    by_type_[id].push_back(&c);
    live_.push_back(&c);
    updating_.push_back(&c);
    fixed_updating_.push_back(&c);
    late_updating_.push_back(&c);
}

void Engine::unregister_component(Component& c) {
    auto it = by_type_.find(c.type_->id());
    if (it != by_type_.end()) std::erase(it->second, &c);
    // The pass lists are only marked here, because one of them may be in the middle of an
    // iteration. free_destroyed removes the entries later; until then the passes skip them by
    // their token.
    live_dirty_ = true;
}

void Engine::queue_start(Component& c) {
    if (c.start_queued_ || c.started_) return;
    c.start_queued_ = true;
    pending_start_.push_back(Ref<Component>(&c));
}

// ---- Look-ups ---------------------------------------------------------------

GameObject* Engine::find_with_tag(std::string_view tag) const {
    // The list is in creation order, so the result is the oldest active object with the tag.
    auto it = by_tag_.find(tag);
    if (it == by_tag_.end()) return nullptr;
    for (GameObject* o : it->second)
        if (o->active_in_hierarchy_) return o;
    return nullptr;
}

std::vector<GameObject*> Engine::find_all_with_tag(std::string_view tag) const {
    std::vector<GameObject*> out;
    auto it = by_tag_.find(tag);
    if (it == by_tag_.end()) return out;
    for (GameObject* o : it->second)
        if (o->active_in_hierarchy_) out.push_back(o);
    return out;
}

int Engine::count_with_tag(std::string_view tag) const {
    auto it = by_tag_.find(tag);
    if (it == by_tag_.end()) return 0;
    int n = 0;
    for (GameObject* o : it->second) n += o->active_in_hierarchy_ ? 1 : 0;
    return n;
}

GameObject* Engine::find(std::string_view name_or_path) const {
    if (name_or_path.empty()) return nullptr;
    // A leading slash means a path from a root. For "/Level/Door/Handle" the root is "Level" and
    // "Door/Handle" is searched below it. Roots sharing a name are tried in turn, and this branch
    // does not test whether the object is active.
    if (name_or_path[0] == '/') {
        std::string_view rest = name_or_path.substr(1);
        size_t slash = rest.find('/');
        std::string_view root = rest.substr(0, slash);
        for (auto& o : objects_) {
            if (o->transform_.parent() || o->name_ != root) continue;
            if (slash == std::string_view::npos) return o.get();
            if (Transform* t = o->transform_.find(rest.substr(slash + 1))) return &t->game_object();
        }
        return nullptr;
    }
    // Swap removal shuffles objects_, so the oldest active match has to be picked by creation_ and
    // not by position.
    GameObject* best = nullptr;
    for (auto& o : objects_)
        if (o->name_ == name_or_path && o->active_in_hierarchy_ && (!best || o->creation_ < best->creation_))
            best = o.get();
    return best;
}

std::vector<Component*> Engine::find_components(const TypeInfo& type, bool include_inactive) const {
    std::vector<Component*> out;
    auto it = by_type_.find(type.id());
    if (it == by_type_.end()) return out;
    for (Component* c : it->second)
        if (include_inactive || c->game_object().active_in_hierarchy()) out.push_back(c);
    return out;
}

std::vector<GameObject*> Engine::root_objects() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->transform_.parent()) out.push_back(o.get());
    std::sort(out.begin(), out.end(), [](GameObject* a, GameObject* b) { return a->creation_ < b->creation_; });
    return out;
}

// ---- Frame ------------------------------------------------------------------

template <class F>
void Engine::for_each_live_component(F&& f) {
    // Components added during the pass wait for the next frame.
    size_t n = live_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = live_[i];
        if (c->is_destroyed() || !c->live_enabled_ || !c->started_) continue;
        f(*c);
    }
}

template <class F>
void Engine::run_step(std::vector<Component*>& pass, std::uint8_t no_step_bit, F&& f) {
    // Components added during the pass wait for the next frame.
    size_t n = pass.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = pass[i];
        // The flags first: they share the component's cache line, the alive token does not.
        if (!c->live_enabled_ || !c->started_ || c->is_destroyed()) continue;
        // The base class versions of the step operations set a bit in no_step_, and that bit leads
        // to removal from this list. An override that calls the base version is therefore dropped
        // as well.
        f(*c);
        // Still allocated if the step destroyed it: components are freed at the end of the frame.
        if (c->no_step_ & no_step_bit) steps_dirty_ = true;
    }
}

void Engine::run_pending_starts() {
    // A start may create or enable further components. They land in the emptied queue and start in
    // the next round of this loop, within the same call, without disturbing the batch being
    // walked.
    while (!pending_start_.empty()) {
        auto batch = std::move(pending_start_);
        pending_start_.clear();
        for (auto& r : batch) {
            Component* c = r.get();
            if (!c) continue;
            // Reset even if start is skipped, so a component disabled while waiting can be queued
            // again when it is next enabled.
            c->start_queued_ = false;
            if (c->started_ || !c->live_enabled_) continue;
            c->started_ = true;
            c->start();
        }
    }
}

void Engine::step_frame(float real_seconds) {
    in_frame_ = true;
    time_.unscaled_delta_time = real_seconds;
    // A time_scale of 0 stops game time and adds no fixed steps, yet update and late_update still
    // run, with a delta_time of 0.
    time_.delta_time = real_seconds * time_.time_scale;
    time_.time += double(time_.delta_time);
    time_.real_time += double(real_seconds);
    time_.frame_count += 1;

    for (auto& s : systems_) s->begin_frame();
    run_pending_starts();

    fixed_accumulator_ += double(time_.delta_time);
    const double step = double(time_.fixed_delta_time);
    int steps = 0;
    // Runs as many fixed steps as the elapsed time holds and carries the rest over: 0.05 s with a
    // step of 0.02 gives two steps and leaves 0.01. The small tolerance keeps rounding errors from
    // delaying a step that is due. The limit of 8 bounds the work after a stall.
    while (fixed_accumulator_ + 1e-9 >= step && steps < 8) {
        fixed_accumulator_ -= step;
        ++steps;
        time_.in_fixed_step = true;
        float frame_delta = time_.delta_time;
        // Code called from a fixed step reads the step length through delta_time; the frame's
        // value is put back afterwards.
        time_.delta_time = time_.fixed_delta_time;
        run_step(fixed_updating_, Component::kNoFixedUpdate, [](Component& c) { c.fixed_update(); });
        for (auto& s : systems_) s->fixed_step();
        time_.delta_time = frame_delta;
        time_.in_fixed_step = false;
    }
    if (steps == 8) fixed_accumulator_ = 0.0;  // a long stall: drop the backlog

    // Fixed steps may have created components. Starting them here, before update takes its count,
    // gives them their first update in this same frame.
    run_pending_starts();
    run_step(updating_, Component::kNoUpdate, [](Component& c) { c.update(); });
    for (auto& s : systems_) s->after_update();
    scheduler_.run();
    run_step(late_updating_, Component::kNoLateUpdate, [](Component& c) { c.late_update(); });
    process_delayed_destroys();
    for (auto& s : systems_) s->end_frame();
    // Must be cleared before the pending load, since load_scene only records a name while it is
    // set.
    in_frame_ = false;
    do_pending_scene_load();
    free_destroyed();
}

void Engine::process_delayed_destroys() {
    // Entries that stay have a living target and a due time still ahead. The others are moved out
    // before anything is destroyed, because an on_destroy may queue new delayed destroys and
    // change the vector.
    auto due = std::partition(delayed_destroys_.begin(), delayed_destroys_.end(),
                              [this](const DelayedDestroy& d) { return d.object && time_.time < d.due; });
    std::vector<DelayedDestroy> now(std::make_move_iterator(due), std::make_move_iterator(delayed_destroys_.end()));
    delayed_destroys_.erase(due, delayed_destroys_.end());
    for (auto& d : now)
        if (GameObject* o = d.object.get()) destroy_now(*o);
}

void Engine::free_destroyed() {
    if (live_dirty_ || steps_dirty_) {
        auto drop = [](std::vector<Component*>& pass, std::uint8_t no_step_bit) {
            std::erase_if(pass, [no_step_bit](Component* c) { return (c->no_step_ & no_step_bit) || c->is_destroyed(); });
        };
        // The lists are filtered before the graveyards are emptied, since the filters read fields
        // of destroyed components that are still listed.
        drop(updating_, Component::kNoUpdate);
        drop(fixed_updating_, Component::kNoFixedUpdate);
        drop(late_updating_, Component::kNoLateUpdate);
        if (live_dirty_) std::erase_if(live_, [](Component* c) { return c->is_destroyed(); });
        live_dirty_ = false;
        steps_dirty_ = false;
    }
    component_graveyard_.clear();
    graveyard_.clear();
}

void Engine::quit() {
    for_each_live_component([](Component& c) { c.on_application_quit(); });
    quit_requested_ = true;
}

// ---- Scenes -----------------------------------------------------------------

void Engine::unload_scene_objects() {
    for (auto& s : systems_) s->on_scene_unload();
    // root_objects returns a snapshot, hence the test for roots already destroyed by another
    // root's on_destroy. Persistence is checked on roots only, so whatever hangs below a
    // persistent root stays with it.
    for (GameObject* o : root_objects())
        if (!o->is_destroyed() && !o->persistent()) destroy_now(*o);
    delayed_destroys_.clear();
}

// Expects source_ to be set and the text to have been tried already, as load_scene_from_text does:
// the old scene is gone before the source builds the new one, and a failure here does not bring it
// back.
bool Engine::build_scene(const std::string& name, const std::string& file, std::string_view text) {
    // Parse first into nothing: a malformed scene must leave the current one.
    std::vector<GameObject*> created;
    std::string error;
    int old_handle = scene_handle_;
    unload_scene_objects();
    free_destroyed();
    // Raised before building, so that new objects carry the new scene's handle while persistent
    // ones keep their old one.
    scene_handle_ = old_handle + 1;
    if (!source_->build_scene(*this, file, text, created, error)) {
        log::error(error);
        active_scene_ = name;
        return false;
    }
    active_scene_ = name;
    activate_new_objects(created);
    for (auto& s : systems_) s->on_scene_loaded();
    return true;
}

static bool valid_scene_name(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    // Names such as "level-2" pass, while "a.b" and "a/b" do not. The cast matters because isalnum
    // is undefined for negative char values.
    for (char ch : name)
        if (!(std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '-')) return false;
    return true;
}

bool Engine::load_scene(std::string_view name) {
    if (!valid_scene_name(name)) {
        log::error("Invalid scene name: " + std::string(name));
        return false;
    }
    SceneSource* source = source_for("scene " + std::string(name));
    if (!source) return false;
    std::string text;
    if (!source->read_scene(*this, name, text)) {
        log::error("Scene '" + std::string(name) + "' couldn't be loaded: no file " + source->scene_file(*this, name));
        return false;
    }
    // During a frame the text read above only proves that the scene can be read;
    // do_pending_scene_load reads it again. A second request in the same frame replaces the first.
    if (in_frame_) {
        pending_scene_ = std::string(name);
        return true;
    }
    return load_scene_from_text(name, text);
}

// Builds the text twice: first as a trial that is discarded without activation, then for real. It
// frees destroyed objects on the spot, so it must not be called while a step pass is running.
bool Engine::load_scene_from_text(std::string_view name, std::string_view text) {
    SceneSource* source = source_for("scene " + std::string(name));
    if (!source) return false;
    std::string file = source->scene_file(*this, name);
    // Check the document before the current scene goes away.
    {
        std::vector<GameObject*> probe;
        std::string error;
        int handle = scene_handle_;
        // Trial objects get the handle -1, which keeps them apart from the current scene's. The
        // real handle is restored before any of them is discarded.
        scene_handle_ = -1;
        bool ok = source->build_scene(*this, file, text, probe, error);
        scene_handle_ = handle;
        for (auto it = probe.rbegin(); it != probe.rend(); ++it) discard_unactivated(*it);
        free_destroyed();
        if (!ok) {
            log::error(error);
            return false;
        }
    }
    return build_scene(std::string(name), file, text);
}

std::shared_ptr<SceneLoadOperation> Engine::load_scene_async(std::string_view name) {
    auto op = std::make_shared<SceneLoadOperation>(std::string(name));
    SceneSource* source = source_for("scene " + std::string(name));
    if (source) op->file_ = source->scene_file(*this, name);
    if (!source || !valid_scene_name(name) || !source->read_scene(*this, name, op->text_)) {
        if (source) log::error("Scene '" + std::string(name) + "' couldn't be loaded: no file " + op->file_);
        // A failed request still returns an operation, marked both failed and done, so code
        // polling it does not wait forever.
        op->failed_ = true;
        op->done_ = true;
        return op;
    }
    pending_async_ = op;
    return op;
}

void Engine::do_pending_scene_load() {
    // Copying the shared pointer keeps the operation alive after the reset below. The first frame
    // reports 0.45 and the second 0.9, where it stays until allow_activation is set.
    if (auto op = pending_async_) {
        // Staged over frames so that a loading screen can show progress.
        if (op->stage_ == 0) {
            op->stage_ = 1;
            op->progress_ = 0.45f;
        } else {
            op->progress_ = 0.9f;
            if (op->allow_activation) {
                // Reset before loading, so that an awake in the new scene can request another
                // asynchronous load without having it wiped afterwards.
                pending_async_.reset();
                bool ok = load_scene_from_text(op->name_, op->text_);
                op->failed_ = !ok;
                op->progress_ = 1.0f;
                op->done_ = true;
            }
        }
    }
    // Handled after the asynchronous load: if both complete in one frame, the scene requested by
    // name replaces the other.
    if (!pending_scene_.empty()) {
        std::string name = std::move(pending_scene_);
        pending_scene_.clear();
        std::string text;
        if (source_ && source_->read_scene(*this, name, text)) load_scene_from_text(name, text);
    }
}

}  // namespace engine
