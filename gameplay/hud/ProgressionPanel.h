#pragma once
// The completion screen's row of progression circles: adds circles from a template, turns the
// next one green (with the guide-point impact vibration when switched on) and hides the green
// line. Built and driven by the completion screen. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class Text;
}

namespace posegame {

class ProgressionCircle;

class ProgressionPanel : public engine::Behaviour {
public:
    /// Template with a ProgressionCircle on its root.
    engine::Ref<ProgressionCircle> progressionCirclePrefab;
    engine::Ref<engine::SceneObject> circleContainer;
    engine::Ref<engine::Text> unlockedText;
    engine::Ref<engine::SceneObject> greenLine;
    bool vibrateOnGreenCircle = false;

    /// A new circle under `circleContainer` at its origin; nullptr without a template or
    /// container.
    ProgressionCircle* addCircle();
    void addCircles(int count);
    /// The first circle under the panel (depth 5, active ones) that is not green turns green,
    /// animated; then the vibration, even when none was left.
    void makeNextCircleGreen();
    void hideGreenLine();

    static void describe(engine::TypeBuilder<ProgressionPanel>& type);
};

}  // namespace posegame
