#pragma once
// How the components of the level-authoring kit reach a target from their template: an empty
// or destroyed reference is reported once per attempt (or, for work done each frame, once
// until the target is there again), naming the component, its object and the field, and the
// caller then does nothing. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/log/Log.h"

#include <string>
#include <string_view>

namespace posegame {

class KitTarget {
public:
    /// The target `ref` holds, or nullptr after a warning that `owner` has no `field`.
    template <class T>
    static T* get(const engine::Ref<T>& ref, const engine::Component& owner,
                  std::string_view field) {
        if (T* target = ref.get()) {
            return target;
        }
        warnMissing(owner, field);
        return nullptr;
    }

    /// As above for work repeated each frame: warns only when `warned` is false, then sets it;
    /// a target found clears it, so a reference lost again is reported again.
    template <class T>
    static T* get(const engine::Ref<T>& ref, const engine::Component& owner, std::string_view field,
                  bool& warned) {
        T* target = ref.get();
        if (!target && !warned) {
            warnMissing(owner, field);
        }
        warned = !target;
        return target;
    }

    static void warnMissing(const engine::Component& owner, std::string_view field) {
        engine::Log::warning(std::string(owner.typeName()) + " on '" + owner.name() + "' has no " +
                             std::string(field) + "; it does nothing");
    }
};

}  // namespace posegame
