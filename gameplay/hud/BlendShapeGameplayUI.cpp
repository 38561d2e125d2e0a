/*
 * Runs the heads-up display of a level by showing and hiding buttons, copying hint templates and
 * passing clicks on to the game flow or the publisher adapter. Creation fills in the title and
 * hints, enabling opens the start panel and starts the tip's timer, and the first frame settles
 * which menu buttons stay. During play a caller asks for a continue or skip button and leaves its
 * behaviour in continueButtonBehavior; the later click hands control back to that behaviour, for
 * the continue button only by way of the advertisement's reward. The adapter, the controller and
 * the feature flags may each be absent, and the code then does without them.
 */
#include "gameplay/hud/BlendShapeGameplayUI.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "gameplay/cutscenes/BlendShapeLevel.h"
#include "gameplay/cutscenes/CutScene.h"
#include "gameplay/dialogue/MessageFeedback.h"
#include "publisher/adapter/ZORAManager.h"
#include "shell/flags/FeatureFlags.h"
#include "shell/level/ABConditionalLevelThumbnail.h"
#include "shell/level/Level.h"
#include "shell/level/LevelThumbnail.h"
#include "shell/screens/GameFlow.h"
#include "shell/screens/UIManager.h"
#include "shell/utils/TransformUtils.h"

#include <vector>

