/*
 * Builds the list of levels from the definitions on this object and its direct children, and maps
 * a 1-based level number to an entry. The getters build the list when it is empty and otherwise
 * keep it, which is why initialize clears it first. An optional levelOrder redirects lookups
 * without moving the entries. The routine at the end waits for a debug or remote value and has the
 * order configured from it.
 */
#include "shell/level/LevelDefinitionList.h"

#include "engine/analytics/Analytics.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "publisher/western/CorvantideVantor.h"
#include "shell/flags/GamePreferences.h"
#include "shell/level/LevelOrderConfigurator.h"
#include "shell/level/UnlockableItemModel.h"
#include "shell/utils/TransformUtils.h"

#include <algorithm>
#include <exception>

namespace posegame {

using engine::Log;

namespace {
constexpr int kOrderChecks = 6;
constexpr double kOrderCheckInterval = 3.0;
constexpr int kMaxStepsToUnlock = 5;
}  // namespace

void LevelDefinitionList::initialize() {
    levelDefinitions.clear();
    levelOrder.reset();
    unlockableItems = {};
    build();
    for (size_t i = 0; i < levelDefinitions.size(); ++i) {
        LevelDefinition* definition = levelDefinitions[i].get();
        if (!definition || !definition->levelPrefab) {
            // Such an entry is logged but stays in the list, so the numbers of later levels don't
            // shift.
            Log::error("Error! Level not defined for definition " + std::to_string(i));
        }
    }
}

void LevelDefinitionList::build() {
    if (!levelDefinitions.empty()) {
        return;
    }
    std::vector<LevelDefinition*> found;
    TransformUtils::findAll<LevelDefinition>(&transform(), found, 1, true);
    int levelsSinceLastItem = 0;
    for (size_t position = 0; position < found.size(); ++position) {
        levelDefinitions.emplace_back(found[position]);
        Level* prefab = found[position]->levelPrefab.get();
        if (prefab) {
            prefab->levelIndex = static_cast<int>(position) + 1;
        }
        UnlockableItemModel* item = prefab ? prefab->unlockableItem.get() : nullptr;
        // An item counts only if at least one level precedes it since the last registered item.
        // With items at positions 0 and 3, the first is passed over and the counter reaches 3; the
        // second then gets unlock index 3, the 1-based number of the level before it, and min(5,
        // 3) = 3 steps.
        if (levelsSinceLastItem > 0 && item) {
            unlockableItems.emplace_back(item);
            item->levelIndexAtWhichItsUnlocked = static_cast<int>(position);
            item->numberOfStepsToUnlock = std::min(kMaxStepsToUnlock, levelsSinceLastItem);
            levelsSinceLastItem = 0;
        } else {
            ++levelsSinceLastItem;
        }
    }
}

const std::vector<engine::Ref<LevelDefinition>>& LevelDefinitionList::getLevels() {
    build();
    return levelDefinitions;
}

LevelDefinition* LevelDefinitionList::getLevelDefinition(int indexToLoad) {
    build();
    int count = getLevelCount();
    // Numbers past the end wrap round: with 10 levels, 11 gives 10 % 10 = 0. Number 0 gives -1 and
    // ends as nullptr. An empty list skips the modulo, which would divide by zero.
    int position = count == 0 ? indexToLoad - 1 : (indexToLoad - 1) % count;
    // Positions beyond the end of levelOrder keep their natural place. The range check comes
    // afterwards, so it also catches a bad index taken from the order.
    if (levelOrder && position >= 0 && position < static_cast<int>(levelOrder->size())) {
        position = (*levelOrder)[position];
    }
    if (position < 0 || position >= count) {
        return nullptr;
    }
    return levelDefinitions[position].get();
}

Level* LevelDefinitionList::getLevel(int indexToLoad) {
    LevelDefinition* definition = getLevelDefinition(indexToLoad);
    return definition ? definition->levelPrefab.get() : nullptr;
}

std::string LevelDefinitionList::orderLines(bool permuted) {
    std::string lines;
    for (int i = 0; i < getLevelCount(); ++i) {
        // getLevelDefinition takes 1-based numbers, hence i + 1; the direct read ignores any order
        // set earlier.
        LevelDefinition* definition =
            permuted ? getLevelDefinition(i + 1) : levelDefinitions[i].get();
        lines += "\n" + std::to_string(i) + ". " + (definition ? definition->name() : "");
    }
    return lines;
}

void LevelDefinitionList::setLevelOrder(std::vector<int> order) {
    build();
    Log::info("Original level order:" + orderLines(false));
    levelOrder = std::move(order);
    Log::info("Overriding level order:" + orderLines(true));
}

bool LevelDefinitionList::isLevelOrderSourceReady() {
    return CorvantideVantor::IsReady(world()) || !debugGameAnalyticsLevelOrderValue.empty();
}

void LevelDefinitionList::configureFromRemoteValue() {
    std::string value =
        world().service<engine::Analytics>().remoteConfigValue(gameAnalyticsLevelOrderKey, "");
    Log::info("Fetched hash: " + value);
    if (!value.empty()) {
        // Saved before it is applied, so the preference is kept even if configuring throws.
        GamePreferences::of(world()).setString(gameAnalyticsLevelOrderKey, value);
        LevelOrderConfigurator::configureLevelOrder(*this, value);
    }
}

engine::Routine LevelDefinitionList::doConfigureAnalyzeLevelOrder() {
    bool ready = false;
    for (int check = 0; check < kOrderChecks && !ready; ++check) {
        // Waits before each check, so the first comes after 3 seconds and the last after 6 * 3 =
        // 18.
        co_await engine::seconds(kOrderCheckInterval);
        ready = isLevelOrderSourceReady();
    }
    if (!ready) {
        co_return;
    }
    // Copied before build, so a failure puts back the list as it was; if that was empty, the next
    // getter builds it anew.
    std::vector<engine::Ref<LevelDefinition>> saved = levelDefinitions;
    try {
        build();
        // A debug value takes precedence, and the remote one is then not fetched.
        if (!debugGameAnalyticsLevelOrderValue.empty()) {
            LevelOrderConfigurator::configureLevelOrder(*this, debugGameAnalyticsLevelOrderValue);
        } else {
            configureFromRemoteValue();
        }
    } catch (const std::exception& error) {
        Log::error(std::string("Error while configuring level order ") + error.what());
        levelDefinitions = std::move(saved);
    }
}

void LevelDefinitionList::generate() {
    std::string text;
    int number = 1;
    // Numbers every direct child from 1, with or without a definition, and leaves the level list
    // untouched.
    for (const auto& child : sceneObject().children()) {
        text += std::to_string(number++) + ". " + child->name() + "\n";
    }
    Log::info(text);
}

void LevelDefinitionList::describe(engine::TypeBuilder<LevelDefinitionList>& type) {
    type.field("gameAnalyticsLevelOrderKey", &LevelDefinitionList::gameAnalyticsLevelOrderKey)
        .field("debugGameAnalyticsLevelOrderValue",
               &LevelDefinitionList::debugGameAnalyticsLevelOrderValue);
}

}  // namespace posegame
