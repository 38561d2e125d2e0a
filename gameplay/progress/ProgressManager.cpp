#include "gameplay/progress/ProgressManager.h"

#include "engine/ui/RectTransform.h"
#include "shell/utils/TransformUtils.h"

#include <algorithm>

namespace posegame {

namespace {

constexpr int kPartSearchDepth = 10;
// The first provider is searched among the scene roots and four levels below them.
constexpr int kProviderSearchDepth = 5;

}  // namespace

void ProgressManager::awake() {
    progressBarContainer =
        TransformUtils::find<engine::RectTransform>(&transform(), kContainerName, kPartSearchDepth);
    progressBarFill =
        TransformUtils::find<engine::RectTransform>(&transform(), kFillName, kPartSearchDepth);
    if (engine::RectTransform* fill = progressBarFill.get()) {
        progressBarWidth = fill->rect().width();
    }
    setProgressProvider(
        TransformUtils::findInScene<ProgressProvider>(world(), kProviderSearchDepth, false));
}

void ProgressManager::setProgressProvider(ProgressProvider* provider) {
    progressProvider = provider;
    if (engine::RectTransform* container = progressBarContainer.get()) {
        container->sceneObject().setActive(provider != nullptr);
    }
}

float ProgressManager::shownProgress() {
    ProgressProvider* provider = progressProvider.get();
    return provider ? std::clamp(provider->getProgress(), 0.0f, 1.0f) : 1.0f;
}

void ProgressManager::update() {
    engine::RectTransform* fill = progressBarFill.get();
    if (!fill || !progressProvider) {
        return;
    }
    engine::Vec2 offset = fill->offsetMax();
    fill->setOffsetMax({-(shownProgress() * progressBarWidth), offset.y});
}

void ProgressManager::describe(engine::TypeBuilder<ProgressManager>& type) {
    type.field("progressBarContainer", &ProgressManager::progressBarContainer)
        .field("progressBarFill", &ProgressManager::progressBarFill)
        .field("progressBarWidth", &ProgressManager::progressBarWidth)
        .field("progressProvider", &ProgressManager::progressProvider);
}

}  // namespace posegame
