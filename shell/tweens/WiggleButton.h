#pragma once
// An endless attention pulse on a button: its scale swells to wiggleScale times its own and
// back, with a little randomness in the timing, while the component is enabled. Screens stop
// it through UIUtils.disableButtons. Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Sequence.h"

namespace posegame {

class WiggleButton : public engine::Behaviour {
public:
    float wiggleScale = 1.15f;
    /// The object's local x scale when it was created.
    float originalScale = 1;
    /// The running pulse.
    engine::Sequence tween;

    void awake() override;
    void onEnable() override { wiggleButton(); }
    void onDisable() override { killExistingTween(); }
    /// Restarts the pulse from the original scale.
    void wiggleButton();
    void killExistingTween();

    static void describe(engine::TypeBuilder<WiggleButton>& type) {
        type.field("wiggleScale", &WiggleButton::wiggleScale);
        type.method("wiggleButton", &WiggleButton::wiggleButton)
            .method("killExistingTween", &WiggleButton::killExistingTween);
    }
};

}  // namespace posegame
