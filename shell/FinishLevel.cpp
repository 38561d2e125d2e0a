/*
 * Ends the enclosing level when this component is enabled, with the outcome finishWithSuccess
 * selects; without an enclosing level it does nothing.
 */
#include "shell/FinishLevel.h"

#include "shell/Level.h"
#include "shell/TransformExtensions.h"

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