namespace posegame {

namespace {

// Search depths in levels of the hierarchy; an object nested deeper than its limit is not found
// and so gets no hint, text or thumbnail.
constexpr int kGuidePointSearchDepth = 15;
constexpr int kMessageFeedbackSearchDepth = 10;
constexpr int kThumbnailSearchDepth = 5;
constexpr int kSpriteSearchDepth = 5;
// The level and the HUD are searched among the scene roots and their children.
constexpr int kLevelSearchDepth = 2;
constexpr const char* kStoryPackName = "Story";
// Seconds of the thumbnail sequence: the title's fade-in, its fade-out, the thumbnail's fade-in.
constexpr float kTitleFadeInDuration = 0.25f;
constexpr float kTitleFadeOutDuration = 0.5f;
constexpr float kThumbnailFadeInDuration = 0.25f;

// May be nullptr, so callers check the result before use.
ZORAManager* adapter() {
    return ZORAManager::instance.get();
}

// Without an adapter the channel counts as not free, so the hiding rules for the VIP and story
// buttons apply.
bool isFreeChannel() {
    ZORAManager* publisher = adapter();
    return publisher && publisher->GetChannel();
}

// Takes a pointer to the flag's member, so one null check serves each flag; with no flags object a
// flag reads as off.
bool flagSet(bool FeatureFlags::*flag) {
    const FeatureFlags* flags = FeatureFlags::Instance.get();
    return flags && flags->*flag;
}

}  // namespace

BlendShapeGameplayUI* BlendShapeGameplayUI::findNear(engine::World& world) {
    return TransformUtils::findInScene<BlendShapeGameplayUI>(world, kLevelSearchDepth, false);
}

// May be nullptr; callers test it and then leave the buttons or the level as they are.
GameFlow* BlendShapeGameplayUI::controller() const {
    return UIManager::gameFlowOf(*this);
}

void BlendShapeGameplayUI::awake() {
    // The cast gives nullptr both when no level is found and when the level is of another kind;
    // title and hints then stay as the template has them.
    auto* level = dynamic_cast<BlendShapeLevel*>(
        TransformUtils::findInScene<Level>(world(), kLevelSearchDepth, false));
    if (level) {
        engine::Text* title = titleText.get();
        // An empty level title keeps the text already in the template.
        if (title && !level->title.empty()) {
            title->setText(level->title);
        }
        updateGuidePoints(*level);
    }
    // This only ever hides the button: when the placement is ready, the button keeps the state its
    // template gave it.
    if (!ZORAManager::isAdReady(kContinuePlacement)) {
        TransformUtils::setShown(continueButton, false);
    }
    TransformUtils::setShown(continueTip, false);
    TransformUtils::setShown(skipButton, false);
}

void BlendShapeGameplayUI::onEnable() {
    engine::Button* start = startButton.get();
    // The HUD can be enabled more than once. Without this flag each enabling would add another
    // listener, and one click would run the handler several times.
    if (start && !startListenerAdded_) {
        startListenerAdded_ = true;
        engine::Ref<BlendShapeGameplayUI> self = this;
        start->onClick().addListener([self] {
            if (BlendShapeGameplayUI* hud = self.get()) {
                hud->handleStartButtonClicked();
            }
        });
    }
    TransformUtils::setShown(mainPanelRoot, true);
    if (ZORAManager* publisher = adapter()) {
        publisher->ShowAdBanner();
    }
    startRoutine(showContinueTipAfterDelay());
}

engine::Routine BlendShapeGameplayUI::showContinueTipAfterDelay() {
    co_await engine::seconds(kContinueTipDelay);
    TransformUtils::setShown(continueTip, true);
}

void BlendShapeGameplayUI::start() {
    GameFlow* flow = controller();
    // Both conditions must hold. With a store threshold of 5, level index 4 at reward index 0
    // hides the VIP button, while index 5, or a reward index of 1, leaves it alone.
    if (flow && flow->getLevelIndex() < flow->getIndexToStartShowingStoreButton() &&
        flow->getCurrentRewardIndex() == 0) {
        hideVipButton();
    }
    Level* level = flow ? flow->getLoadedLevel() : nullptr;
    if (level && level->isSpecialLevel) {
        TransformUtils::setShown(storyButton, false);
        // Story levels lose the settings and restart buttons on top of the story button, which any
        // special level hides.
        if (level->specialLevelPackName == kStoryPackName) {
            TransformUtils::setShown(settingsButton, false);
            TransformUtils::setShown(restartButton, false);
        }
    }
    if (flagSet(&FeatureFlags::showDebugLevelNavigationButtons)) {
        TransformUtils::setShown(debugNavigationLeftButton, true);
        TransformUtils::setShown(debugNavigationRightButton, true);
        TransformUtils::setShown(debugNavigationCutSceneRightButton, true);
    }
    if (!ZORAManager::isAdReady(kStoryPlacement)) {
        TransformUtils::setShown(storyButton, false);
    }
    // Comes last because it overrides the choices above: after the delay the story button is shown
    // again even if the level or the placement had hidden it.
    if (isFreeChannel()) {
        startRoutine(showMetaButtonsAfterDelay());
    }
}

engine::Routine BlendShapeGameplayUI::showMetaButtonsAfterDelay() {
    co_await engine::seconds(kFreeChannelButtonsDelay);
    TransformUtils::setShown(storyButton, true);
    TransformUtils::setShown(vipButton, true);
    TransformUtils::setShown(storeButton, true);
}

GuidePointSprite* BlendShapeGameplayUI::getGuidePointSprite() const {
    bool thick = flagSet(&FeatureFlags::useThickerCircleHints);
    return (thick ? thickGuidePointImage : thinGuidePointImage).get();
}

void BlendShapeGameplayUI::hideAllGuidePointSprites() {
    // Inactive copies are found too; the templates, inactive children of the HUD, stay.
    std::vector<GuidePointSprite*> sprites;
    // The sprites are gathered into a list first, so the hierarchy is not being walked while
    // objects are marked for destruction.
    TransformUtils::findAll<GuidePointSprite>(&transform(), sprites, kSpriteSearchDepth, true);
    for (GuidePointSprite* sprite : sprites) {
        if (thinGuidePointImage != sprite && thickGuidePointImage != sprite) {
            world().destroy(sprite->sceneObject());
        }
    }
}

void BlendShapeGameplayUI::updateGuidePoints(BlendShapeLevel& level) {
    // Old copies must go before new ones are added: the search also finds inactive copies, so
    // running it afterwards would destroy the new hints too.
    hideAllGuidePointSprites();
    std::vector<MessageFeedbackText*> texts;
    TransformUtils::findAll<MessageFeedbackText>(&transform(), texts, kSpriteSearchDepth, true);
    for (MessageFeedbackText* text : texts) {
        if (messageFeedbackText != text) {
            world().destroy(text->sceneObject());
        }
    }
    addGuidePointSprites(level);
    addMessageFeedbackTexts(level);
    showLevelThumbnail(level);
}

void BlendShapeGameplayUI::addGuidePointSprites(BlendShapeLevel& level) {
    std::vector<GuidePoint*> points;
    TransformUtils::findAll<GuidePoint>(&level.transform(), points, kGuidePointSearchDepth, false);
    // Points that opt out are dropped before the template check, so a level where each point opts
    // out logs no warning.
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
        // The copy gets the template's own parent, which keeps it under the HUD where
        // hideAllGuidePointSprites can find it later.
        engine::SceneObject& copy = assets.instantiate(chosen->sceneObject(), original.position(),
                                                       original.rotation(), original.parent());
        auto* sprite = copy.getComponent<GuidePointSprite>();
        // The point and the transform to follow are set while the copy is still inactive, as its
        // template is, so that it already has its target when it is activated below.
        sprite->guidePoint = point;
        sprite->followedTransform = point->controlPoint;
        copy.setActive(true);
    }
}

