#pragma once
// Re-routes the chain at run time: when enabled (and the feature flag dynamicCutSceneSkip is
// on, unless it is not required), it waits `delay` seconds and makes `next` follow `previous`.
// Placed in level templates. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "gameplay/cutscenes/CutScene.h"

namespace posegame {

class AssignNextCutScene : public engine::Behaviour {
public:
    engine::Ref<CutScene> previous;
    engine::Ref<CutScene> next;
    bool requireDynamicCutSceneSkipFeature = true;
    /// Seconds of game time before the link changes.
    float delay = 0;

    void onEnable() override;

    static void describe(engine::TypeBuilder<AssignNextCutScene>& type);

private:
    engine::Routine assignAfterDelay();
};

}  // namespace posegame
