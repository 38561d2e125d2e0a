#pragma once
// The challenges' progress and notification mark; the single instance of the game scene
// (Instance is set when its object is created). Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "meta/store/ChallengesPanel.h"

namespace posegame {

class ChallengesLevelPackManager : public engine::Behaviour {
public:
    static inline engine::Ref<ChallengesLevelPackManager> Instance;

    /// The challenges' notification mark (not persisted).
    bool exclamationMark = false;
    /// The challenge in focus (the offer screen and the store's tab show it).
    ChallengesPanel::ChallengeType challenge = ChallengesPanel::ChallengeType::Crate;

    void awake() override { Instance = this; }
    void addExclamationMark() { exclamationMark = true; }
};

}  // namespace posegame
