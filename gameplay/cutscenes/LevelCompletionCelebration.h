#pragma once
// Marks a place in a level where the confetti of a completed level appear: celebrate() puts a
// copy of the effect template of the celebration's kind under it. It is a cut scene only by
// inheritance (it reports itself to the level when enabled). Placed in level templates.
// Main thread.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "gameplay/cutscenes/CutScene.h"

namespace posegame {

class LevelCompletionCelebration : public CutScene {
public:
    enum class CelebrationType { Normal = 0, Love = 1 };

    engine::Ref<engine::SceneObject> normalEffectPrefab;
    engine::Ref<engine::SceneObject> loveEffectPrefab;

    void start() override {}

    /// A copy of the effect template of `type` as a child, at local zero, identity rotation;
    /// a missing template is logged and skipped.
    void celebrate(CelebrationType type);

    static void describe(engine::TypeBuilder<LevelCompletionCelebration>& type);
};

}  // namespace posegame