void BlendShapeGameplayUI::addMessageFeedbackTexts(BlendShapeLevel& level) {
    std::vector<MessageFeedback*> feedbacks;
    TransformUtils::findAll<MessageFeedback>(&level.transform(), feedbacks,
                                             kMessageFeedbackSearchDepth, false);
    // The template itself is never shown for a message; it is skipped by the clean-up in
    // updateGuidePoints and serves as the source for the next level's texts.
    const MessageFeedbackText* original = messageFeedbackText.get();
    if (!original) {
        if (!feedbacks.empty()) {
            engine::Log::warning("BlendShapeGameplayUI '" + name() +
                                 "' has no messageFeedbackText template: the level's messages "
                                 "show no text");
        }
        return;
    }
    auto& assets = world().service<engine::AssetLibrary>();
    const engine::Transform& at = original->transform();
    for (MessageFeedback* feedback : feedbacks) {
        engine::SceneObject& copy =
            assets.instantiate(original->sceneObject(), at.position(), at.rotation(), at.parent());
        // Linked to its message before activation, for the same reason as the hint circles.
        copy.getComponent<MessageFeedbackText>()->messageFeedback = feedback;
        copy.setActive(true);
    }
}

void BlendShapeGameplayUI::showLevelThumbnail(BlendShapeLevel& level) {
    engine::Image* container = levelThumbnailContainer.get();
    // Hidden first, so a level with no thumbnail does not keep showing the previous level's one.
    // White likewise restores a title that an earlier sequence had faded out.
    TransformUtils::setShown(levelThumbnailContainer, false);
    if (engine::Text* title = titleText.get()) {
        title->setColor(engine::Color::white());
    }
    const auto* thumbnail =
        TransformUtils::find<LevelThumbnail>(&level.transform(), kThumbnailSearchDepth, false);
    // A conditional thumbnail needs the feature flag; a plain one passes regardless of it.
    if (!thumbnail || (dynamic_cast<const ABConditionalLevelThumbnail*>(thumbnail) &&
                       !flagSet(&FeatureFlags::showLevelThumbnailsOnFirstLevels))) {
        return;
    }
    if (engine::Image* image = levelThumbnailImage.get()) {
        image->setSprite(thumbnail->sprite);
        image->setColor(thumbnail->color);
    }
    if (container) {
        container->sceneObject().setActive(true);
        // A white background counts as not set and leaves the container's present colour alone.
        if (thumbnail->bgColor != engine::Color::white()) {
            container->setColor(thumbnail->bgColor);
        }
    }
    // With a delay of 0 no sequence is built: the thumbnail is visible at once and the title
    // stays.
    if (thumbnail->delayBeforeShowing > 0) {
        playThumbnailDelay(*thumbnail);
    }
}

// Plays the title first and the thumbnail after it, as one sequence. With a delay of 2 s and each
// part present, the title is opaque at 0.25 s, waits until 2.25 s, is gone at 2.75 s, and the
// thumbnail is fully in at 3 s.
void BlendShapeGameplayUI::playThumbnailDelay(const LevelThumbnail& thumbnail) {
    auto& tweens = world().service<engine::TweenManager>();
    engine::Text* title = titleText.get();
    engine::Image* container = levelThumbnailContainer.get();
    engine::Image* image = levelThumbnailImage.get();
    engine::Sequence sequence = tweens.sequence();
    if (title) {
        sequence.append(engine::tweens::fade(tweens, *title, 1, kTitleFadeInDuration));
    }
    for (engine::Image* part : {container, image}) {
        if (part) {
            // A fade of zero length takes no time in the sequence; it makes the parts transparent
            // so that they can fade in later.
            sequence.append(engine::tweens::fade(tweens, *part, 0, 0));
        }
    }
    sequence.appendInterval(thumbnail.delayBeforeShowing);
    if (title) {
        sequence.append(engine::tweens::fade(tweens, *title, 0, kTitleFadeOutDuration));
    }
    bool first = true;
    for (engine::Image* part : {container, image}) {
        if (part) {
            engine::Tween fadeIn = engine::tweens::fade(tweens, *part, 1, kThumbnailFadeInDuration);
            // The first part present is appended and the next joins it, so container and image
            // fade in together. If the container is missing, the image is the one appended.
            first ? sequence.append(fadeIn) : sequence.join(fadeIn);
            first = false;
        }
    }
    // Ties the sequence to this HUD as its target.
    sequence.setTarget(this);
}

