#pragma once
// A self-contained sound player for scenes that place it (the game's own code uses the
// AudioManager): music, effects and trigger sources over a list of clips by name, and a
// speed-up, constant and slow-down engine sound that follows the held pointer while playing
// is allowed. The single instance (Instance set when created); it survives scene changes when
// it is a scene root. Main thread only.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace posegame {

class SoundManager : public engine::Behaviour {
public:
    static inline engine::Ref<SoundManager> Instance;

    engine::Ref<engine::AudioSource> musicSource;
    engine::Ref<engine::AudioSource> effectSource;
    engine::Ref<engine::AudioSource> triggerSource;
    /// The clips' names in the sound library.
    std::vector<std::string> audioClipList;
    /// The speed sound runs (speed-up, then the constant loop).
    bool isPlayingSpeed = false;
    /// A props sound plays; effect sounds are refused meanwhile.
    bool isPlayingProps = false;
    /// Sounds may play; while false the effect and trigger sources are stopped each frame.
    bool isCanPlay = false;

    /// Sets Instance, creates the missing sources and indexes the clips by name.
    void awake() override;
    void update() override;

    /// On the effect source; refused while a props sound plays.
    void PlayAudioSound(const std::string& clipName, bool isLoop);
    void PlayTriggerSound(const std::string& clipName, bool isLoop);
    /// On the trigger source, without restarting the same clip while it plays.
    void PlayTriggerSound(const std::string& clipName);
    /// On the music source, without restarting the clip already playing.
    void PlayBgmSound(const std::string& clipName, bool isLoop);
    /// The listed clip of that name, or nullptr.
    std::shared_ptr<const engine::AudioClip> GetClip(const std::string& clipName) const;
    /// All three sources at volume 1 (`on`) or 0.
    void SetSouceVolume(bool on);
    /// Stops all three sources.
    void StopSourceSound();

    static void describe(engine::TypeBuilder<SoundManager>& type);

private:
    engine::AudioSource& ensureSource(engine::Ref<engine::AudioSource>& source);
    static void playOn(engine::AudioSource* source, std::shared_ptr<const engine::AudioClip> clip,
                       bool loop);
    bool pointerHeld() const;
    engine::Routine speedUp();

    std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> clips_;
    engine::RoutineHandle speedRoutine_;
};

}  // namespace posegame
