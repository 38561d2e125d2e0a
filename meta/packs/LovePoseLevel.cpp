/*
 * Links a teaser level to the love-poses pack: awake marks the tab and sets the completion
 * callback, and the skip check compares the pack's progress with this level's number. The manager
 * may be absent at each of these points.
 */
#include "meta/packs/LovePoseLevel.h"

#include "engine/core/World.h"
#include "meta/packs/LovePosesLevelPackManager.h"
#include "meta/packs/PackTeaser.h"
#include "shell/screens/GameFlow.h"

namespace posegame {

void LovePoseLevel::awake() {
    BlendShapeLevel::awake();
    if (LovePosesLevelPackManager* pack = LovePosesLevelPackManager::Instance.get()) {
        // Runs on creation, so the tab does not depend on the teaser being completed.
        pack->markAllowShowingInStore();
    }
    engine::Ref<LovePoseLevel> self(this);
    willInterceptCompletion = [self] {
        LovePoseLevel* level = self.get();
        GameFlow* flow = level ? GameFlow::of(level->world()) : nullptr;
        // Without a level or a flow nothing follows.
        if (flow) {
            PackTeaser::unlockUpToAndOffer(*flow, LovePosesLevelPackManager::Instance.get(),
                                           level->levelNumberInLevelPack,
                                           UIStore::LevelPackSelection::LovePoses, "LovePoseLevel");
        }
    };
}

bool LovePoseLevel::shouldLevelBeSkipped() {
    const LovePosesLevelPackManager* pack = LovePosesLevelPackManager::Instance.get();
    return pack && pack->currentLevelIndex >= levelNumberInLevelPack;
}

}  // namespace posegame
