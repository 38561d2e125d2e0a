/*
 * Playback state of one source: a main clip with a position, and a list of one-shots with their
 * own positions. Starting either one marks the start frame and reports to AudioSystem, which then
 * calls advance() frame by frame for as long as the source has sound. Pause and pitch act on the
 * main clip and the one-shots alike, while looping concerns the main clip alone.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float finiteOr(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

}  // namespace

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again leaves its playback untouched.
    if (clip != clip_) {
        playing_ = false;
        time_ = 0;
    }
    clip_ = std::move(clip);
    clipName_ = clip_ ? clip_->name() : std::string();
}

// The clip is registered by name, not by pointer, so a copy made through these fields finds its
// clip in awake(). The playback position is not registered, so such a copy starts silent.
void AudioSource::describe(TypeBuilder<AudioSource>& type) {
    type.field("clip", &AudioSource::clipName_)
        .field("volume", &AudioSource::volume_)
        .field("pitch", &AudioSource::pitch_)
        .field("loop", &AudioSource::loop_)
        .field("mute", &AudioSource::mute_)
        .field("spatialBlend", &AudioSource::spatialBlend_)
        .field("playOnAwake", &AudioSource::playOnAwake_);
    type.method("play", &AudioSource::play)
        .method("pause", &AudioSource::pause)
        .method("unPause", &AudioSource::unPause)
        .method("stop", &AudioSource::stop);
}

void AudioSource::awake() {
    // Values written by content or a template copy come in unchecked.
    setVolume(volume_);
    // Passing a field through its own setter cleans it: a pitch of -2 becomes 0, NaN becomes 1.
    setPitch(pitch_);
    setSpatialBlend(spatialBlend_);
    // A clip already set from code under this name is kept, even if the library does not know it.
    if (clipName_.empty() || (clip_ && clip_->name() == clipName_)) {
        return;
    }
    clip_ = world().service<AudioSystem>().library().find(clipName_);
    if (!clip_) {
        Log::warning("AudioSource on '" + name() + "': the sound library has no clip named '" +
                     clipName_ + "'");
    }
}

void AudioSource::setVolume(float volume) {
    volume_ = math::clamp01(finiteOr(volume, 0));
}

void AudioSource::setPitch(float pitch) {
    pitch_ = std::max(finiteOr(pitch, 1), 0.0f);
}

void AudioSource::setSpatialBlend(float blend) {
    spatialBlend_ = math::clamp01(finiteOr(blend, 0));
}

bool AudioSource::canPlay(const AudioClip* clip, const char* operation) const {
    if (!isActiveAndEnabled()) {
        Log::warning(std::string("AudioSource.") + operation + ": the source on '" + name() +
                     "' is disabled and cannot play");
        return false;
    }
    if (!clip) {
        Log::warning(std::string("AudioSource.") + operation + ": the source on '" + name() +
                     "' has no clip to play");
        return false;
    }
    return true;
}

void AudioSource::play() {
    if (!canPlay(clip_.get(), "play")) {
        return;
    }
    // Also lifts a pause, which releases one-shots that were held with the main clip.
    playing_ = true;
    paused_ = false;
    time_ = 0;
    startFrame_ = world().time().frameCount();
    world().service<AudioSystem>().recordPlay(*this, *clip_, volume_, false);
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!canPlay(clip.get(), "playOneShot")) {
        return;
    }
    // The scale has no upper limit, so volume 0.5 with scale 3 is recorded as 1.5. A negative or
    // non-finite scale gives 0.
    float volume = volume_ * std::max(finiteOr(volumeScale, 0), 0.0f);
    oneShots_.push_back({clip, 0, world().time().frameCount()});
    world().service<AudioSystem>().recordPlay(*this, *clip, volume, true);
}

void AudioSource::pause() {
    // Pausing a silent source does nothing; otherwise the flag would stay set and hold back a
    // later one-shot.
    if (hasSound()) {
        paused_ = true;
    }
}

void AudioSource::unPause() {
    paused_ = false;
}

void AudioSource::stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    return hasSound() && !paused_;
}

void AudioSource::onEnable() {
    if (playOnAwake_ && clip_) {
        play();
    }
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::advance(float seconds, int frame) {
    if (paused_) {
        return;
    }
    float step = seconds * pitch_;
    // A sound started in frame 10 first moves in frame 11, so it does not skip time that passed
    // before it began.
    if (playing_ && startFrame_ != frame) {
        time_ += step;
        float length = clip_ ? clip_->length() : 0;
        if (time_ >= length) {
            if (loop_) {
                // Keeps the overshoot: at 2.25 s in a 2 s clip the loop goes on from 0.25. A zero
                // length is caught first, since fmod by 0 gives NaN.
                time_ = length > 0 ? std::fmod(time_, length) : 0;
            } else {
                playing_ = false;
                time_ = 0;
            }
        }
    }
    for (OneShot& shot : oneShots_) {
        if (shot.startFrame != frame) {
            shot.position += step;
        }
    }
    // The frame check keeps even a zero-length one-shot until a later frame.
    std::erase_if(oneShots_, [frame](const OneShot& shot) {
        return shot.startFrame != frame && shot.position >= shot.clip->length();
    });
}

}  // namespace engine
