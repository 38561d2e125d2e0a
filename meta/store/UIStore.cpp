#include "meta/store/UIStore.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/hints/ExclamationMarkSprite.h"
#include "meta/store/ExpandableTabButton.h"
#include "meta/store/UIStorePanel.h"
#include "shell/level/Level.h"
#include "shell/screens/GameFlow.h"
#include "shell/utils/TransformUtils.h"

#include <algorithm>

namespace posegame {

namespace {

constexpr int kExclamationMarkSearchDepth = 3;

void setShown(engine::Image* image, bool shown) {
    if (image) {
        image->sceneObject().setActive(shown);
    }
}

}  // namespace

void UIStore::loadSpecialLevel(Level* levelPrefab) {
    if (!levelPrefab || !inputEnabled || isHiding()) {
        return;
    }
    GameFlow* flow = gameFlow();
    if (!flow) {
        return;
    }
    inputEnabled = false;
    levelPrefab->isSpecialLevel = true;
    flow->transitionToNextLevel(true, true, levelPrefab);
}

void UIStore::handleCloseClick() {
    if (!inputEnabled || isHiding()) {
        return;
    }
    GameFlow* flow = gameFlow();
    if (!flow) {
        return;
    }
    inputEnabled = false;
    flow->transitionToNextLevel(true, flow->getRequireAdWhenNavigatingToNextLevel(), nullptr);
}

void UIStore::setTitle(const std::string& text) {
    if (engine::Text* shown = title.get()) {
        shown->setText(text);
    }
}

engine::SceneObject* UIStore::setRewardScenePrefab(engine::SceneObject* rewardScenePrefab) {
    if (engine::SceneObject* shown = currentRewardScene.get()) {
        world().destroy(*shown);
    }
    currentRewardScene.reset();
    setShown(rewardSceneImage.get(), false);
    if (!rewardScenePrefab) {
        return nullptr;
    }
    setShown(rewardSilhouetteImage.get(), false);
    setShown(rewardSilhouetteOutlineImage.get(), false);
    engine::SceneObject& scene = world().service<engine::AssetLibrary>().instantiate(
        *rewardScenePrefab, engine::Vec3(0), engine::math::kIdentity, &transform());
    currentRewardScene = &scene;
    setShown(rewardSceneImage.get(), true);
    return &scene;
}

void UIStore::showRewardSilhouette(const std::string& sprite, float ratioCompleted) {
    for (engine::Image* image : {rewardSilhouetteImage.get(), rewardSilhouetteOutlineImage.get()}) {
        if (image) {
            image->sceneObject().setActive(true);
            image->setSprite(sprite);
        }
    }
    if (engine::Image* filled = rewardSilhouetteImage.get()) {
        filled->setFillAmount(std::clamp(ratioCompleted, 0.0f, 1.0f));
    }
}

void UIStore::showExclamationMark(engine::SceneObject& button) {
    if (auto* mark = TransformUtils::find<ExclamationMarkSprite>(
            &button.transform(), kExclamationMarkSearchDepth, true)) {
        mark->sceneObject().setActive(true);
    }
}

void UIStore::describe(engine::TypeBuilder<UIStore>& type) {
    using S = UIStore;
    type.field("vipStorePanel", &S::vipStorePanel)
        .field("poleDancingStorePanel", &S::poleDancingStorePanel)
        .field("lovePosesStorePanel", &S::lovePosesStorePanel)
        .field("challengesPanel", &S::challengesPanel)
        .field("coupleDancingStorePanel", &S::coupleDancingStorePanel)
        .field("vipStoreButton", &S::vipStoreButton)
        .field("poleDancingStoreButton", &S::poleDancingStoreButton)
        .field("lovePosesStoreButton", &S::lovePosesStoreButton)
        .field("challengesStoreButton", &S::challengesStoreButton)
        .field("coupleDancingStoreButton", &S::coupleDancingStoreButton)
        .field("title", &S::title)
        .field("rewardSilhouetteImage", &S::rewardSilhouetteImage)
        .field("rewardSilhouetteOutlineImage", &S::rewardSilhouetteOutlineImage)
        .field("rewardSceneImage", &S::rewardSceneImage);
    type.method("handleCloseClick", &S::handleCloseClick);
}

}  // namespace posegame
