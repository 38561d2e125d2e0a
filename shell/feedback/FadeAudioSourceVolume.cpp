/*
 * Each enable hands the fade to the world's TweenManager, and nothing happens while no audio
 * source is set.
 */
#include "shell/feedback/FadeAudioSourceVolume.h"

#include "engine/audio/AudioTweens.h"
#include "engine/core/World.h"

namespace posegame {

void FadeAudioSourceVolume::onEnable() {
    if (engine::AudioSource* source = audioSource.get()) {
        engine::tweens::volume(world().service<engine::TweenManager>(), *source, targetVolume,
                               duration);
    }
}

}  // namespace posegame
