/*
 * Decides what follows a completed teaser. unlockUpToAndOffer checks the pack and the publisher's
 * switch, moves the pack on and calls offer; each way out that shows no offer ends in
 * goOnWithMainLevels.
 */
#include "meta/packs/PackTeaser.h"

#include "engine/log/Log.h"
#include "meta/packs/SpecialLevelAdUI.h"
#include "meta/packs/SpecialLevelPackManager.h"
#include "publisher/adapter/ZORAManager.h"
#include "shell/screens/GameFlow.h"

#include <string>

namespace posegame {

void PackTeaser::goOnWithMainLevels(GameFlow& flow) {
    flow.transitionToNextLevel(true, true, nullptr);
}

void PackTeaser::offer(GameFlow& flow, SpecialLevelPackManager& pack,
                       UIStore::LevelPackSelection tab) {
    pack.addExclamationMark();
    // The cast also fails for a screen of another type. The tab is set at once because the
    // screen's startScreen picks its offer from it.
    if (auto* screen = dynamic_cast<SpecialLevelAdUI*>(flow.showSpecialLevelPackAdUi())) {
        screen->levelPackSelection = tab;
    } else {
        // Without the offer screen the player would be left on the complete screen.
        goOnWithMainLevels(flow);
    }
}

void PackTeaser::unlockUpToAndOffer(GameFlow& flow, SpecialLevelPackManager* pack, int levelNumber,
                                    UIStore::LevelPackSelection tab, std::string_view teaser) {
    if (!pack) {
        engine::Log::error(std::string(teaser) +
                           ": the scene has no manager of its pack; going on with the main "
                           "levels");
    }
    ZORAManager* publisher = ZORAManager::instance.get();
    // A missing publisher counts as the switch being off.
    if (!pack || !publisher || !publisher->IsShowStoryAndLoveModel()) {
        goOnWithMainLevels(flow);
        return;
    }
    // Progress is set before the offer, so it stays even if no screen can be shown.
    pack->setCurrentRewardIndex(levelNumber);
    pack->setClaimedRewardIndex(levelNumber);
    offer(flow, *pack, tab);
}

}  // namespace posegame
