#pragma once
// Base of providers that are solved while a condition holds: progress 0 while
// evaluateProgressCondition() is true, else 1. Guide steps also use one as an extra completion
// condition. Main thread.

#include "gameplay/progress/ProgressProvider.h"

namespace posegame {

class ConditionProgressProvider : public ProgressProvider {
public:
    float getProgress() override { return evaluateProgressCondition() ? 0.0f : 1.0f; }
    virtual bool evaluateProgressCondition() = 0;
};

}  // namespace posegame
