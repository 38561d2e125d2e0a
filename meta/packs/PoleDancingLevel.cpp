/*
 * Chooses between the pack's offer and the next main level when the teaser completes. The handler
 * is installed in awake only if content is not hidden, and it leaves the pack's level indexes as
 * they are.
 */
#include "meta/packs/PoleDancingLevel.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "meta/packs/PackTeaser.h"
#include "meta/packs/PoleDancingLevelPackManager.h"
#include "shell/screens/GameFlow.h"

namespace posegame {

void PoleDancingLevel::awake() {
    BlendShapeLevel::awake();
    if (PoleDancingLevelPackManager* pack = PoleDancingLevelPackManager::Instance.get()) {
        pack->markAllowShowingInStore();
    }
    GameFlow* flow = GameFlow::of(world());
    // The setting is read once, here; a later change does not affect a level already created.
    // Without a flow no handler is installed either.
    if (flow && !flow->shouldHideObjectionableContent()) {
        engine::Ref<PoleDancingLevel> self(this);
        willInterceptCompletion = [self] {
            if (PoleDancingLevel* level = self.get()) {
                level->handleTeaserCompleted();
            }
        };
    }
}

void PoleDancingLevel::handleTeaserCompleted() {
    GameFlow* flow = GameFlow::of(world());
    if (!flow) {
        return;
    }
    PoleDancingLevelPackManager* pack = PoleDancingLevelPackManager::Instance.get();
    if (!pack) {
        engine::Log::error(
            "PoleDancingLevel: the scene has no PoleDancingLevelPackManager; "
            "going on with the main levels");
    }
    // Pack index 3 still gets the offer and 4 goes on, as does a scene without the manager.
    if (!pack || pack->currentLevelIndex > kOfferUpToPackLevel) {
        PackTeaser::goOnWithMainLevels(*flow);
        return;
    }
    PackTeaser::offer(*flow, *pack, UIStore::LevelPackSelection::PoleDancing);
}

}  // namespace posegame
