/*
 * Drives the HUD bar from one bound provider. On creation it finds its parts by name, binds a
 * provider from the scene and measures the fill; each update then shifts the fill's right edge by
 * the clamped progress. Binding another provider redirects the bar and shows or hides its
 * container.
 */
#include "gameplay/progress/ProgressManager.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/level/Level.h"
#include "shell/screens/GameFlow.h"
#include "shell/screens/UIManager.h"
#include "shell/utils/TransformUtils.h"

#include <string>

#include <algorithm>

namespace posegame {

namespace {

constexpr int kPartSearchDepth = 10;
// The first provider is searched among the scene roots and four levels below them.
constexpr int kProviderSearchDepth = 5;
constexpr int kTextSearchDepth = 5;

}  // namespace

void ProgressManager::awake() {
    progressBarContainer =
        TransformUtils::find<engine::RectTransform>(&transform(), kContainerName, kPartSearchDepth);
    progressBarFill =
        TransformUtils::find<engine::RectTransform>(&transform(), kFillName, kPartSearchDepth);
    // Must follow the container lookup, since binding also switches the container on or off. A
    // search that finds nothing passes nullptr and hides it.
    setProgressProvider(
        TransformUtils::findInScene<ProgressProvider>(world(), kProviderSearchDepth, false));
    handleLevelStarted();
}

void ProgressManager::handleLevelStarted() {
    engine::RectTransform* fill = progressBarFill.get();
    if (!fill) {
        return;
    }
    // Taken before the checks on the texts and the controller, so the bar still gets its width
    // when those are absent.
    progressBarWidth = fill->rect().width();
    auto* from = TransformUtils::find<engine::Text>(&transform(), kFromLevelName, kTextSearchDepth);
    auto* to = TransformUtils::find<engine::Text>(&transform(), kToLevelName, kTextSearchDepth);
    const GameFlow* game = UIManager::gameFlowOf(*this);
    if (!from || !to || !game) {
        return;
    }
    const Level* loaded = game->getLoadedLevel();
    // A loaded level takes precedence over the player's level index; number 7 shows as "7" and
    // "8".
    int number = loaded ? loaded->levelIndex : game->getLevelIndex();
    from->setText(std::to_string(number));
    to->setText(std::to_string(number + 1));
}

void ProgressManager::setProgressProvider(ProgressProvider* provider) {
    progressProvider = provider;
    if (engine::RectTransform* container = progressBarContainer.get()) {
        container->sceneObject().setActive(provider != nullptr);
    }
}

float ProgressManager::shownProgress() {
    ProgressProvider* provider = progressProvider.get();
    // Providers may report outside 0..1, as OrProgressProvider does below 0; the clamp keeps the
    // fill's edge within the bar.
    return provider ? std::clamp(provider->getProgress(), 0.0f, 1.0f) : 1.0f;
}

void ProgressManager::update() {
    engine::RectTransform* fill = progressBarFill.get();
    if (!fill || !progressProvider) {
        return;
    }
    engine::Vec2 offset = fill->offsetMax();
    // offsetMax.x is negated to pull the right edge inwards: width 200 at progress 0.25 gives -50.
    // The vertical offset is kept as it was.
    fill->setOffsetMax({-(shownProgress() * progressBarWidth), offset.y});
}

void ProgressManager::describe(engine::TypeBuilder<ProgressManager>& type) {
    type.field("progressBarContainer", &ProgressManager::progressBarContainer)
        .field("progressBarFill", &ProgressManager::progressBarFill)
        .field("progressBarWidth", &ProgressManager::progressBarWidth)
        .field("progressProvider", &ProgressManager::progressProvider);
    type.method("handleLevelStarted", &ProgressManager::handleLevelStarted);
}

}  // namespace posegame
