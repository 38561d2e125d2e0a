/*
 * Rewrites the texts of a blend-shape completion screen, then fills its progression panel from the
 * counts held by ChallengesLevelPackManager. The texts need only the screen, so they change even
 * when the manager or the panel is absent; the circles need both. Nothing is kept here between
 * calls.
 */
#include "meta/challenges/ChallengeLevelCompletionUICustomization.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/hud/ProgressionCircle.h"
#include "gameplay/hud/ProgressionPanel.h"
#include "meta/packs/ChallengesLevelPackManager.h"
#include "meta/screens/BlendShapeCompleteUI.h"

namespace posegame {

void ChallengeLevelCompletionUICustomization::customize(UIComplete& ui) {
    // Any other kind of completion screen is left untouched.
    auto* screen = dynamic_cast<BlendShapeCompleteUI*>(&ui);
    if (!screen) {
        return;
    }
    const engine::Button* continueButton = screen->continueButton.get();
    if (auto* label = continueButton
                          ? continueButton->sceneObject().getComponentInChildren<engine::Text>()
                          : nullptr) {
        label->setText("继续挑战");
    }
    if (engine::Text* title = screen->titleText.get()) {
        title->setText("挑战完成!");
    }
    const ChallengesLevelPackManager* challenges = ChallengesLevelPackManager::Instance.get();
    ProgressionPanel* panel = screen->progressionPanel.get();
    if (!challenges || !panel) {
        return;
    }
    // Read before the completion counts this level: the circle of this level is `done`.
    int done = challenges->getNumberOfCompletedLevels(challengeType);
    int levels = ChallengesLevelPackManager::getNumberOfAvailableLevels(challengeType);
    if (done >= levels) {
        return;  // a level played again after the challenge is over
    }
    // Set before the first addCircle below, so that the whole row can use the same circle.
    if (progressionCirclePrefab) {
        panel->progressionCirclePrefab = progressionCirclePrefab;
    }
    // With 2 of 5 levels done, circles 0 and 1 get makeGreen(false), circle 2 gets
    // makeGreen(true), and circles 3 and 4 stay as addCircle returned them.
    for (int i = 0; i < levels; ++i) {
        ProgressionCircle* circle = panel->addCircle();
        if (!circle) {
            break;
        }
        if (i == done) {
            circle->makeGreen(true);
        } else if (i < done) {
            circle->makeGreen(false);
        }
    }
    panel->sceneObject().setActive(true);
    panel->hideGreenLine();
}

void ChallengeLevelCompletionUICustomization::describe(
    engine::TypeBuilder<ChallengeLevelCompletionUICustomization>& type) {
    using C = ChallengeLevelCompletionUICustomization;
    type.field("challengeType", &C::challengeType)
        .field("progressionCirclePrefab", &C::progressionCirclePrefab);
}

}  // namespace posegame
