/*
 * Builds a row of circles from a template and advances it by one circle per call. No progress
 * index is kept: makeNextCircleGreen() searches the hierarchy each time and asks the circles
 * themselves through isGreen(). The circles therefore have to be added before they can be turned
 * green.
 */
#include "gameplay/hud/ProgressionPanel.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/ui/Text.h"
#include "gameplay/hud/ProgressionCircle.h"
#include "shell/feedback/VibrationManager.h"
#include "shell/utils/TransformUtils.h"

#include <vector>

namespace posegame {

namespace {

// circleContainer has to lie close enough beneath the panel for its circles to fall within this
// depth, or makeNextCircleGreen() does not find them.
constexpr int kCircleSearchDepth = 5;

}  // namespace

ProgressionCircle* ProgressionPanel::addCircle() {
    ProgressionCircle* prefab = progressionCirclePrefab.get();
    engine::SceneObject* container = circleContainer.get();
    if (!prefab || !container) {
        return nullptr;
    }
    engine::SceneObject& copy = world().service<engine::AssetLibrary>().instantiate(
        prefab->sceneObject(), &container->transform());
    // Replaces the local position and rotation that the template may carry; its scale is left
    // alone.
    copy.transform().setLocalPositionAndRotation(engine::Vec3(0), engine::Quat(1, 0, 0, 0));
    return copy.getComponent<ProgressionCircle>();
}

void ProgressionPanel::addCircles(int count) {
    // A count of zero or less adds nothing, and a circle that addCircle() cannot make is skipped
    // silently.
    for (int i = 0; i < count; ++i) {
        addCircle();
    }
}

void ProgressionPanel::makeNextCircleGreen() {
    std::vector<ProgressionCircle*> circles;
    TransformUtils::findAll<ProgressionCircle>(&transform(), circles, kCircleSearchDepth, false);
    for (ProgressionCircle* circle : circles) {
        if (!circle->isGreen()) {
            circle->makeGreen(true);
            // One circle per call: in a row of green, green, orange, orange the third changes. Its
            // flag is set at once, so another call during the animation takes the fourth.
            break;
        }
    }
    if (vibrateOnGreenCircle) {
        VibrationManager::vibrateGuidePointImpact();
    }
}

void ProgressionPanel::hideGreenLine() {
    if (engine::SceneObject* line = greenLine.get()) {
        line->setActive(false);
    }
}

void ProgressionPanel::describe(engine::TypeBuilder<ProgressionPanel>& type) {
    type.field("progressionCirclePrefab", &ProgressionPanel::progressionCirclePrefab)
        .field("circleContainer", &ProgressionPanel::circleContainer)
        .field("unlockedText", &ProgressionPanel::unlockedText)
        .field("greenLine", &ProgressionPanel::greenLine)
        .field("vibrateOnGreenCircle", &ProgressionPanel::vibrateOnGreenCircle);
    type.method("addCircles", &ProgressionPanel::addCircles)
        .method("makeNextCircleGreen", &ProgressionPanel::makeNextCircleGreen)
        .method("hideGreenLine", &ProgressionPanel::hideGreenLine);
}

}  // namespace posegame
