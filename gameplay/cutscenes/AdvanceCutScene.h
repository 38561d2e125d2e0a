#pragma once
// Advances a step of the chain when it starts, after `delay` seconds (at once for 0), or when
// a scene event calls advanceCutScene. Placed in level templates. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "gameplay/cutscenes/CutScene.h"

namespace posegame {

class AdvanceCutScene : public engine::Behaviour {
public:
    engine::Ref<CutScene> cutScene;
    /// Seconds of game time after the start.
    float delay = 0;

    void start() override;
    /// Advances `cutScene` now.
    void advanceCutScene();

    static void describe(engine::TypeBuilder<AdvanceCutScene>& type);

private:
    void advanceIfStillActive();
};

}  // namespace posegame
