/*
 * Looks up the parent level and calls the matching finish method; the base Level ignores such
 * calls once it has finished.
 */
#include "shell/level/FinishLevel.h"

#include "shell/level/Level.h"
#include "shell/utils/TransformExtensions.h"

namespace posegame {

void FinishLevel::onEnable() {
    Level* level = TransformExtensions::findLevelParent(transform());
    if (!level) {
        return;
    }
    if (finishWithSuccess) {
        level->finishLevelWithSuccess();
    } else {
        level->finishLevelWithFailure();
    }
}

}  // namespace posegame
