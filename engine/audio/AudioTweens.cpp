/*
 * Builds a generic tween whose getter, setter and target share one Ref, so no bare reference to
 * the source is kept.
 */
#include "engine/audio/AudioTweens.h"

#include "engine/core/Ref.h"

namespace engine::tweens {

Tween volume(TweenManager& tweens, AudioSource& source, float end, float duration) {
    Ref<AudioSource> ref(source);
    return tweens
        .to([ref] { return ref->volume(); }, [ref](float v) { ref->setVolume(v); }, end, duration)
        .setTarget(ref);
}

}  // namespace engine::tweens
