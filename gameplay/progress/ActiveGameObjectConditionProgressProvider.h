#pragma once
// Solved while an object (and every additional one) has its own active flag set, or clear with
// `reverse`; a missing object fails. Main thread.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "gameplay/progress/ConditionProgressProvider.h"

#include <vector>

namespace posegame {

class ActiveGameObjectConditionProgressProvider : public ConditionProgressProvider {
public:
    engine::Ref<engine::SceneObject> obj;
    bool reverse = false;
    std::vector<engine::Ref<engine::SceneObject>> additionalGameObjects;

    bool evaluateProgressCondition() override;

    static void describe(engine::TypeBuilder<ActiveGameObjectConditionProgressProvider>& type);

private:
    bool passes(const engine::Ref<engine::SceneObject>& object) const;
};

}  // namespace posegame
