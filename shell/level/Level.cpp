/*
 * Ends a level at most once and finds the level a component belongs to. The finished flag guards
 * both endings, so the first one wins and the other returns false. Failure is reported at once,
 * success is not.
 */
#include "shell/level/Level.h"

#include "shell/input/InputManager.h"
#include "shell/level/UnlockableItemModel.h"
#include "shell/utils/TransformUtils.h"

namespace posegame {

void Level::awake() {
    inputManager = TransformUtils::find<InputManager>(&transform(), 5, false);
}

Level* Level::of(const engine::Component& component) {
    // Walks upwards from the component's own object, so the nearest level wins.
    for (engine::SceneObject* at = &component.sceneObject(); at; at = at->parent()) {
        if (Level* level = at->getComponent<Level>()) {
            return level;
        }
    }
    return nullptr;
}

bool Level::finishLevelWithSuccess() {
    if (finished) {
        return false;
    }
    // Set before handleFinished, so an override that tries to finish the level again just gets
    // false.
    finished = true;
    handleFinished();
    return true;
}

bool Level::finishLevelWithFailure() {
    if (finished) {
        return false;
    }
    finished = true;
    handleFinished();
    reportOutcome({LevelOutcome::Kind::Failed, "Level failed"});
    return true;
}

void Level::describe(engine::TypeBuilder<Level>& type) {
    type.field("storageLocation", &Level::storageLocation)
        .field("isSpecialLevel", &Level::isSpecialLevel)
        .field("specialLevelPackName", &Level::specialLevelPackName)
        .field("levelIndex", &Level::levelIndex)
        .field("unlockableItem", &Level::unlockableItem);
    type.method("forceFinishWithFailure", &Level::forceFinishWithFailure)
        .method("finishLevelWithSuccess", &Level::finishLevelWithSuccess);
}

}  // namespace posegame
