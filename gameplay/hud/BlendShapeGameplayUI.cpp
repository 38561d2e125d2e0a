#include "gameplay/hud/BlendShapeGameplayUI.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/cutscenes/BlendShapeLevel.h"
#include "publisher/adapter/ZORAManager.h"
#include "shell/flags/FeatureFlags.h"
#include "shell/level/Level.h"
#include "shell/utils/TransformUtils.h"

#include <vector>

namespace posegame {

namespace {

constexpr int kGuidePointSearchDepth = 15;
constexpr int kSpriteSearchDepth = 5;
// The level is searched among the scene roots and their children.
constexpr int kLevelSearchDepth = 2;

void hide(engine::SceneObject* object) {
    if (object) {
        object->setActive(false);
    }
}

}  // namespace

void BlendShapeGameplayUI::awake() {
    auto* level = dynamic_cast<BlendShapeLevel*>(
        TransformUtils::findInScene<Level>(world(), kLevelSearchDepth, false));
    if (!level) {
        return;
    }
    engine::Text* title = titleText.get();
    if (title && !level->title.empty()) {
        title->setText(level->title);
    }
    updateGuidePoints(*level);
}

GuidePointSprite* BlendShapeGameplayUI::getGuidePointSprite() const {
    const FeatureFlags* flags = FeatureFlags::Instance.get();
    bool thick = flags && flags->useThickerCircleHints;
    return (thick ? thickGuidePointImage : thinGuidePointImage).get();
}

void BlendShapeGameplayUI::hideAllGuidePointSprites() {
    // Inactive copies are found too; the templates, inactive children of the HUD, stay.
    std::vector<GuidePointSprite*> sprites;
    TransformUtils::findAll<GuidePointSprite>(&transform(), sprites, kSpriteSearchDepth, true);
    for (GuidePointSprite* sprite : sprites) {
        if (thinGuidePointImage != sprite && thickGuidePointImage != sprite) {
            world().destroy(sprite->sceneObject());
        }
    }
}

void BlendShapeGameplayUI::updateGuidePoints(BlendShapeLevel& level) {
    hideAllGuidePointSprites();
    std::vector<GuidePoint*> points;
    TransformUtils::findAll<GuidePoint>(&level.transform(), points, kGuidePointSearchDepth, false);
    std::erase_if(points, [](const GuidePoint* point) { return point->hideGuidePointSprite; });
    const GuidePointSprite* chosen = getGuidePointSprite();
    if (!chosen) {
        if (!points.empty()) {
            engine::Log::warning("BlendShapeGameplayUI '" + name() +
                                 "' has no hint-circle template: the guide points show no hint");
        }
        return;
    }
    auto& assets = world().service<engine::AssetLibrary>();
    const engine::Transform& original = chosen->transform();
    for (GuidePoint* point : points) {
        engine::SceneObject& copy = assets.instantiate(chosen->sceneObject(), original.position(),
                                                       original.rotation(), original.parent());
        auto* sprite = copy.getComponent<GuidePointSprite>();
        sprite->guidePoint = point;
        sprite->followedTransform = point->controlPoint;
        copy.setActive(true);
    }
}

bool BlendShapeGameplayUI::isActive(const engine::Ref<engine::Button>& button) {
    engine::Button* found = button.get();
    return found && found->sceneObject().activeSelf();
}

void BlendShapeGameplayUI::showContinueButton(ContinueButtonBehavior* behavior,
                                              ContinueButtonType type) {
    Level* level = TransformUtils::findInScene<Level>(world(), kLevelSearchDepth, false);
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
    type.field("thinGuidePointImage", &BlendShapeGameplayUI::thinGuidePointImage)
        .field("thickGuidePointImage", &BlendShapeGameplayUI::thickGuidePointImage)
        .field("titleText", &BlendShapeGameplayUI::titleText)
        .field("continueButton", &BlendShapeGameplayUI::continueButton)
        .field("skipButton", &BlendShapeGameplayUI::skipButton)
        .field("continueTip", &BlendShapeGameplayUI::continueTip);
    type.method("hideContinueButton", &BlendShapeGameplayUI::hideContinueButton)
        .method("handleLevelFinished", &BlendShapeGameplayUI::handleLevelFinished)
        .method("hideAllGuidePointSprites", &BlendShapeGameplayUI::hideAllGuidePointSprites);
}

}  // namespace posegame
