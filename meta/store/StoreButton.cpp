/*
 * Opens the store from another screen and picks the tab it shows. start settles the button's
 * visibility and its mark once, while the tab is chosen anew at each click, so news that arrived
 * in between still counts. firstTabWithNews holds the one order of priority and serves both the
 * mark and the click. It reads the managers through their static instances and treats a missing
 * one as having no news.
 */
#include "meta/store/StoreButton.h"

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "meta/packs/ChallengesLevelPackManager.h"
#include "meta/packs/CoupleDancingLevelPackManager.h"
#include "meta/packs/LovePosesLevelPackManager.h"
#include "meta/packs/PoleDancingLevelPackManager.h"
#include "meta/rewards/RewardManager.h"
#include "shell/level/Level.h"
#include "shell/screens/GameFlow.h"
#include "shell/screens/UIManager.h"

#include <utility>

namespace posegame {

namespace {

using Tab = UIStore::LevelPackSelection;

bool hasMark(const SpecialLevelPackManager* pack) {
    return pack && pack->exclamationMark;
}

// Compares names, not objects; a missing manager matches no level.
bool isPackOf(const Level& level, const SpecialLevelPackManager* pack) {
    return pack && level.specialLevelPackName == pack->name;
}

}  // namespace

GameFlow* StoreButton::controller() const {
    return UIManager::gameFlowOf(*this);
}

void StoreButton::start() {
    if (!button) {
        button = getComponent<engine::Button>();
    }
    engine::Button* own = button.get();
    if (!own) {
        engine::Log::error("StoreButton '" + sceneObject().name() + "' has no button");
        return;
    }
    engine::Ref<StoreButton> self(this);
    own->onClick().addListener([self] {
        if (StoreButton* store = self.get()) {
            store->handleClick();
        }
    });
    GameFlow* flow = controller();
    // If the store is offered from 5, a player at 4 has no button and one at 5 does. Without a
    // flow the button stays as it is.
    if (flow && flow->getLevelIndex() < flow->getIndexToStartShowingStoreButton()) {
        own->sceneObject().setActive(false);
    }
    if (engine::SceneObject* mark = exclamationMark.get()) {
        bool loveStory = flow && flow->isLoveStoryLevel(flow->getLoadedLevel());
        // Without a flow no level counts as love story, so the mark follows the news alone.
        mark->setActive(anyMarkSet() && !loveStory);
    }
}

void StoreButton::handleClick() {
    engine::Button* own = button.get();
    GameFlow* flow = controller();
    // The interactable test also stops a second call after the first has switched the button off.
    if (!own || !own->isInteractable() || !flow) {
        return;
    }
    own->setInteractable(false);
    Tab tab = tabWithNews(defaultTabFor(flow->getLoadedLevel()));
    // The cast gives null both for no UI and for a UI of another type, and either way the button
    // is switched on again. The tab is a field of the store, so it can be set only once the store
    // exists.
    if (auto* store = dynamic_cast<UIStore*>(flow->showStoreUi())) {
        store->levelPackSelection = tab;
    } else {
        own->setInteractable(true);  // no store to open: the button keeps working
    }
}

UIStore::LevelPackSelection StoreButton::defaultTabFor(const Level* level) {
    if (!level || !level->isSpecialLevel) {
        return Tab::VIP;
    }
    if (isPackOf(*level, LovePosesLevelPackManager::Instance.get())) {
        return Tab::LovePoses;
    }
    if (isPackOf(*level, PoleDancingLevelPackManager::Instance.get())) {
        return Tab::PoleDancing;
    }
    // Compared with a fixed name, so this check works without a challenges manager.
    if (level->specialLevelPackName == ChallengesLevelPackManager::CrateChallengePackName) {
        return Tab::Challenges;
    }
    if (isPackOf(*level, CoupleDancingLevelPackManager::Instance.get())) {
        return Tab::CoupleDancing;
    }
    return Tab::VIP;
}

std::optional<UIStore::LevelPackSelection> StoreButton::firstTabWithNews() {
    const RewardManager* track = RewardManager::Instance.get();
    const ChallengesLevelPackManager* challenges = ChallengesLevelPackManager::Instance.get();
    // The array order is the priority: with pole dancing and challenges both marked, pole dancing
    // wins.
    const std::pair<bool, Tab> order[] = {
        {track && track->exclamationMark, Tab::VIP},
        {hasMark(LovePosesLevelPackManager::Instance.get()), Tab::LovePoses},
        {hasMark(PoleDancingLevelPackManager::Instance.get()), Tab::PoleDancing},
        {challenges && challenges->exclamationMark, Tab::Challenges},
        {hasMark(CoupleDancingLevelPackManager::Instance.get()), Tab::CoupleDancing}};
    for (const auto& [marked, tab] : order) {
        if (marked) {
            return tab;
        }
    }
    // An empty result keeps "no news" apart from news on the VIP tab, which anyMarkSet depends on.
    return std::nullopt;
}

UIStore::LevelPackSelection StoreButton::tabWithNews(Tab fallback) {
    return firstTabWithNews().value_or(fallback);
}

void StoreButton::describe(engine::TypeBuilder<StoreButton>& type) {
    type.field("button", &StoreButton::button)
        .field("exclamationMark", &StoreButton::exclamationMark);
}

}  // namespace posegame
