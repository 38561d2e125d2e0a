/*
 * Spins the wheel once beside the base screen's own start routine, then advances the level and
 * closes the screen.
 */
#include "meta/rewards/FortuneWheelUI.h"

#include "engine/core/World.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

namespace posegame {

engine::Routine FortuneWheelUI::startScreen() {
    // Started separately, so the spin's timing does not wait for the base routine to end.
    startRoutine(spinThenAdvance());
    co_await UIManager::startScreen();
}

engine::Routine FortuneWheelUI::spinThenAdvance() {
    co_await engine::seconds(kSpinDelay);
    // Without a wheel only the animation is dropped; the screen still advances after 0.25 + 2 +
    // 0.25 = 2.5 seconds.
    if (engine::RectTransform* wheel = wheelCircle.get()) {
        engine::tweens::rotateBy(world().service<engine::TweenManager>(), wheel->transform(),
                                 {0, 0, kSpinDegrees}, kSpinDuration, engine::Space::Self,
                                 engine::RotateMode::FullTurns)
            .setEase(engine::Ease::OutCubic)
            .setTarget(wheel);
    }
    co_await engine::seconds(kSpinDuration + kAdvanceDelay);
    advance();
}

void FortuneWheelUI::advance() {
    // The button and the timed routine can both get here; the later call must not advance a second
    // level.
    if (isHiding()) {
        return;
    }
    handleAdvanceLevelClick();
    hideAndDestroy();
}

void FortuneWheelUI::describe(engine::TypeBuilder<FortuneWheelUI>& type) {
    type.field("wheelCircle", &FortuneWheelUI::wheelCircle)
        .method("advance", &FortuneWheelUI::advance);
}

}  // namespace posegame
