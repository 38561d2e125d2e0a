/*
 * Turns the coin balance into story progress. awake takes the items from their controller, start
 * works out the reach and subscribes to the balance, and from then on a coin change recomputes
 * highestAccessibleLevelIndex. The mark is decided by comparing that with
 * lastNotifiedAvailableLevelIndex, which handleVisited moves up or down to the current reach and
 * stores. Opening the story counts as a visit.
 */
#include "meta/packs/LoveStoryLevelPackManager.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "shell/coins/CurrencyManager.h"
#include "shell/flags/FeatureFlags.h"
#include "shell/flags/GamePreferences.h"
#include "shell/screens/GameFlow.h"

#include <algorithm>

namespace posegame {

namespace {

// Up to this compatibility version a player far into the story is moved on to the level
// after the last item bought.
constexpr int kLastOldCompatibilityVersion = 1;
constexpr int kCatchUpFromLevelIndex = 4;

}  // namespace

void LoveStoryLevelPackManager::awake() {
    Instance = this;
    items.clear();
    if (AllItemsController* controller = allItemsController.get()) {
        // The model is initialised before its list is copied into items.
        controller->InitializeModel();
        items = controller->allItems;
    } else {
        engine::Log::error("LoveStoryLevelPackManager '" + name +
                           "': no allItemsController is set; the story has no items");
    }
    SpecialLevelPackManager::awake();
    showAdWhenAdvancingLevel = false;
    claimedLevelIndex = levelCount();
    // The field's own value is the fallback, so a first run keeps -1.
    lastNotifiedAvailableLevelIndex =
        GamePreferences::of(world()).getInt(kLastLevelIndexKey, lastNotifiedAvailableLevelIndex);
}

void LoveStoryLevelPackManager::start() {
    SpecialLevelPackManager::start();
    // Repeated after the base start, which loads the pack state and would otherwise leave its
    // claimed level in force.
    claimedLevelIndex = levelCount();
    highestAccessibleLevelIndex = getHighestAccessibleLevelIndex();
    if (CurrencyManager* coins = CurrencyManager::Instance.get()) {
        coins->currencyChanged.connect(*this, [this](int) { handleCurrencyChanged(); });
    } else {
        engine::Log::error(
            "LoveStoryLevelPackManager: no CurrencyManager; the story's mark does not follow "
            "the balance");
    }
}

int LoveStoryLevelPackManager::getHighestAccessibleLevelIndex() {
    const FeatureFlags* flags = FeatureFlags::Instance.get();
    if (ItemModel* first = items.empty() ? nullptr : items.front().get(); first && flags) {
        // storyVeryEarly wins when both flags are on.
        if (flags->storyVeryEarly) {
            first->OverrideItemPrice = kVeryEarlyFirstItemPrice;
        } else if (flags->storyEarlier) {
            first->OverrideItemPrice = kEarlierFirstItemPrice;
        }
    }
    int result = -1;
    // The wider type leaves room for the remainder to run far below zero as prices are taken off.
    long long left = CurrencyManager::balance();
    for (const engine::Ref<ItemModel>& item : items) {
        if (!item || item->DidPurchaseItem) {
            continue;
        }
        // With 1000 coins and unbought prices 500, 700 and 100, the first is covered and leaves
        // 500. The second is not and leaves -200, so the third is out of reach although it costs
        // only 100.
        if (left >= item->ItemPrice()) {
            result = std::max(result, item->levelIndex);
        }
        left -= item->ItemPrice();
    }
    return result;
}

int LoveStoryLevelPackManager::getHighestPurchasedIndex() const {
    int result = -1;
    for (const engine::Ref<ItemModel>& item : items) {
        if (item && item->DidPurchaseItem) {
            // Each later bought item overwrites the result, so this relies on the list being in
            // story order.
            result = item->levelIndex;
        }
    }
    return result;
}

void LoveStoryLevelPackManager::handleCurrencyChanged() {
    highestAccessibleLevelIndex = getHighestAccessibleLevelIndex();
    // After a visit at reach 2, a balance that still reaches 2 raises nothing, while reach 3
    // raises the mark.
    if (highestAccessibleLevelIndex > lastNotifiedAvailableLevelIndex) {
        addExclamationMark();
    }
}

void LoveStoryLevelPackManager::handleVisited() {
    lastNotifiedAvailableLevelIndex = highestAccessibleLevelIndex;
    engine::Preferences& store = GamePreferences::of(world());
    store.setInt(kLastLevelIndexKey, lastNotifiedAvailableLevelIndex);
    store.save();
}

void LoveStoryLevelPackManager::loadLatestLevel() {
    GameFlow* flow = GameFlow::of(world());
    if (!flow || levelCount() == 0) {
        engine::Log::error("LoveStoryLevelPackManager '" + name +
                           "': " + (flow ? "the pack has no levels" : "no game controller") +
                           "; the story does not open");
        return;
    }
    handleVisited();
    const FeatureFlags* flags = FeatureFlags::Instance.get();
    // Applies from index 5 on. If the last bought item has level 6, level 7 is asked for; with
    // nothing bought it is level 0.
    if (currentLevelIndex > kCatchUpFromLevelIndex && flags &&
        flags->compatibilityVersion <= kLastOldCompatibilityVersion) {
        setCurrentRewardIndex(getHighestPurchasedIndex() + 1);
    }
    // A finished pack of 10 levels at index 10 opens level 9. The empty-pack check above also
    // keeps the clamp's upper bound from falling below its lower one.
    int latest = std::clamp(currentLevelIndex, 0, levelCount() - 1);
    flow->transitionToNextLevel(true, false, levelTemplate(latest));
}

bool LoveStoryLevelPackManager::isAtLeastOneItemAvailableToPurchase() const {
    for (const engine::Ref<ItemModel>& item : items) {
        if (item && !item->DidPurchaseItem) {
            // The first unbought item decides alone, even if a later one is cheaper.
            return CurrencyManager::balance() >= item->ItemPrice();
        }
    }
    return false;
}

int LoveStoryLevelPackManager::getRequiredCurrencyToUnlockFirstLevel() const {
    const ItemModel* first = items.empty() ? nullptr : items.front().get();
    return first ? first->ItemPrice() : 0;
}

}  // namespace posegame
