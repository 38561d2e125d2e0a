#pragma once
// The switching rule the level-authoring kit components share: a main target first, then a
// list in list order, empty or destroyed entries skipped. Main thread; a target's own onEnable
// or onDisable may change the caller's lists, so each call works on a copy.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <vector>

namespace posegame {

class ComponentSwitch {
public:
    /// Sets the enabled flag of `main`, then of each of `others`.
    template <class T>
    static void setEnabled(engine::Ref<T> main, std::vector<engine::Ref<T>> others, bool enabled) {
        setEnabled(main, enabled);
        setEnabled(std::move(others), enabled);
    }
    /// Sets the enabled flag of each component of `targets`.
    template <class T>
    static void setEnabled(std::vector<engine::Ref<T>> targets, bool enabled) {
        for (const engine::Ref<T>& target : targets) {
            setEnabled(target, enabled);
        }
    }
    template <class T>
    static void setEnabled(const engine::Ref<T>& target, bool enabled) {
        if (T* component = target.get()) {
            component->setEnabled(enabled);
        }
    }

    /// Sets the active flag of `main`, then of each of `others`.
    static void setActive(engine::Ref<engine::SceneObject> main,
                          std::vector<engine::Ref<engine::SceneObject>> others, bool active) {
        setActive(main, active);
        for (const engine::Ref<engine::SceneObject>& other : others) {
            setActive(other, active);
        }
    }
    static void setActive(const engine::Ref<engine::SceneObject>& target, bool active) {
        if (engine::SceneObject* object = target.get()) {
            object->setActive(active);
        }
    }
};

}  // namespace posegame
