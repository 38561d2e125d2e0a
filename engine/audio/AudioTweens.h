#pragma once
// Tween shortcuts for audio: a source's volume, a generic tween whose target is the source
// (destroying it or its object kills the tween). Main thread only; the tween starts in the
// next pass of its update type, from the volume at that moment.

#include "engine/audio/AudioSource.h"
#include "engine/tween/TweenManager.h"

namespace engine::tweens {

/// The source's volume, 0..1 (AudioSource keeps it in that range).
Tween volume(TweenManager& tweens, AudioSource& source, float end, float duration);

}  // namespace engine::tweens
