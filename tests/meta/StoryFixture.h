#pragma once
// The love-story tests' fixture: the level screens' started game on a phone whose story
// placements are ready and watched, with the love-story pack made before the game starts: its
// items (detached item templates, as content shares them) and its level templates (plain
// levels, or the shipped story levels with their meta screens).

#include "engine/assets/AssetLibrary.h"
#include "meta/items/AllItemsController.h"
#include "meta/items/ItemModel.h"
#include "meta/packs/LoveStoryLevelPackManager.h"
#include "meta/packs/SpecialLevelDefinition.h"
#include "shell/coins/CurrencyController.h"
#include "tests/meta/LevelScreenFixture.h"

#include <string>
#include <vector>

namespace posegame::testing {

/// The level screens' phone with the story's placements ready and watched.
inline constexpr const char* kStoryPhone = R"({"channel": "huawei",
    "gameConfig": {"values": {"mggq": "1"}},
    "ads": {"level_win": {}, "level_win_mfzs": {}, "shop_mfzs": {}, "pass_mfzs": {}}})";

/// One story item.
struct ItemSpec {
    std::string id;
    int price = 0;
    int level = 0;
    bool rv = false;
};

class StoryFixture : public LevelScreenFixture {
protected:
    /// The pack "Story" over `levels` (plain level templates "Story 1", "Story 2" when empty),
    /// selling `specs`.
    LoveStoryLevelPackManager& makeStory(const std::vector<ItemSpec>& specs,
                                         std::vector<Level*> levels = {}) {
        std::vector<ItemModel*> models;
        for (const ItemSpec& spec : specs) {
            ItemModel& item = makeTemplate<ItemModel>("Item " + spec.id);
            item.itemId = spec.id;
            item.itemDisplayName = spec.id;
            item.itemPrice = spec.price;
            item.levelIndex = spec.level;
            item.isRv = spec.rv;
            models.push_back(&item);
        }
        return makePack(models, levels.empty() ? makeLevels(2, "Story ") : levels);
    }

    /// The shipped story levels and items.
    LoveStoryLevelPackManager& makeShippedStory() {
        auto& library = world.service<engine::AssetLibrary>();
        std::vector<ItemModel*> models;
        for (const char* id : {"ice-cream", "love-letter", "ring", "candle-light"}) {
            models.push_back(library.loadTemplate(std::string("levels/story-item-") + id)
                                 .getComponent<ItemModel>());
        }
        return makePack(models, {library.loadTemplate("levels/story-1").getComponent<Level>(),
                                 library.loadTemplate("levels/story-2").getComponent<Level>()});
    }

    /// The pack "Story" with its controller, created inactive and activated once set up, as
    /// content is.
    LoveStoryLevelPackManager& makePack(const std::vector<ItemModel*>& models,
                                        const std::vector<Level*>& levels) {
        engine::SceneObject& object = world.createObject("LoveStoryLevelPackManager");
        object.setActive(false);
        auto& currency = object.addComponent<CurrencyController>();
        items = &object.addComponent<AllItemsController>();
        items->currencyController = &currency;
        items->allItems.assign(models.begin(), models.end());
        engine::SceneObject& listObject = world.createObject("Story Levels", &object.transform());
        auto& list = listObject.addComponent<LevelDefinitionList>();
        for (size_t i = 0; i < levels.size(); ++i) {
            engine::SceneObject& entry =
                world.createObject("Story " + std::to_string(i + 1), &listObject.transform());
            entry.addComponent<SpecialLevelDefinition>().levelPrefab = levels[i];
        }
        story = &object.addComponent<LoveStoryLevelPackManager>();
        story->name = "Story";
        story->currentLevelIndexPrefKey = "StoryCurrentLevelIndex";
        story->claimedLevelIndexPrefKey = "StoryClaimedLevelIndex";
        story->levelDefinitionList = &list;
        story->allItemsController = items;
        object.setActive(true);
        return *story;
    }

    /// The game at main level `level` with the story's placements ready, the flags that
    /// change prices off and `balance` coins.
    GameManager& startWithCoins(int level, int balance, int levelCount = 12) {
        GameManager& game = startAt(level, levelCount, kStoryPhone);
        // Every load switches storyEarlier on, and the pack's start priced the first item by it.
        FeatureFlags::Instance->storyEarlier = false;
        FeatureFlags::Instance->storyVeryEarly = false;
        for (const engine::Ref<ItemModel>& model : items->allItems) {
            model->OverrideItemPrice = 0;
        }
        story->highestAccessibleLevelIndex = story->getHighestAccessibleLevelIndex();
        if (balance > 0) {
            coins->addCurrency(balance);
        }
        return game;
    }

    ItemModel& item(const std::string& id) { return *items->GetItemById(id); }

    AllItemsController* items = nullptr;
    LoveStoryLevelPackManager* story = nullptr;
};

}  // namespace posegame::testing
