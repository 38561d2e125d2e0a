#pragma once
// A continue or skip button that, after the skip of its base, advances to the next level (with
// transition, the next level number, the reward screen allowed and the interstitial). Placed in
// a level template; outside any level it only skips. Main thread.

#include "gameplay/cutscenes/ContinueButtonBehavior.h"

namespace posegame {

class AdvanceLevelContinueButtonBehavior : public ContinueButtonBehavior {
public:
    using ContinueButtonBehavior::handleButtonClicked;
    void handleButtonClicked(engine::Button& button) override;

    static void describe(engine::TypeBuilder<AdvanceLevelContinueButtonBehavior>& type) {}
};

}  // namespace posegame
