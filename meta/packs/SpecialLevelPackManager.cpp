/*
 * Runs one pack of extra levels, from wiring its level templates to storing the player's progress.
 * Set-up builds the storage keys, collects the level definitions and hooks each template's
 * completion and restart back to this pack; the stored progress is read later, at start.
 * Completing a level raises the reached index, then either plays the next level or opens the
 * store. Progress setters save at once, and the reached and claimed indexes together decide what
 * is playable.
 */
#include "meta/packs/SpecialLevelPackManager.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "shell/flags/GamePreferences.h"
#include "shell/flags/PersistenceUtils.h"
#include "shell/level/Level.h"
#include "shell/level/LevelDefinitionList.h"
#include "shell/screens/GameFlow.h"

namespace posegame {

namespace {

constexpr int kLevelsPerClaim = 3;
// With 8 levels and the flag set, claims go 0 to 3, then 3 to 6; 8 - 6 = 2 are left, so the second
// claim jumps to 8.
constexpr int kMostLevelsLeftToClaimAll = 2;

}  // namespace

// The keys are built before the early return for a missing list, because loadState and saveState
// need them even when the pack is empty. The templates are wired here, so definitions must be
// filled first.
void SpecialLevelPackManager::awake() {
    everShowedExclamationMarkNotificationPrefKey = name + "EverShowedExclamationMark";
    exclamationMarkNotificationPrefKey = name + "ExclamationMark";
    allowShowingInStorePrefKey = name + "AllowShowingInStore";
    // Two packs sharing an empty key would overwrite each other's progress.
    if (currentLevelIndexPrefKey.empty()) {
        currentLevelIndexPrefKey = name + "CurrentLevelIndex";
        engine::Log::error("SpecialLevelPackManager '" + name +
                           "': currentLevelIndexPrefKey is empty; using " +
                           currentLevelIndexPrefKey);
    }
    if (claimedLevelIndexPrefKey.empty()) {
        claimedLevelIndexPrefKey = name + "ClaimedLevelIndex";
        engine::Log::error("SpecialLevelPackManager '" + name +
                           "': claimedLevelIndexPrefKey is empty; using " +
                           claimedLevelIndexPrefKey);
    }
    // Starting from an empty list keeps a repeated call from adding the levels twice.
    definitions.clear();
    LevelDefinitionList* list = levelDefinitionList.get();
    if (!list) {
        engine::Log::error("SpecialLevelPackManager '" + name + "': no level list is set");
        return;
    }
    list->initialize();
    for (const engine::Ref<LevelDefinition>& entry : list->getLevels()) {
        // An empty entry also ends up as null here, so it is handled like one of the wrong type.
        auto* definition = dynamic_cast<SpecialLevelDefinition*>(entry.get());
        if (!definition || !definition->levelPrefab) {
            engine::Log::error("SpecialLevelPackManager '" + name + "': level " +
                               std::to_string(definitions.size() + 1) +
                               " is not a SpecialLevelDefinition with a level template; "
                               "the pack ends before it");
            // Stopping rather than skipping keeps each index equal to its position in the list.
            // The stored progress is made of such indexes, and a skipped entry would shift the
            // levels after it.
            break;
        }
        definitions.emplace_back(definition);
    }
    if (definitions.empty()) {
        engine::Log::error("SpecialLevelPackManager '" + name + "': the pack has no levels");
    }
    // The interceptors go through this reference and test it on each call, so they do nothing once
    // it yields null.
    engine::Ref<SpecialLevelPackManager> self(this);
    for (int index = 0; index < levelCount(); ++index) {
        // The dereference relies on the loop above, which keeps only definitions that have a
        // template.
        Level& level = *levelTemplate(index);
        level.isSpecialLevel = true;
        level.specialLevelPackName = name;
        level.specialLevelPackManager = this;
        level.willInterceptCompletion = [self, index] {
            if (SpecialLevelPackManager* pack = self.get()) {
                pack->handleLevelCompleted(index);
            }
        };
        level.willInterceptRestart = [self, index] {
            if (SpecialLevelPackManager* pack = self.get()) {
                pack->handleLevelRestarted(index);
            }
        };
    }
}

void SpecialLevelPackManager::start() {
    loadState();
}

Level* SpecialLevelPackManager::levelTemplate(int index) const {
    if (index < 0 || index >= levelCount()) {
        return nullptr;
    }
    const SpecialLevelDefinition* definition = definitions[static_cast<size_t>(index)].get();
    return definition ? definition->levelPrefab.get() : nullptr;
}

// The upper bound matters after the last level: in a pack of 8 the reached index becomes 8, yet
// there is no level 8 to offer.
bool SpecialLevelPackManager::isRewardAvailable(int index) const {
    return currentLevelIndex >= index && index < levelCount();
}

// The claimed index is a count, so 3 means that levels 0, 1 and 2 are claimed. It can exceed the
// number of levels, and the second test keeps such indexes from counting as claimed.
bool SpecialLevelPackManager::isRewardClaimed(int index) const {
    return index < claimedLevelIndex && index < levelCount();
}

bool SpecialLevelPackManager::doesRewardExist(int rewardIndex) const {
    return rewardIndex < levelCount();
}

// Replaying an earlier level gives a lower index and must not take progress back. An equal index
// passes and is saved again.
void SpecialLevelPackManager::setCurrentRewardIndex(int index) {
    if (index < currentLevelIndex) {
        return;
    }
    currentLevelIndex = index;
    saveState();
}

// Only a real increase clears the mark and saves; a repeated claim of the same index leaves both
// alone.
void SpecialLevelPackManager::setClaimedRewardIndex(int index) {
    if (index <= claimedLevelIndex) {
        return;
    }
    claimedLevelIndex = index;
    exclamationMark = false;
    saveState();
}

void SpecialLevelPackManager::handleClaimReward() {
    setClaimedRewardIndex(claimedLevelIndex + kLevelsPerClaim);
    // The test uses the count already raised by the call above. Without the flag, a claim may
    // carry the count past the end of the pack; with it, the second call is then ignored as a
    // lower value.
    if (unlockRemainingIfLessThan3Left &&
        levelCount() - claimedLevelIndex <= kMostLevelsLeftToClaimAll) {
        setClaimedRewardIndex(levelCount());
    }
}

void SpecialLevelPackManager::addExclamationMark() {
    if (exclamationMark) {
        return;
    }
    exclamationMark = true;
    // Unlike the mark itself, this flag is not reset by clearing or claiming, so it records that
    // the mark was raised at some time.
    everShowedExclamationMark = true;
    saveState();
}

void SpecialLevelPackManager::clearExclamationMark() {
    if (!exclamationMark) {
        return;
    }
    exclamationMark = false;
    saveState();
}

void SpecialLevelPackManager::markAllowShowingInStore() {
    allowShowingInStore = true;
    saveState();
}

void SpecialLevelPackManager::loadState() {
    const engine::Preferences& store = GamePreferences::of(world());
    // The present field value serves as the default, so a player with nothing stored begins with
    // the numbers set in the scene.
    currentLevelIndex = store.getInt(currentLevelIndexPrefKey, currentLevelIndex);
    claimedLevelIndex = store.getInt(claimedLevelIndexPrefKey, claimedLevelIndex);
    exclamationMark = store.getInt(exclamationMarkNotificationPrefKey, 0) == 1;
    everShowedExclamationMark = PersistenceUtils::getPersistedBool(
        store, everShowedExclamationMarkNotificationPrefKey, false);
    allowShowingInStore =
        PersistenceUtils::getPersistedBool(store, allowShowingInStorePrefKey, false);
}

// The mark is written as 1 or 0, and loadState takes only 1 as set. The final save covers all the
// values written before it.
void SpecialLevelPackManager::saveState() {
    engine::Preferences& store = GamePreferences::of(world());
    store.setInt(currentLevelIndexPrefKey, currentLevelIndex);
    store.setInt(claimedLevelIndexPrefKey, claimedLevelIndex);
    store.setInt(exclamationMarkNotificationPrefKey, exclamationMark ? 1 : 0);
    PersistenceUtils::setPersistedBool(store, everShowedExclamationMarkNotificationPrefKey,
                                       everShowedExclamationMark);
    PersistenceUtils::setPersistedBool(store, allowShowingInStorePrefKey, allowShowingInStore);
    store.save();
}

// Without a game controller it returns before progress is raised, so the completion is not
// recorded.
void SpecialLevelPackManager::handleLevelCompleted(int index) {
    GameFlow* flow = GameFlow::of(world());
    if (!flow) {
        engine::Log::error("SpecialLevelPackManager '" + name + "': no game controller");
        return;
    }
    // The next level has to be marked as reached before the test below, which reads the raised
    // index.
    setCurrentRewardIndex(index + 1);
    // With 3 levels claimed, completing level 1 leads to level 2, while completing level 2 leads
    // to the store because level 3 is not claimed. After the last level both tests fail, so the
    // store opens too.
    if (isRewardAvailable(index + 1) && isRewardClaimed(index + 1)) {
        flow->transitionToNextLevel(true, showAdWhenAdvancingLevel, levelTemplate(index + 1));
        return;
    }
    // The cast gives null both when no screen was opened and when it is another kind of screen;
    // either way the fallback runs.
    if (auto* store = dynamic_cast<UIStore*>(flow->showStoreUi())) {
        store->levelPackSelection = storeSelection;
    } else {
        // Without a store the player would be left on an empty screen: go on with the main
        // levels instead.
        flow->transitionToNextLevel(true, showAdWhenAdvancingLevel, nullptr);
    }
}

void SpecialLevelPackManager::handleLevelRestarted(int index) {
    if (GameFlow* flow = GameFlow::of(world())) {
        flow->transitionToNextLevel(true, showAdWhenAdvancingLevel, levelTemplate(index));
    }
}

void SpecialLevelPackManager::describe(engine::TypeBuilder<SpecialLevelPackManager>& type) {
    using P = SpecialLevelPackManager;
    // The two index fields supply the defaults that loadState falls back on. The mark flags and
    // the three derived keys are not listed, since set-up and the stored state fill them.
    type.field("name", &P::name)
        .field("currentLevelIndexPrefKey", &P::currentLevelIndexPrefKey)
        .field("claimedLevelIndexPrefKey", &P::claimedLevelIndexPrefKey)
        .field("levelDefinitionList", &P::levelDefinitionList)
        .field("storeSelection", &P::storeSelection)
        .field("rewardAdPlacement", &P::rewardAdPlacement)
        .field("showAdWhenAdvancingLevel", &P::showAdWhenAdvancingLevel)
        .field("currentLevelIndex", &P::currentLevelIndex)
        .field("claimedLevelIndex", &P::claimedLevelIndex)
        .field("unlockRemainingIfLessThan3Left", &P::unlockRemainingIfLessThan3Left);
}

}  // namespace posegame
