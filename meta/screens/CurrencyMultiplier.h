#pragma once
// The coin multiplier bar of the level-complete screen: an arrow sweeps across seven zones
// (x5 in the middle down to x2 at either end); claiming grants the level's coins times the zone
// under the arrow, no-thanks grants the plain amount; either flies the coins to the screen's
// coin panel and continues 0.8 x the count's duration later. Acts once. Inactive in the screen
// template until the screen shows it; main thread.

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Sequence.h"
#include "shell/generators/Generator.h"

#include <vector>

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace posegame {

class BlendShapeCompleteUI;
class CurrencyAnimation;
class CustomValueProgressProvider;

class CurrencyMultiplier : public Generator {
public:
    static constexpr int kZoneCount = 7;
    /// Seconds of the half sweeps (the middle to an end and back); an end to the other is twice.
    static constexpr float kHalfSweep = 0.75f;
    /// Seconds the flying coins take after a claim and after no-thanks.
    static constexpr float kClaimDuration = 2;
    static constexpr float kNoThanksDuration = 1.5f;
    /// Canvas units the screen's story and store buttons move up while the bar shows.
    static constexpr float kButtonLift = 100;

    engine::Ref<engine::RectTransform> arrow;
    /// The arrow's running sweep.
    engine::Sequence arrowTween;
    engine::Ref<CurrencyAnimation> currencyAnimation;
    /// The enclosing complete screen, found when the bar is created.
    engine::Ref<BlendShapeCompleteUI> ui;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Button> noThanksButton;
    /// The first text under the claim button.
    engine::Ref<engine::Text> claimButtonText;
    bool inputEnabled = true;
    bool advanced = false;
    /// One text per zone, index 0 (the middle) to 6.
    std::vector<engine::Ref<engine::Text>> multiplierTexts;
    /// The zone under the arrow; -1 before the first frame.
    int currentMulitplierIndex = -1;
    // Zone limits, in canvas units from the middle.
    float offset4x = 55;
    float offset3x = 125;
    float offset2x = 180;
    int defaultCurrencyAmountForLevelCompletion = 50;
    /// Filled to 1 when the reward is taken, when set.
    engine::Ref<CustomValueProgressProvider> progressProvider;

    /// Finds the screen and the claim text, lifts the story and store buttons, starts the
    /// sweep.
    void awake() override;
    /// Follows the zone under the arrow: its text lit, the claim button's amount.
    void update() override;

    /// The zone of an arrow at anchored x `x`: 0 within offset4x of the middle, then 1-3 to the
    /// right and 4-6 to the left.
    int zoneIndexAt(float x) const;
    /// The factor of zone `index`: 5, 4, 3, 2 to the right, 4, 3, 2 to the left; 1 otherwise.
    static int multiplierOf(int index);
    int getCurrentMultiplier() const { return multiplierOf(currentMulitplierIndex); }

    /// Grants the multiplied amount and continues 1.6 s later. Once.
    void handleClaimMultiplierClick();
    /// Grants the plain amount, greys the button out and continues 1.2 s later; the arrow
    /// keeps moving. Once.
    void handleNoThanksClick();

    /// Flies 100 coins from the no-thanks button to the screen's coin panel (a look in the
    /// editor).
    void generate() override;

    static void describe(engine::TypeBuilder<CurrencyMultiplier>& type);

private:
    void startSweep();
    void liftScreenButtons();
    void showZone(int index);
    void advance(int added, float duration);
    void flyCoins(const engine::Button* from, int count);
    engine::Routine continueAfter(float seconds);
};

}  // namespace posegame
