/*
 * Ties a teaser level to its pack's manager through the static Instance, looked up afresh at each
 * use. In a scene without that manager no tab is marked, the level is not skipped and PackTeaser
 * goes on with the main levels.
 */
#include "meta/packs/CoupleDancingLevel.h"

#include "engine/core/World.h"
#include "meta/packs/CoupleDancingLevelPackManager.h"
#include "meta/packs/PackTeaser.h"
#include "shell/screens/GameFlow.h"

namespace posegame {

void CoupleDancingLevel::awake() {
    BlendShapeLevel::awake();
    if (CoupleDancingLevelPackManager* pack = CoupleDancingLevelPackManager::Instance.get()) {
        pack->markAllowShowingInStore();
    }
    engine::Ref<CoupleDancingLevel> self(this);
    // The level is reached through a checked Ref, since the callback runs long after awake.
    willInterceptCompletion = [self] {
        CoupleDancingLevel* level = self.get();
        GameFlow* flow = level ? GameFlow::of(level->world()) : nullptr;
        if (flow) {
            PackTeaser::unlockUpToAndOffer(
                *flow, CoupleDancingLevelPackManager::Instance.get(), level->levelNumberInLevelPack,
                UIStore::LevelPackSelection::CoupleDancing, "CoupleDancingLevel");
        }
    };
}

bool CoupleDancingLevel::shouldLevelBeSkipped() {
    const CoupleDancingLevelPackManager* pack = CoupleDancingLevelPackManager::Instance.get();
    // With levelNumberInLevelPack 3, a pack index of 2 still plays the teaser and 3 skips it.
    return pack && pack->currentLevelIndex >= levelNumberInLevelPack;
}

}  // namespace posegame
