/*
 * Raises the pack's mark at start for a player who has not been shown it yet and is far enough
 * into the main levels.
 */
#include "meta/packs/CoupleDancingLevelPackManager.h"

#include "engine/core/World.h"
#include "shell/flags/FeatureFlags.h"
#include "shell/screens/GameFlow.h"

namespace posegame {

void CoupleDancingLevelPackManager::start() {
    SpecialLevelPackManager::start();
    const FeatureFlags* flags = FeatureFlags::Instance.get();
    const GameFlow* flow = GameFlow::of(world());
    // The version limit is inclusive and the level limit exclusive.
    if (!everShowedExclamationMark && flags &&
        flags->compatibilityVersion <= kMarkUpToCompatibilityVersion && flow &&
        flow->getLevelIndex() > kMarkAfterLevel) {
        addExclamationMark();
    }
}

}  // namespace posegame
