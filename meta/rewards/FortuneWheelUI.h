#pragma once
// The fortune wheel of the older reward design: when it starts the wheel spins once, then the
// screen advances to the next level and hides; its advance button does the same at once.
// Created from its template like any screen; the game's flow opens it nowhere today.
// Main thread.

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "shell/screens/UIManager.h"

namespace engine {
class RectTransform;
}

namespace posegame {

class FortuneWheelUI : public UIManager {
public:
    /// Seconds before the spin, of the spin, and after it before the screen advances.
    static constexpr float kSpinDelay = 0.25f;
    static constexpr float kSpinDuration = 2.0f;
    static constexpr float kAdvanceDelay = 0.25f;
    /// Degrees the wheel turns about its own z axis.
    static constexpr float kSpinDegrees = 1000.0f;

    engine::Ref<engine::RectTransform> wheelCircle;

    /// The screen base's advance, then the screen hides and destroys itself; once only.
    void advance();

    static void describe(engine::TypeBuilder<FortuneWheelUI>& type);

protected:
    engine::Routine startScreen() override;

private:
    engine::Routine spinThenAdvance();
};

}  // namespace posegame
