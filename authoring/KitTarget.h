#pragma once
// How the setter components of the level-authoring kit reach a target from their template:
// an empty or destroyed reference is reported once per attempt, naming the component, its
// object and the field, and the caller then sets nothing. Main thread.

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

    static void warnMissing(const engine::Component& owner, std::string_view field) {
        engine::Log::warning(std::string(owner.typeName()) + " on '" + owner.name() + "' has no " +
                             std::string(field) + "; nothing is set");
    }
};

}  // namespace posegame
