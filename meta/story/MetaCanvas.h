#pragma once
// The meta screen of a love-story level: the level's item tiles, bought with coins, the play
// button that starts the story (through the rewarded "level_win_mfzs") once every item is
// owned, the gem button that grants coins for the rewarded "shop_mfzs" and opens the latest
// story level, the exit to the main levels, the marks on the tiles the balance covers and
// the coins flying to a tile just bought. A canvas inside the level template; main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Ease.h"

#include <vector>

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace posegame {

class CurrencyAnimation;
class CurrencyPanel;
class ItemUI;
class Level;
class TriggerEventOnRv;

class MetaCanvas : public engine::Behaviour {
public:
    static constexpr const char* kPlayPlacement = "level_win_mfzs";
    static constexpr const char* kGemPlacement = "shop_mfzs";
    /// Coins the gem button grants.
    static constexpr int kGemCoins = 100;
    /// Coins flying to a tile just bought.
    static constexpr int kFlyingCoins = 20;
    /// Seconds of the missing-items message's fade in and out.
    static constexpr float kMessageFadeIn = 2;
    static constexpr float kMessageFadeOut = 0.1f;

    /// The balance when the screen started or last animated.
    int currencyCount = 0;
    /// The template coin (inactive) of the flying coins.
    engine::Ref<engine::Image> currencyEffectImage;
    /// The coin panel the coins fly from.
    engine::Ref<CurrencyPanel> currencyPanel;
    // The flying coins' motion, as CurrencyAnimation's fields.
    engine::Ease ease = engine::Ease::InOutBack;
    float easeScaleMin = 1;
    float easeScaleMax = 1;
    float duration = 1.5f;
    bool fadeout = false;
    bool scaleout = true;
    /// The item tiles below the screen (10 levels, inactive ones included).
    std::vector<engine::Ref<ItemUI>> itemuis;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> gemButton;
    bool storyStarted = false;
    /// The level the screen lies in, found when it starts.
    engine::Ref<Level> level;
    bool levelFinished = false;
    engine::Ref<engine::SceneObject> exitButtonPanel;
    /// Shown briefly when the play button is tapped with items missing.
    engine::Ref<engine::Text> noUnlockText;
    engine::Ref<TriggerEventOnRv> trv;

    /// Collects the tiles.
    void awake() override;
    /// Hides the play and gem buttons whose placements are not ready.
    void onEnable() override;
    /// The level, the balance, the marks, and the play button's listener.
    void start() override;

    /// Every tile's item is bought or the tile is skipped; otherwise shows the message.
    bool CheckUnlockItem();
    /// Fades the missing-items message in over 2 s, then out over 0.1 s.
    void ShowMessage();
    /// Play: when every item is owned, the rewarded "level_win_mfzs"; its reward starts the
    /// story (once).
    void OnClickPlayer();
    /// The rewarded "shop_mfzs"; its reward greys the button out, grants 100 coins and opens
    /// the latest story level.
    void handleGemButtonClick();
    /// Leaves the story for the current main level.
    void handleExitClick();
    /// Spends `amount` coins.
    void decreaseCurrency(int amount);
    /// Coins fly from the coin panel to `target`, then the marks are refreshed.
    void animateCurrency(const engine::Transform& target);
    /// On each tile with an item and a mark: the mark shows while the item is not bought and
    /// the balance covers its price.
    void refreshMarks();

    static void describe(engine::TypeBuilder<MetaCanvas>& type);

private:
    void collectTiles();
    void startStory();
    CurrencyAnimation& coinFlight();

    bool tilesCollected_ = false;
    engine::Ref<CurrencyAnimation> coinFlight_;
};

}  // namespace posegame
