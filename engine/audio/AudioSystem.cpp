#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioSystem::AudioSystem(World& world) : world_(world) {
    // Early in the frame, so update code sees where each sound is in this frame.
    hookId_ = world.addPhaseHook(FramePhase::Input, [this] { advanceSources(); });
}

AudioSystem::~AudioSystem() {
    world_.removePhaseHook(hookId_);
}

void AudioSystem::setListenerVolume(float volume) {
    listenerVolume_ = std::isfinite(volume) ? math::clamp01(volume) : 0.0f;
}

void AudioSystem::recordPlay(AudioSource& source, const AudioClip& clip, float volume,
                             bool oneShot) {
    AudioPlay play;
    play.clipName = clip.name();
    play.objectName = source.name();
    play.source = Ref<AudioSource>(source);
    play.time = world_.time().time();
    play.volume = volume;
    play.heardVolume = source.mute() ? 0.0f : volume * listenerVolume_;
    play.oneShot = oneShot;
    plays_.push_back(std::move(play));
    if (std::find(sounding_.begin(), sounding_.end(), &source) == sounding_.end()) {
        sounding_.emplace_back(source);
    }
}

void AudioSystem::advanceSources() {
    if (paused_) {
        return;
    }
    float seconds = world_.time().unscaledDeltaTime();
    int frame = world_.time().frameCount();
    // A destroyed source leaves an empty Ref; it is dropped below with the finished ones.
    for (auto& ref : sounding_) {
        if (AudioSource* source = ref.get()) {
            source->advance(seconds, frame);
        }
    }
    std::erase_if(sounding_, [](const Ref<AudioSource>& ref) {
        AudioSource* source = ref.get();
        return !source || !source->hasSound();
    });
}

}  // namespace engine
