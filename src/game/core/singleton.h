// The scene singleton: one component of type T for the whole game. The first
// read adopts the single T already in the scene, or, when there is none (or
// several, which is a data mistake and is logged), makes a fresh object with
// one T that survives scene loads. A destroyed instance is replaced by a
// fresh one at the next read.
//
//   class game_data : public Singleton<game_data> { ... };
//   game_data* gd = game_data::Instance();
#pragma once

#include <string>

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/log/log.h"

namespace game {

template <class T>
class Singleton : public engine::Component {
public:
    /// The instance, adopted or created; never null while an engine runs.
    static T* mInstance() {
        if (T* live = _mInstance.get()) return live;
        if (!engine::Engine::exists()) return nullptr;
        engine::Engine& eng = engine::Engine::current();
        const std::string name = type_name();
        std::vector<T*> found = eng.template find_objects_of_type<T>();
        if (found.size() == 1) {
            found[0]->game_object().set_name(name);
            _mInstance = found[0];
            return found[0];
        }
        if (found.size() > 1) {
            engine::log::error("You have more than one " + name + " in the scene. You only need 1, it's a singleton!");
            for (T* t : found) eng.destroy(&t->game_object());
        }
        engine::GameObject* o = eng.create_object(name);
        T* made = o->template add_component<T>();
        o->dont_destroy_on_load();
        _mInstance = made;
        return made;
    }

    /// Stores `value` as the instance (nullptr clears it).
    static void set_mInstance(T* value) { _mInstance = engine::Ref<T>(value); }

    /// The name objects of this singleton get: the registered component name.
    static std::string type_name() {
        const engine::TypeInfo* info = engine::Registry::instance().find(engine::type_id<T>());
        if (info && !info->name().empty() && info->name()[0] != '?') return info->name();
        return "Singleton";
    }

protected:
    static inline engine::Ref<T> _mInstance;
};

}  // namespace game
