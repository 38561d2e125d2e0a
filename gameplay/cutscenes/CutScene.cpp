/*
 * Moves a level's chain along by switching scene objects off and on. A step finds its level once
 * in awake() and reports to it on enable; advancing deactivates this step, tells the level, then
 * activates the next object.
 */
#include "gameplay/cutscenes/CutScene.h"

#include "engine/log/Log.h"
#include "gameplay/cutscenes/BlendShapeLevel.h"
#include "shell/utils/TransformUtils.h"

#include <fmt/format.h>

namespace posegame {

void CutScene::awake() {
    level = TransformUtils::findParent<BlendShapeLevel>(&transform(), true);
}

void CutScene::onEnable() {
    if (BlendShapeLevel* owner = level.get()) {
        owner->handleCutSceneEnabled(*this);
    }
}

void CutScene::advanceCutScene() {
    // Reads the object's own flag, not the hierarchy's, so a step below an inactive parent can
    // still advance.
    if (!sceneObject().activeSelf()) {
        return;
    }
    CutScene* following = next.get();
    if (!following) {
        engine::Log::error(fmt::format(
            "{} '{}' has no next step to advance to: the chain stays here", typeName(), name()));
        return;
    }
    sceneObject().setActive(false);
    if (BlendShapeLevel* owner = level.get()) {
        owner->handleCutSceneDisabled(*this);
    }
    following->sceneObject().setActive(true);
}

// An inactive level counts as none, so callers need a path for nullptr.
engine::Behaviour* CutScene::routineHost() const {
    BlendShapeLevel* owner = level.get();
    return owner && owner->sceneObject().activeInHierarchy() ? owner : nullptr;
}

bool CutScene::isStillActive() const {
    return sceneObject().activeInHierarchy();
}

void CutScene::describe(engine::TypeBuilder<CutScene>& type) {
    type.field("level", &CutScene::level).field("next", &CutScene::next);
    // These are virtual, so a call through the member pointer runs a subclass's override.
    type.method("advanceCutScene", &CutScene::advanceCutScene)
        .method("advanceCutSceneByProgressProvider", &CutScene::advanceCutSceneByProgressProvider)
        .method("advanceCutSceneByContinueButton", &CutScene::advanceCutSceneByContinueButton);
}

}  // namespace posegame
