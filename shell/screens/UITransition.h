#pragma once
// The full-screen colour fade behind every level load, restart and advance: GameManager
// creates it from its template and hands it the routine to run behind the fade; it destroys
// itself when the fade ends. Main thread only.

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "shell/screens/UIManager.h"

namespace engine {
class Image;
}

namespace posegame {

class UITransition : public UIManager {
public:
    /// The fading image: the first image below the transition, found when it is created.
    engine::Ref<engine::Image> image;
    float transitionInDuration = 0.5f;
    float transitionOutDuration = 0.5f;
    engine::Color color = engine::Color::white();

    void awake() override;
    /// Fades to `color` over the in-duration (OutSine) and back to clear over the
    /// out-duration (InSine), then destroys the transition; starts `action` on the
    /// transition's object at once, so the routine ends with the object at the latest.
    void transition(engine::Routine action);

    static void describe(engine::TypeBuilder<UITransition>& type) {
        type.field("transitionInDuration", &UITransition::transitionInDuration)
            .field("transitionOutDuration", &UITransition::transitionOutDuration)
            .field("color", &UITransition::color);
    }

protected:
    /// A transition does not fade in as a screen does.
    engine::Routine startScreen() override { co_return; }
};

}  // namespace posegame
