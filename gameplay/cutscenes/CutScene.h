#pragma once
// Base of one step of a level's chain of cut scenes, each on its own scene object: exactly one
// step of a level is active at a time, and advancing a step deactivates it and activates its
// `next`. A step reports itself to its BlendShapeLevel when enabled. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class BlendShapeLevel;

class CutScene : public engine::Behaviour {
public:
    /// The level on this object or its nearest ancestor, found when the step is created.
    engine::Ref<BlendShapeLevel> level;
    /// The step activated when this one advances (the completion step needs none).
    engine::Ref<CutScene> next;

    /// Creation hook: finds the level.
    void awake() override;
    /// Enable hook: the level records this step as current and refreshes its guide points.
    void onEnable() override;
    /// Start hook: nothing here.
    void start() override {}

    /// While this step's own object is active: deactivates it, tells the level and activates
    /// `next`. A step without `next` logs an error and stays where it is; an inactive step
    /// ignores the call, so a step advances at most once per activation.
    virtual void advanceCutScene();
    /// The progress provider reached the goal; advances in the base.
    virtual void advanceCutSceneByProgressProvider() { advanceCutScene(); }
    /// The continue or skip button asked for it; advances in the base.
    virtual void advanceCutSceneByContinueButton() { advanceCutScene(); }

    static void describe(engine::TypeBuilder<CutScene>& type);

protected:
    /// Where routines that may end in deactivating this step run: the level, so that
    /// deactivating the step never destroys the routine doing it; nullptr without a level.
    /// Such routines check isStillActive() after every wait, as if they ran on the step.
    engine::Behaviour* routineHost() const;
    /// This step's object is still active in the hierarchy.
    bool isStillActive() const;
};

}  // namespace posegame
