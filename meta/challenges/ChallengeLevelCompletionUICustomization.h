#pragma once
// Placed on a challenge level: its level-complete screen reads "挑战完成!", its continue
// button "继续挑战", and while the challenge is not over the progression row shows one circle
// per level of the challenge, the ones done green and this level's turning green. Main thread.

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "meta/store/ChallengesPanel.h"
#include "shell/screens/CompletionUICustomization.h"

namespace posegame {

class ProgressionCircle;

class ChallengeLevelCompletionUICustomization : public CompletionUICustomization {
public:
    ChallengesPanel::ChallengeType challengeType = ChallengesPanel::ChallengeType::Crate;
    /// The circle the progression row uses; the row's own when empty.
    engine::Ref<ProgressionCircle> progressionCirclePrefab;

    void customize(UIComplete& ui) override;

    static void describe(engine::TypeBuilder<ChallengeLevelCompletionUICustomization>& type);
};

}  // namespace posegame
