// The animation service of a running engine: after the frame's updates it advances
// every enabled Animation and Animator component by the frame's game time (so a time
// scale of 0 freezes them) and poses their objects. It also keeps the clip and
// controller files, each read once per run and shared by every component naming it.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/anim/animator_controller.h"
#include "platform/anim/clip_library.h"
#include "platform/core/system.h"

namespace engine {
class Engine;
}

namespace engine::anim {

class AnimationComponent;
class AnimatorComponent;

class AnimationSystem : public System {
public:
    explicit AnimationSystem(Engine& engine);

    /// The clips of a file under the assets folder ("anim/soldier_clips.json"), read
    /// once. Paths must be relative and stay inside the assets folder.
    const Loaded<ClipLibrary>& clips(const std::string& path);
    /// The controller of a file under the assets folder, read once; its clip files are
    /// named relative to it.
    const Loaded<AnimatorController>& controller(const std::string& path);

    // Registration, by the components themselves (enabled ones only).
    void add(AnimationComponent& c);
    void remove(AnimationComponent& c);
    void add(AnimatorComponent& c);
    void remove(AnimatorComponent& c);
    int player_count() const { return static_cast<int>(players_.size()); }
    int animator_count() const { return static_cast<int>(animators_.size()); }

    void after_update() override;

private:
    std::string resolve(const std::string& path, std::string& error) const;

    Engine& engine_;
    std::unordered_map<std::string, Loaded<ClipLibrary>> clip_files_;
    std::unordered_map<std::string, Loaded<AnimatorController>> controller_files_;
    std::vector<AnimationComponent*> players_;
    std::vector<AnimatorComponent*> animators_;
};

}  // namespace engine::anim
