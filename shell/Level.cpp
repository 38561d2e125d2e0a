/*
 * Finds the level's input reader on creation and lets the level end just once. Both finish methods
 * share the finished flag, so whichever comes first decides the outcome.
 */
#include "shell/Level.h"

#include "meta/UnlockableItemModel.h"
#include "shell/GameManager.h"
#include "shell/InputManager.h"
#include "shell/TransformUtils.h"

namespace posegame {

void Level::awake() {
    inputManager = TransformUtils::find<InputManager>(&transform(), 5, false);
}

bool Level::finishLevelWithSuccess() {
    if (finished) {
        return false;
    }
    // Set before handleFinished(), so an override that tries to finish the level again gets false
    // instead of recursing.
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
    // GameManager hears of the failure only after the level's own handling; without one the level
    // still counts as failed.
    if (GameManager* game = GameManager::Instance.get()) {
        game->handleLevelFailed("Level failed");
    }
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
