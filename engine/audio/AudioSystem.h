#pragma once
// The audio side of one World: the clip library, the listener's global volume and pause,
// the clock that moves every playing AudioSource on, and a record of every play for tests.
// A World service (world.service<AudioSystem>()); main thread only.

#include "engine/audio/AudioLibrary.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

#include <string>
#include <vector>

namespace engine {

class AudioSource;

/// One play or one-shot, as it was asked.
struct AudioPlay {
    std::string clipName;
    std::string objectName;  ///< the source's object, kept after it is destroyed
    Ref<AudioSource> source;
    double time = 0;        ///< scaled game time of the play, seconds
    float volume = 1;       ///< the source's volume (× the one-shot's scale)
    float heardVolume = 1;  ///< after the source's mute and the listener volume
    bool oneShot = false;
};

class AudioSystem : public WorldService {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem() override;

    AudioLibrary& library() { return library_; }
    const AudioLibrary& library() const { return library_; }

    /// Master volume of everything heard, 0..1 (clamped); 0 silences all sound.
    float listenerVolume() const { return listenerVolume_; }
    void setListenerVolume(float volume);
    /// While paused no source moves on; plays still start (and wait for the pause to end).
    bool isPaused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }

    const std::vector<AudioPlay>& plays() const { return plays_; }
    void clearPlays() { plays_.clear(); }

private:
    friend class AudioSource;

    void recordPlay(AudioSource& source, const AudioClip& clip, float volume, bool oneShot);
    void advanceSources();

    World& world_;
    AudioLibrary library_;
    float listenerVolume_ = 1;
    bool paused_ = false;
    std::vector<AudioPlay> plays_;
    std::vector<Ref<AudioSource>> sounding_;
    int hookId_ = 0;
};

}  // namespace engine
