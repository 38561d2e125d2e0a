#pragma once
// Sets an audio source's volume and spatial blend when its object is enabled. Main thread.

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class SetAudioSourceParameters : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> source;
    /// 0..1.
    float volume = 1;
    /// 0 flat, 1 fully 3D.
    float spatialBlend = 0;

    void onEnable() override {
        if (engine::AudioSource* target = source.get()) {
            target->setVolume(volume);
            target->setSpatialBlend(spatialBlend);
        }
    }

    static void describe(engine::TypeBuilder<SetAudioSourceParameters>& type) {
        type.field("source", &SetAudioSourceParameters::source)
            .field("volume", &SetAudioSourceParameters::volume)
            .field("spatialBlend", &SetAudioSourceParameters::spatialBlend);
    }
};

}  // namespace posegame
