/*
 * Keeps the progress of the crate and squid challenges, loaded in awake and written back as a
 * whole when it changes. Loading comes before the level set-up because the crate level's number
 * derives from the stored count. Set-up puts interceptors on the level templates; when a level
 * completes, its interceptor calls the matching handler, which counts and saves first and then
 * asks GameFlow for the transition. The crate challenge replays a single template with a rising
 * number, while the squid challenge walks a list of templates.
 */
#include "meta/packs/ChallengesLevelPackManager.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "shell/flags/GamePreferences.h"
#include "shell/flags/PersistenceUtils.h"
#include "shell/level/Level.h"
#include "shell/level/LevelDefinitionList.h"
#include "shell/screens/GameFlow.h"

#include <string>

namespace posegame {

namespace {

/// A stored count below zero (a damaged preferences file) reads as none completed.
int readCount(const engine::Preferences& store, const char* key) {
    int count = store.getInt(key, 0);
    // Without this a stored -3 would number the crate level -3 + 1 = -2.
    if (count < 0) {
        engine::Log::error(std::string("ChallengesLevelPackManager: stored ") + key + " is " +
                           std::to_string(count) + "; reading it as 0");
        return 0;
    }
    return count;
}

}  // namespace

void ChallengesLevelPackManager::awake() {
    Instance = this;
    loadState();
    setUpCrateLevel();
    setUpSquidLevels();
}

void ChallengesLevelPackManager::setUpCrateLevel() {
    Level* level = crateChallengeLevel.get();
    if (!level) {
        engine::Log::error("ChallengesLevelPackManager: no crate challenge level is set");
        return;
    }
    level->isSpecialLevel = true;
    level->specialLevelPackName = CrateChallengePackName;
    // With 2 levels completed the next play is level 3. A CrateChallengeLevel picks its layout and
    // character from this number, and countCompletedLevel renews it.
    level->levelIndex = numberOfCompletedCrateLevels + 1;
    engine::Ref<ChallengesLevelPackManager> self(this);
    level->willInterceptRestart = GameFlow::replayOnRestart(*this, *level);
    // The callback holds a Ref and tests it when called, so it does nothing once the Ref no longer
    // yields a manager.
    level->willInterceptCompletion = [self] {
        if (ChallengesLevelPackManager* manager = self.get()) {
            manager->handleCrateLevelCompleted();
        }
    };
}

void ChallengesLevelPackManager::setUpSquidLevels() {
    LevelDefinitionList* list = squidLevelDefinitionList.get();
    if (!list) {
        engine::Log::error("ChallengesLevelPackManager: no squid level list is set");
        return;
    }
    list->initialize();
    engine::Ref<ChallengesLevelPackManager> self(this);
    for (int index = 0; index < squidTemplateCount(); ++index) {
        Level* level = squidTemplate(index);
        if (!level) {
            continue;  // the list logged the definition without a template
        }
        level->isSpecialLevel = true;
        level->specialLevelPackName = SquidChallengePackName;
        level->levelIndex = index + 1;
        // The index is captured by value, so each template reports its own place in the list;
        // index 0 belongs to level 1.
        level->willInterceptCompletion = [self, index] {
            if (ChallengesLevelPackManager* manager = self.get()) {
                manager->handleSquidLevelCompleted(index);
            }
        };
        level->willInterceptRestart = GameFlow::replayOnRestart(*this, *level);
    }
}

int ChallengesLevelPackManager::squidTemplateCount() const {
    const LevelDefinitionList* list = squidLevelDefinitionList.get();
    return list ? list->getLevelCount() : 0;
}

// Takes an index from 0, unlike levelIndex, which starts at 1. An index out of range and a
// definition without a template both give nullptr, so callers have to check.
Level* ChallengesLevelPackManager::squidTemplate(int index) const {
    LevelDefinitionList* list = squidLevelDefinitionList.get();
    if (!list || index < 0 || index >= list->getLevelCount()) {
        return nullptr;
    }
    const LevelDefinition* definition = list->getLevels()[static_cast<size_t>(index)].get();
    return definition ? definition->levelPrefab.get() : nullptr;
}

// The totals are constants and do not depend on how many templates the squid list holds.
int ChallengesLevelPackManager::getNumberOfAvailableLevels(ChallengeType type) {
    switch (type) {
        case ChallengeType::Crate:
            return kCrateLevelCount;
        case ChallengeType::Squid:
            return kSquidLevelCount;
    }
    return 0;
}

int ChallengesLevelPackManager::getNumberOfCompletedLevels(ChallengeType type) const {
    switch (type) {
        case ChallengeType::Crate:
            return numberOfCompletedCrateLevels;
        case ChallengeType::Squid:
            return numberOfCompletedSquidLevels;
    }
    return 0;
}

bool ChallengesLevelPackManager::isCrateChallengeFinished() const {
    // Stays true for counts above the total, since countCompletedLevel sets no upper limit and
    // replays go on counting.
    return numberOfCompletedCrateLevels > kCrateLevelCount - 1;
}

bool ChallengesLevelPackManager::isSquidChallengeFinished() const {
    return numberOfCompletedSquidLevels > kSquidLevelCount - 1;
}

Level* ChallengesLevelPackManager::getCrateChallengeLevel() const {
    return crateChallengeLevel.get();
}

Level* ChallengesLevelPackManager::getSquidChallengeLevel() const {
    LevelDefinitionList* list = squidLevelDefinitionList.get();
    // getLevel is asked by level number rather than by index: with 2 levels completed it is asked
    // for level 3.
    return list ? list->getLevel(numberOfCompletedSquidLevels + 1) : nullptr;
}

void ChallengesLevelPackManager::handleClaimedCrateChallenge() {
    // Saved at once, so the unlock does not depend on a later level being completed.
    crateChallengeUnlocked = true;
    saveState();
}

void ChallengesLevelPackManager::handleClaimedSquidChallenge() {
    squidChallengeUnlocked = true;
    saveState();
}

void ChallengesLevelPackManager::handleAdvertisedSquidChallenge() {
    wasSquidChallengeAdvertised = true;
    saveState();
}

bool ChallengesLevelPackManager::isChallengeLevel(const Level& level) {
    return level.specialLevelPackName == CrateChallengePackName ||
           level.specialLevelPackName == SquidChallengePackName;
}

// Judges the level the game flow is running, whereas isChallengeLevel judges the level it is
// given. Without a game flow the answer is false.
bool ChallengesLevelPackManager::isChallengeLevelLoaded() const {
    const GameFlow* flow = GameFlow::of(world());
    if (!flow) {
        return false;
    }
    std::string pack = flow->getSpecialLevelPackName();
    return pack == CrateChallengePackName || pack == SquidChallengePackName;
}

// A level of neither pack returns false, with nothing counted or saved. Only the crate branch
// renumbers, because its one template stands for all the crate levels; squid templates keep the
// numbers given at set-up.
bool ChallengesLevelPackManager::countCompletedLevel(const Level& level) {
    if (level.specialLevelPackName == CrateChallengePackName) {
        ++numberOfCompletedCrateLevels;
        if (Level* crate = crateChallengeLevel.get()) {
            crate->levelIndex = numberOfCompletedCrateLevels + 1;
        }
    } else if (level.specialLevelPackName == SquidChallengePackName) {
        ++numberOfCompletedSquidLevels;
    } else {
        return false;
    }
    saveState();
    return true;
}

void ChallengesLevelPackManager::handleCrateLevelCompleted() {
    GameFlow* flow = GameFlow::of(world());
    Level* crate = crateChallengeLevel.get();
    if (!flow || !crate) {
        engine::Log::error("ChallengesLevelPackManager: a crate level completed without " +
                           std::string(flow ? "its template" : "a game controller"));
        return;
    }
    // Counting must come before the transition: both the finished test and the template's new
    // number have to include the level just completed.
    countCompletedLevel(*crate);
    // The same template follows itself until the count reaches kCrateLevelCount; from then on
    // nullptr is passed.
    flow->transitionToNextLevel(true, true, isCrateChallengeFinished() ? nullptr : crate);
}

void ChallengesLevelPackManager::handleSquidLevelCompleted(int index) {
    GameFlow* flow = GameFlow::of(world());
    Level* squid = squidTemplate(index);
    if (!flow || !squid) {
        engine::Log::error("ChallengesLevelPackManager: squid level " + std::to_string(index + 1) +
                           " completed without " +
                           std::string(flow ? "its template" : "a game controller"));
        return;
    }
    countCompletedLevel(*squid);
    // Continues after the level just played, not at the first uncompleted one, so replaying an
    // earlier level leads on from there. With 4 templates, index 3 wraps to (3 + 1) % 4 = 0. The
    // divisor cannot be 0, because squidTemplate(index) has already found a level in the list.
    Level* next =
        isSquidChallengeFinished() ? nullptr : squidTemplate((index + 1) % squidTemplateCount());
    flow->transitionToNextLevel(true, true, next);
}

// Reads the same five keys that saveState writes; a new progress value needs a line in both.
void ChallengesLevelPackManager::loadState() {
    const engine::Preferences& store = GamePreferences::of(world());
    numberOfCompletedCrateLevels = readCount(store, kCompletedCrateLevelsKey);
    crateChallengeUnlocked = PersistenceUtils::getPersistedBool(store, kCrateUnlockedKey, false);
    numberOfCompletedSquidLevels = readCount(store, kCompletedSquidLevelsKey);
    squidChallengeUnlocked = PersistenceUtils::getPersistedBool(store, kSquidUnlockedKey, false);
    wasSquidChallengeAdvertised =
        PersistenceUtils::getPersistedBool(store, kSquidAdvertisedKey, false);
}

// Writes all five values whichever one changed, so loadState must have run before the first call,
// or default values would replace the stored progress.
void ChallengesLevelPackManager::saveState() {
    engine::Preferences& store = GamePreferences::of(world());
    store.setInt(kCompletedCrateLevelsKey, numberOfCompletedCrateLevels);
    PersistenceUtils::setPersistedBool(store, kCrateUnlockedKey, crateChallengeUnlocked);
    store.setInt(kCompletedSquidLevelsKey, numberOfCompletedSquidLevels);
    PersistenceUtils::setPersistedBool(store, kSquidUnlockedKey, squidChallengeUnlocked);
    PersistenceUtils::setPersistedBool(store, kSquidAdvertisedKey, wasSquidChallengeAdvertised);
    store.save();
}

void ChallengesLevelPackManager::describe(engine::TypeBuilder<ChallengesLevelPackManager>& type) {
    using M = ChallengesLevelPackManager;
    // The counts and flags are not described, as they come from the preferences and not from the
    // scene.
    type.field("crateChallengeLevel", &M::crateChallengeLevel)
        .field("squidLevelDefinitionList", &M::squidLevelDefinitionList)
        .field("challenge", &M::challenge);
}

}  // namespace posegame
