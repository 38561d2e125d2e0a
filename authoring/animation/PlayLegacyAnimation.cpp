#include "authoring/animation/PlayLegacyAnimation.h"

namespace posegame {

void PlayLegacyAnimation::onEnable() {
    engine::Animation* player = animation.get();
    if (!player) {
        return;
    }
    if (engine::AnimationState* state = player->state(clipName)) {
        state->speed = speed;
    }
    player->play(clipName);  // warns about a missing clip
}

}  // namespace posegame
