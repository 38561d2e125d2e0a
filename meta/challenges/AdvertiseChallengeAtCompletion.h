#pragma once
// Placed on a main level: when the level is completed it advertises a challenge instead of
// moving straight on. The crate challenge, while locked, gets the challenges' mark and the
// pack offer screen on the challenges tab; the squid challenge is only marked as advertised
// (never on a huawei channel, and once only). With advertiseOnlyIfSquidEarlyFeature it acts
// only under FeatureFlags::squidEarly. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "meta/store/ChallengesPanel.h"

namespace posegame {

class ChallengesLevelPackManager;
class GameFlow;

class AdvertiseChallengeAtCompletion : public engine::Behaviour {
public:
    ChallengesPanel::ChallengeType challengeType = ChallengesPanel::ChallengeType::Crate;
    bool advertiseOnlyIfSquidEarlyFeature = false;

    /// Sets the level's completion interceptor when the challenge is to be advertised.
    void awake() override;

    static void describe(engine::TypeBuilder<AdvertiseChallengeAtCompletion>& type);

private:
    bool shouldAdvertise(const ChallengesLevelPackManager& challenges) const;
    void handleLevelCompleted();
    /// Without an offer screen the main levels follow.
    void showOffer(ChallengesLevelPackManager& challenges, GameFlow& flow);
};

}  // namespace posegame
