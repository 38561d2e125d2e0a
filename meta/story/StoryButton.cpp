/*
 * Decides once, when the button starts, whether the love story is offered, and opens it on a tap.
 * Visibility needs both the story conditions and a ready placement, while the mark copies the
 * pack's state at that moment. The pack singleton is shared by the decision, the mark and the tap.
 */
#include "meta/story/StoryButton.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "meta/packs/LoveStoryLevelPackManager.h"
#include "publisher/adapter/ZORAManager.h"
#include "shell/flags/FeatureFlags.h"
#include "shell/screens/GameFlow.h"
#include "shell/screens/UIManager.h"

namespace posegame {

void StoryButton::start() {
    engine::Button* own = button.get();
    if (!own) {
        return;
    }
    engine::Ref<StoryButton> self(this);
    own->onClick().addListener([self] {
        if (StoryButton* story = self.get()) {
            story->handleStoryButtonClick();
        }
    });
    if (!canShowStory() || !ZORAManager::isAdReady(kStoryPlacement)) {
        own->sceneObject().setActive(false);
    }
    if (engine::SceneObject* mark = exclamationMark.get()) {
        const LoveStoryLevelPackManager* story = LoveStoryLevelPackManager::Instance.get();
        mark->setActive(story && story->exclamationMark);
    }
}

// The flag and the pack are required in every case. Level index 11 is then enough by itself, while
// at 10 the pack must report an accessible or purchased index of at least 0; a negative index
// means no.
bool StoryButton::canShowStory() const {
    const FeatureFlags* flags = FeatureFlags::Instance.get();
    LoveStoryLevelPackManager* story = LoveStoryLevelPackManager::Instance.get();
    if (!flags || !flags->abMetaAndCurrency || !story) {
        return false;
    }
    if (showOnlyIfExclamationMarkActive && !story->exclamationMark) {
        return false;
    }
    GameFlow* flow = UIManager::gameFlowOf(*this);
    // The screen's own flow is preferred, the world's is the fallback. With neither, the pack's
    // indices decide.
    if (!flow) {
        flow = GameFlow::of(world());
    }
    if (flow && flow->getLevelIndex() > kLastLevelWithoutStory) {
        return true;
    }
    return story->getHighestAccessibleLevelIndex() >= 0 || story->getHighestPurchasedIndex() >= 0;
}

void StoryButton::handleStoryButtonClick() {
    LoveStoryLevelPackManager* story = LoveStoryLevelPackManager::Instance.get();
    if (!story) {
        return;
    }
    story->clearExclamationMark();
    if (engine::Button* own = button.get()) {
        // Taps are turned off before the load, so a second tap does not request it again.
        own->setInteractable(false);
    }
    story->loadLatestLevel();
}

void StoryButton::describe(engine::TypeBuilder<StoryButton>& type) {
    using S = StoryButton;
    type.field("button", &S::button)
        .field("exclamationMark", &S::exclamationMark)
        .field("showOnlyIfExclamationMarkActive", &S::showOnlyIfExclamationMarkActive);
    type.method("handleStoryButtonClick", &S::handleStoryButtonClick);
}

}  // namespace posegame
