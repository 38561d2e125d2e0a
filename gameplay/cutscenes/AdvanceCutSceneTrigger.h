#pragma once
// Advances a step of the chain when any collider enters the trigger volume on its object.
// Placed in level templates; the callback comes from the physics step. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "gameplay/cutscenes/CutScene.h"

namespace posegame {

class AdvanceCutSceneTrigger : public engine::Behaviour {
public:
    engine::Ref<CutScene> cutScene;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::TypeBuilder<AdvanceCutSceneTrigger>& type) {
        type.field("cutScene", &AdvanceCutSceneTrigger::cutScene);
    }
};

}  // namespace posegame