bool BlendShapeGameplayUI::isActive(const engine::Ref<engine::Button>& button) {
    engine::Button* found = button.get();
    return found && found->sceneObject().activeSelf();
}

void BlendShapeGameplayUI::showContinueButton(ContinueButtonBehavior* behavior,
                                              ContinueButtonType type) {
    // Runs before the checks below, so the story button may be hidden even when the request is
    // then turned down.
    hideStoryButton();
    Level* level = TransformUtils::findInScene<Level>(world(), kLevelSearchDepth, false);
    if (level && level->isFinished()) {
        return;
    }
    engine::Button* target = nullptr;
    if (type == ContinueButtonType::Skip) {
        // The continue button takes precedence: a skip request is dropped while it is active, and
        // a continue request hides the skip button.
        if (isActive(continueButton)) {
            return;
        }
        target = skipButton.get();
    } else {
        if (!ZORAManager::isAdReady(kContinuePlacement)) {
            return;
        }
        TransformUtils::setShown(skipButton, false);
        target = continueButton.get();
    }
    if (!target) {
        return;
    }
    // Stored only once the request has passed the checks, so a refused one leaves the earlier
    // behaviour in force. Null is stored too: the continue click then advances the level and the
    // skip click does nothing.
    continueButtonBehavior = behavior;
    target->sceneObject().setActive(true);
    slideIn(*target);
    if (behavior) {
        // Told last, when the button is already active and its slide has begun.
        behavior->handleButtonShown(*target);
    }
}

void BlendShapeGameplayUI::slideIn(engine::Button& target) {
    auto* rect = target.getComponent<engine::RectTransform>();
    if (!rect) {
        return;
    }
    // The resting position has to be read before the rectangle is moved, as it is the tween's
    // goal. A button 200 wide that rests at x = -120 is put at x = 100 and slides back to -120,
    // with y unchanged.
    engine::Vec2 shown = rect->anchoredPosition();
    rect->setAnchoredPosition({rect->rect().width() / 2, shown.y});
    auto& tweens = world().service<engine::TweenManager>();
    engine::tweens::anchorPosX(tweens, *rect, shown.x, kSlideInDuration).setTarget(rect);
}

void BlendShapeGameplayUI::hideContinueButton() {
    TransformUtils::setShown(continueTip, false);
    TransformUtils::setShown(skipButton, false);
}

void BlendShapeGameplayUI::hideVipButton() {
    if (!isFreeChannel()) {
        TransformUtils::setShown(vipButton, false);
    }
}

void BlendShapeGameplayUI::doHideVipButtonWithDelay(float delay) {
    startRoutine(hideVipButtonAfter(delay));
}

engine::Routine BlendShapeGameplayUI::hideVipButtonAfter(float delay) {
    co_await engine::seconds(delay);
    // The free-channel test is inside hideVipButton, so it is made when the delay ends and not
    // when the hiding was asked for.
    hideVipButton();
}

void BlendShapeGameplayUI::hideStoryButton() {
    GameFlow* flow = controller();
    // The limit is inclusive: level 10 hides the button, level 11 leaves it. With no controller
    // the level is unknown and the button stays as it is.
    if (!isFreeChannel() && flow && flow->getLevelIndex() <= kLastLevelWithoutStory) {
        TransformUtils::setShown(storyButton, false);
    }
}

void BlendShapeGameplayUI::handleStartButtonClicked() {
    TransformUtils::setShown(mainPanelRoot, false);
    if (ZORAManager* publisher = adapter()) {
        publisher->OnTjStartLevel();
    }
}

void BlendShapeGameplayUI::handleContinueButtonClicked() {
    ZORAManager* publisher = adapter();
    if (!publisher) {
        engine::Log::error(
            "BlendShapeGameplayUI: no publisher adapter; the continue button "
            "plays no advertisement and does nothing");
        return;
    }
    engine::Ref<BlendShapeGameplayUI> self = this;
    // The reward arrives through a callback, by which time the HUD may have been destroyed; the
    // Ref then yields nullptr and the reward is not acted on here.
    publisher->OnShowAd(kContinuePlacement, [self] {
        if (BlendShapeGameplayUI* hud = self.get()) {
            hud->rewardContinue();
        }
    });
}

void BlendShapeGameplayUI::rewardContinue() {
    // Reported before the behaviour or the level advance runs, and therefore in each of the cases
    // below.
    ZORAManager::reportAdReward(kContinuePlacement);
    ContinueButtonBehavior* behavior = continueButtonBehavior.get();
    if (!behavior) {
        if (GameFlow* flow = controller()) {
            flow->handleAdvanceLevel(true, true, true, true);
        }
        return;
    }
    if (engine::Button* button = continueButton.get()) {
        behavior->handleButtonClicked(*button, ContinueButtonType::Continue);
    }
}

