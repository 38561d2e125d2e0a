#pragma once
// Base of the level-complete screen that GameManager creates from its template when a level
// is won: it grants the level's coins through CurrencyManager, counts the shown balance up and
// sends coins flying to the coin badge. Subclasses run their own set-up first and may switch
// the grant off. Main thread only.

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/screens/UIManager.h"

#include <string_view>

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace posegame {

class UIComplete : public UIManager {
public:
    /// Coins a won level pays.
    static constexpr int kLevelReward = 50;
    /// Game seconds between the grant and the count-up, and the count-up's own length.
    static constexpr float kRewardDelay = 1;
    static constexpr float kCountDuration = 1;
    static constexpr int kFlyingCoins = 20;
    /// Canvas units a coin may spread from the template before flying to the badge.
    static constexpr float kCoinSpread = 250;
    static constexpr float kSecondSoundDelay = 0.25f;
    static constexpr std::string_view kLoveStoryTitle = "闯关成功!";

    /// The coin badge flying coins end at.
    engine::Ref<engine::RectTransform> currencyBadgeImage;
    /// The inactive coin each flying coin is copied from (beside it, under its parent).
    engine::Ref<engine::RectTransform> currencyEffectImage;
    engine::Ref<engine::Text> currencyCountText;
    /// The balance shown now.
    int currencyCount = 0;
    engine::Ref<engine::Text> titleText;
    /// Set by GameManager as the screen opens: the interstitial came before the screen.
    bool showAdOnStart = false;
    /// Whether this screen grants the level reward.
    bool allowAddingCurrency = true;

    /// Plays "applyingMore" (the second sound of each flying coin).
    void PlaySound();

    static void describe(engine::TypeBuilder<UIComplete>& type);

protected:
    /// The base screen start, the balance shown, then the grant of 50 coins (unless switched
    /// off or the level is a love-story level), 1 s later the count-up and the flying coins;
    /// a love-story level's title becomes "闯关成功!".
    engine::Routine startScreen() override;

private:
    void animateReward();
    void launchCoin();
    engine::Routine playSoundAfter(float delay);
    void showCount(int count);
};

}  // namespace posegame
