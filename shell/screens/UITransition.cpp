/*
 * Plays a colour fade on one image while a routine handed in by the caller runs on the same
 * object. The fade alone decides how long the object lives; it doesn't wait for the routine.
 */
#include "shell/screens/UITransition.h"

#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace posegame {

void UITransition::awake() {
    image = sceneObject().getComponentInChildren<engine::Image>(true);
}

void UITransition::transition(engine::Routine action) {
    auto& tweens = world().service<engine::TweenManager>();
    engine::Sequence fade = tweens.sequence();
    if (engine::Image* picture = image.get()) {
        picture->setColor(color.withAlpha(0));
        // The peak is the colour's own alpha, so a colour with alpha 0.8 never covers the screen
        // fully.
        fade.append(engine::tweens::fade(tweens, *picture, color.a, transitionInDuration)
                        .setEase(engine::Ease::OutSine));
        fade.append(engine::tweens::fade(tweens, *picture, 0, transitionOutDuration)
                        .setEase(engine::Ease::InSine));
    } else {
        // Without an image an equally long pause, 1 s by default, keeps the routine's time and the
        // final destroy unchanged.
        fade.appendInterval(transitionInDuration + transitionOutDuration);
    }
    engine::Ref<UITransition> self(this);
    fade.appendCallback([self] {
        if (UITransition* transition = self.get()) {
            transition->world().destroy(transition->sceneObject());
        }
    });
    startRoutine(std::move(action));
}

}  // namespace posegame
