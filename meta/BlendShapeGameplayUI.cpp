/*
 * Decides which guide points get a hint and which of the two buttons is on screen. A step asks for
 * a button; the request passes the level, placement and button checks before the requester is
 * remembered, the button shown and the requester told. Hiding is separate and leaves the
 * remembered requester in place.
 */
#include "meta/BlendShapeGameplayUI.h"

#include "engine/ui/Button.h"
#include "gameplay/BlendShapeLevel.h"
#include "publisher/ZORAManager.h"
#include "shell/Level.h"
#include "shell/TransformUtils.h"

namespace posegame {

namespace {

constexpr int kGuidePointSearchDepth = 15;
// The level is searched among the scene roots and their children.
constexpr int kLevelSearchDepth = 2;

void hide(engine::SceneObject* object) {
    if (object) {
        object->setActive(false);
    }
}

}  // namespace

void BlendShapeGameplayUI::updateGuidePoints(BlendShapeLevel& level) {
    std::vector<GuidePoint*> points;
    TransformUtils::findAll<GuidePoint>(&level.transform(), points, kGuidePointSearchDepth, false);
    // Cleared first, so each call replaces the list and points of an earlier level do not linger.
    hintedGuidePoints.clear();
    for (GuidePoint* point : points) {
        if (!point->hideGuidePointSprite) {
            hintedGuidePoints.emplace_back(point);
        }
    }
}

// An empty reference counts as not active. Only the button object's own flag is read, so a button
// under an inactive parent can still count as active.
bool BlendShapeGameplayUI::isActive(const engine::Ref<engine::Button>& button) {
    engine::Button* found = button.get();
    return found && found->sceneObject().activeSelf();
}

void BlendShapeGameplayUI::showContinueButton(ContinueButtonBehavior* behavior,
                                              ContinueButtonType type) {
    Level* level = TransformUtils::findInScene<Level>(world(), kLevelSearchDepth, false);
    // When the search finds no level, the request goes ahead as if the level were unfinished.
    if (level && level->isFinished()) {
        return;
    }
    engine::Button* target = nullptr;
    if (type == ContinueButtonType::Skip) {
        if (isActive(continueButton)) {
            return;
        }
        target = skipButton.get();
    } else {
        ZORAManager* adapter = ZORAManager::instance.get();
        // Returns before the skip button is touched, so a skip button already showing stays usable
        // when no ad is ready.
        if (!adapter || !adapter->CheckAdReady(kContinuePlacement)) {
            return;
        }
        if (engine::Button* skip = skipButton.get()) {
            skip->sceneObject().setActive(false);
        }
        target = continueButton.get();
    }
    if (!target) {
        return;
    }
    // Set before the callback, so the behaviour is already recorded as the requester when it
    // handles the shown button.
    continueButtonBehavior = behavior;
    target->sceneObject().setActive(true);
    if (behavior) {
        behavior->handleButtonShown(*target);
    }
}

void BlendShapeGameplayUI::hideContinueButton() {
    hide(continueTip.get());
    if (engine::Button* skip = skipButton.get()) {
        hide(&skip->sceneObject());
    }
}

void BlendShapeGameplayUI::describe(engine::TypeBuilder<BlendShapeGameplayUI>& type) {
    type.field("continueButton", &BlendShapeGameplayUI::continueButton)
        .field("skipButton", &BlendShapeGameplayUI::skipButton)
        .field("continueTip", &BlendShapeGameplayUI::continueTip);
    type.method("hideContinueButton", &BlendShapeGameplayUI::hideContinueButton)
        .method("handleLevelFinished", &BlendShapeGameplayUI::handleLevelFinished);
}

}  // namespace posegame
