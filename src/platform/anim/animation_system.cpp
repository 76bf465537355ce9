// File caches and the per-frame step of the animation components.
#include "platform/anim/animation_system.h"

#include <algorithm>
#include <filesystem>

#include "platform/anim/animation_component.h"
#include "platform/anim/animator_component.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"

namespace engine::anim {

// Loads clip and controller files once per path and steps the enabled animation components after
// each update. Components ask for files by path and add or remove themselves as they are enabled
// and disabled. The system stores plain pointers to them, so a component must be removed before it
// is destroyed.
AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine) {}

std::string AnimationSystem::resolve(const std::string& path, std::string& error) const {
    // Scene data names the file; it must not reach outside the assets folder.
    const std::filesystem::path p(path);
    // A root name is tested separately because on Windows a path such as C:walk counts as relative
    // and still names a drive.
    bool safe = !path.empty() && p.is_relative() && !p.has_root_name();
    // Any parent step is refused, even in a/../b, which would end up inside the folder.
    for (const auto& part : p) safe = safe && part != "..";
    if (!safe) {
        error = "'" + path + "' must be a relative path inside the assets folder";
        return {};
    }
    return (std::filesystem::path(engine_.assets_dir()) / p).string();
}

const Loaded<ClipLibrary>& AnimationSystem::clips(const std::string& path) {
    auto it = clip_files_.find(path);
    if (it != clip_files_.end()) return it->second;
    Loaded<ClipLibrary> loaded;
    const std::string file = resolve(path, loaded.error);
    if (!file.empty()) loaded = load_clips(file);  // logs its own error
    else log::error("anim: " + loaded.error);
    // Failures are cached as well, so a bad path is resolved and logged here once and not tried
    // again, even if the file appears later.
    return clip_files_.emplace(path, std::move(loaded)).first->second;
}

const Loaded<AnimatorController>& AnimationSystem::controller(const std::string& path) {
    auto it = controller_files_.find(path);
    if (it != controller_files_.end()) return it->second;
    Loaded<AnimatorController> loaded;
    const std::string file = resolve(path, loaded.error);
    if (!file.empty()) loaded = load_controller(file);
    else log::error("anim: " + loaded.error);
    return controller_files_.emplace(path, std::move(loaded)).first->second;
}

namespace {

template <typename T>
void add_once(std::vector<T*>& list, T& c) {
    // Adding a listed component again changes nothing, so it is not stepped twice in a frame.
    if (std::find(list.begin(), list.end(), &c) == list.end()) list.push_back(&c);
}

template <typename T>
void remove_keep_order(std::vector<T*>& list, T& c) {
    // Order is creation order, which keeps runs reproducible.
    list.erase(std::remove(list.begin(), list.end(), &c), list.end());
}

}  // namespace

void AnimationSystem::add(AnimationComponent& c) { add_once(players_, c); }
void AnimationSystem::remove(AnimationComponent& c) { remove_keep_order(players_, c); }
void AnimationSystem::add(AnimatorComponent& c) { add_once(animators_, c); }
void AnimationSystem::remove(AnimatorComponent& c) { remove_keep_order(animators_, c); }

void AnimationSystem::after_update() {
    // One time step is read for the whole frame, and clip players are stepped before animators.
    // Neither list may change while it is being walked.
    const float dt = engine_.time().delta_time;
    for (AnimationComponent* c : players_) c->step(dt);
    for (AnimatorComponent* c : animators_) c->step(dt);
}

}  // namespace engine::anim
