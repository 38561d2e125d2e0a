#pragma once
// Fades an audio source's volume to targetVolume over `duration` seconds when its object is
// enabled. Main thread only.

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class FadeAudioSourceVolume : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> audioSource;
    /// 0..1.
    float targetVolume = 0;
    /// Seconds.
    float duration = 0.5f;

    void onEnable() override;

    static void describe(engine::TypeBuilder<FadeAudioSourceVolume>& type) {
        type.field("audioSource", &FadeAudioSourceVolume::audioSource)
            .field("targetVolume", &FadeAudioSourceVolume::targetVolume)
            .field("duration", &FadeAudioSourceVolume::duration);
    }
};

}  // namespace posegame
