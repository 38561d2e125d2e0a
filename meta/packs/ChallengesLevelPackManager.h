#pragma once
// The challenges' progress and notification mark; the single instance of the game scene
// (Instance is set when its object is created). Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace posegame {

class ChallengesLevelPackManager : public engine::Behaviour {
public:
    static inline engine::Ref<ChallengesLevelPackManager> Instance;

    /// The challenges' notification mark (not persisted).
    bool exclamationMark = false;

    void awake() override { Instance = this; }
    void addExclamationMark() { exclamationMark = true; }
};

}  // namespace posegame
