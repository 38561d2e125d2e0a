/*
 * Tests the main object and then the additional ones against the same `reverse` setting, stopping
 * at the first that fails.
 */
#include "gameplay/progress/ActiveGameObjectConditionProgressProvider.h"

namespace posegame {

bool ActiveGameObjectConditionProgressProvider::passes(
    const engine::Ref<engine::SceneObject>& object) const {
    const engine::SceneObject* target = object.get();
    // With `reverse` false an active object passes, with `reverse` true an inactive one; the null
    // test comes first, so `reverse` cannot turn a missing object into a pass.
    return target && target->activeSelf() != reverse;
}

bool ActiveGameObjectConditionProgressProvider::evaluateProgressCondition() {
    if (!passes(obj)) {
        return false;
    }
    // An empty list leaves the result to `obj` alone.
    for (const engine::Ref<engine::SceneObject>& object : additionalGameObjects) {
        if (!passes(object)) {
            return false;
        }
    }
    return true;
}

void ActiveGameObjectConditionProgressProvider::describe(
    engine::TypeBuilder<ActiveGameObjectConditionProgressProvider>& type) {
    type.field("obj", &ActiveGameObjectConditionProgressProvider::obj)
        .field("reverse", &ActiveGameObjectConditionProgressProvider::reverse)
        .field("additionalGameObjects",
               &ActiveGameObjectConditionProgressProvider::additionalGameObjects);
}

}  // namespace posegame
