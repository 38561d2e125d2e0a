/*
 * Takes over the end of a level to point the player at a challenge. Whether to do so is decided
 * once, on awake, and a hook is then left on the level. When the level completes, the hook puts
 * the challenge in focus and either moves on to the next level or shows an offer first.
 */
#include "meta/challenges/AdvertiseChallengeAtCompletion.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "meta/packs/ChallengesLevelPackManager.h"
#include "meta/packs/SpecialLevelAdUI.h"
#include "meta/store/UIStore.h"
#include "publisher/adapter/ZORAManager.h"
#include "shell/flags/FeatureFlags.h"
#include "shell/level/Level.h"
#include "shell/screens/GameFlow.h"

namespace posegame {

using ChallengeType = ChallengesPanel::ChallengeType;

void AdvertiseChallengeAtCompletion::awake() {
    Level* level = Level::of(*this);
    const ChallengesLevelPackManager* challenges = ChallengesLevelPackManager::Instance.get();
    if (!level || !challenges || !shouldAdvertise(*challenges)) {
        return;
    }
    // The hook holds a reference and resolves it on each call, so it does nothing if this
    // component is gone by the time the level completes.
    engine::Ref<AdvertiseChallengeAtCompletion> self(this);
    level->willInterceptCompletion = [self] {
        if (AdvertiseChallengeAtCompletion* advertiser = self.get()) {
            advertiser->handleLevelCompleted();
        }
    };
}

bool AdvertiseChallengeAtCompletion::shouldAdvertise(
    const ChallengesLevelPackManager& challenges) const {
    const FeatureFlags* flags = FeatureFlags::Instance.get();
    // Missing flags count as the feature being off.
    if (advertiseOnlyIfSquidEarlyFeature && !(flags && flags->squidEarly)) {
        return false;
    }
    if (challengeType != ChallengeType::Squid) {
        return true;
    }
    ZORAManager* publisher = ZORAManager::instance.get();
    // The squid challenge is advertised only if it was not before and the publisher does not
    // report this channel; having no publisher does not block it.
    return !challenges.wasSquidChallengeAdvertised &&
           !(publisher && publisher->GetChannel("huawei"));
}

void AdvertiseChallengeAtCompletion::handleLevelCompleted() {
    GameFlow* flow = GameFlow::of(world());
    ChallengesLevelPackManager* challenges = ChallengesLevelPackManager::Instance.get();
    if (!flow) {
        engine::Log::error("AdvertiseChallengeAtCompletion: no game controller");
        return;
    }
    // Completion was intercepted, so the move to the next level has to be made from here; without
    // a pack manager that is all that is done.
    if (!challenges) {
        flow->transitionToNextLevel(true, true, nullptr);
        return;
    }
    challenges->setChallengeTypeInFocus(challengeType);
    if (challengeType == ChallengeType::Squid) {
        challenges->handleAdvertisedSquidChallenge();
        flow->transitionToNextLevel(true, true, nullptr);
        return;
    }
    // Checked at completion rather than on awake, so an unlock gained during the level also skips
    // the offer.
    if (challenges->crateChallengeUnlocked) {
        flow->transitionToNextLevel(true, true, nullptr);
        return;
    }
    showOffer(*challenges, *flow);
}

void AdvertiseChallengeAtCompletion::showOffer(ChallengesLevelPackManager& challenges,
                                               GameFlow& flow) {
    challenges.addExclamationMark();
    // The cast gives null both when no screen was shown and when it is of another type; either way
    // the game goes on to the next level.
    if (auto* offer = dynamic_cast<SpecialLevelAdUI*>(flow.showSpecialLevelPackAdUi())) {
        offer->levelPackSelection = UIStore::LevelPackSelection::Challenges;
    } else {
        flow.transitionToNextLevel(true, true, nullptr);
    }
}

void AdvertiseChallengeAtCompletion::describe(
    engine::TypeBuilder<AdvertiseChallengeAtCompletion>& type) {
    using A = AdvertiseChallengeAtCompletion;
    type.field("challengeType", &A::challengeType)
        .field("advertiseOnlyIfSquidEarlyFeature", &A::advertiseOnlyIfSquidEarlyFeature);
}

}  // namespace posegame