void BlendShapeGameplayUI::handleSkipButtonClicked() {
    ContinueButtonBehavior* behavior = continueButtonBehavior.get();
    engine::Button* button = skipButton.get();
    // Unlike the continue button, skip has no fallback: without a stored behaviour the click does
    // nothing.
    if (behavior && button) {
        behavior->handleButtonClicked(*button, ContinueButtonType::Skip);
    }
}

void BlendShapeGameplayUI::handleSettingsClick() {
    if (ZORAManager* publisher = adapter()) {
        publisher->ShowSettingPanel();
    }
}

void BlendShapeGameplayUI::handleVipButtonClick() {
    if (GameFlow* flow = controller()) {
        flow->showStoreUi();
    }
}

void BlendShapeGameplayUI::handleStoryButtonClick() {
    if (GameFlow* flow = controller()) {
        flow->loadLatestStoryLevel();
    }
}

void BlendShapeGameplayUI::loadPrevLevel() {
    if (GameFlow* flow = controller()) {
        flow->loadPrevLevel();
    }
}

void BlendShapeGameplayUI::loadNextLevel() {
    if (GameFlow* flow = controller()) {
        flow->loadNextLevel();
    }
}

void BlendShapeGameplayUI::debugAdvanceCutScene() {
    GameFlow* flow = controller();
    // Casting nullptr gives nullptr, so a missing controller, no loaded level and a level of
    // another kind all end in no action.
    auto* level = dynamic_cast<BlendShapeLevel*>(flow ? flow->getLoadedLevel() : nullptr);
    if (CutScene* current = level ? level->currentCutScene.get() : nullptr) {
        current->advanceCutScene();
    }
}

void BlendShapeGameplayUI::describe(engine::TypeBuilder<BlendShapeGameplayUI>& type) {
    using B = BlendShapeGameplayUI;
    // The stored behaviour and the listener flag are left out, since both are set by code while
    // the HUD runs.
    type.field("thinGuidePointImage", &B::thinGuidePointImage)
        .field("thickGuidePointImage", &B::thickGuidePointImage)
        .field("messageFeedbackText", &B::messageFeedbackText)
        .field("titleText", &B::titleText)
        .field("continueButton", &B::continueButton)
        .field("skipButton", &B::skipButton)
        .field("continueTip", &B::continueTip)
        .field("levelThumbnailContainer", &B::levelThumbnailContainer)
        .field("levelThumbnailImage", &B::levelThumbnailImage)
        .field("vipButton", &B::vipButton)
        .field("storyButton", &B::storyButton)
        .field("storeButton", &B::storeButton)
        .field("restartButton", &B::restartButton)
        .field("settingsButton", &B::settingsButton)
        .field("startButton", &B::startButton)
        .field("debugNavigationLeftButton", &B::debugNavigationLeftButton)
        .field("debugNavigationRightButton", &B::debugNavigationRightButton)
        .field("debugNavigationCutSceneRightButton", &B::debugNavigationCutSceneRightButton)
        .field("mainPanelRoot", &B::mainPanelRoot)
        .field("touchEnabled", &B::touchEnabled)
        .field("settingsUiPrefab", &B::settingsUiPrefab);
    // The start button's handler is not in this list because onEnable attaches it in code.
    type.method("hideContinueButton", &B::hideContinueButton)
        .method("handleLevelFinished", &B::handleLevelFinished)
        .method("hideAllGuidePointSprites", &B::hideAllGuidePointSprites)
        .method("hideVipButton", &B::hideVipButton)
        .method("doHideVipButtonWithDelay", &B::doHideVipButtonWithDelay)
        .method("hideStoryButton", &B::hideStoryButton)
        .method("handleContinueButtonClicked", &B::handleContinueButtonClicked)
        .method("handleSkipButtonClicked", &B::handleSkipButtonClicked)
        .method("handleSettingsClick", &B::handleSettingsClick)
        .method("handleVipButtonClick", &B::handleVipButtonClick)
        .method("handleStoryButtonClick", &B::handleStoryButtonClick)
        .method("loadPrevLevel", &B::loadPrevLevel)
        .method("loadNextLevel", &B::loadNextLevel)
        .method("debugAdvanceCutScene", &B::debugAdvanceCutScene);
}

}  // namespace posegame
