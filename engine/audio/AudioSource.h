#pragma once
// Plays clips on its object: one main clip (play, pause, stop, loop) and any number of
// overlapping one-shots. Headless, so playing means a position that advances with the
// frame's unscaled time × pitch until the clip's end (a time scale of 0 does not stop sound;
// AudioSystem::setPaused does). Main thread; advanced by AudioSystem early in each frame
// (the Input phase), from the frame after the play on. Content names the clip ("clip":
// "BGM"); it is looked up in the AudioSystem's library when the source awakes.

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioSource : public Component {
public:
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    /// A different clip stops the main clip (one-shots play on).
    void setClip(std::shared_ptr<const AudioClip> clip);
    /// 0..1, values outside are clamped.
    float volume() const { return volume_; }
    void setVolume(float volume);
    /// Playback speed: 1 normal, 2 twice as fast and done in half the time. Below 0 counts as 0.
    float pitch() const { return pitch_; }
    void setPitch(float pitch);
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    /// A muted source plays on, unheard.
    bool mute() const { return mute_; }
    void setMute(bool mute) { mute_ = mute; }
    /// 0 = flat 2D sound, 1 = fully 3D; clamped to 0..1.
    float spatialBlend() const { return spatialBlend_; }
    void setSpatialBlend(float blend);
    /// Plays the clip whenever the source becomes enabled.
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }

    /// Starts the clip from its beginning (restarting it if it plays). A disabled source or
    /// one without a clip logs a warning and plays nothing.
    void play();
    /// Plays `clip` once beside whatever plays, at volume × `volumeScale`.
    void playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    /// Holds the main clip and the one-shots where they are; unPause resumes them.
    void pause();
    void unPause();
    /// Ends the main clip and the one-shots; the position goes back to 0.
    void stop();
    /// Something plays and the source is not paused (a global pause does not change it).
    bool isPlaying() const;
    /// Seconds into the main clip.
    float playbackTime() const { return time_; }

    static void describe(TypeBuilder<AudioSource>& type);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class AudioSystem;

    struct OneShot {
        std::shared_ptr<const AudioClip> clip;
        float position;
        int startFrame;
    };

    /// Moves the playback on by `seconds` of audio time; sounds started in `frame` wait.
    void advance(float seconds, int frame);
    bool hasSound() const { return playing_ || !oneShots_.empty(); }
    bool canPlay(const AudioClip* clip, const char* operation) const;

    std::shared_ptr<const AudioClip> clip_;
    std::string clipName_;  // the clip's name, kept for content and template copies
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    float spatialBlend_ = 0;
    bool playOnAwake_ = true;

    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    int startFrame_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
