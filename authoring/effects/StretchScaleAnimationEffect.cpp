#include "authoring/effects/StretchScaleAnimationEffect.h"

#include "authoring/effects/EffectTweens.h"

namespace posegame {

void StretchScaleAnimationEffect::start() {
    loop_ = EffectTweens::scaleLoop(transform(), stretchedScale, 1, 1, engine::Ease::InOutSine);
}

}  // namespace posegame
