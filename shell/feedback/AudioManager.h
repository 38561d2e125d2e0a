#pragma once
// The game's sound player: the single instance of the game scene (Instance is set when its
// object is created). Plays the scene's named sounds, picks the numbered variants of the
// sound families, and keeps the music switch in the preferences. Muting works through the
// listener's global volume. Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "shell/feedback/SoundModel.h"

#include <string>
#include <string_view>
#include <vector>

namespace posegame {

class AudioManager : public engine::Behaviour {
public:
    static inline engine::Ref<AudioManager> Instance;
    static constexpr std::string_view kMusicActiveKey = "AudioManager_IsMusicActive";
    /// The loaded level's number in its list, set by the controller when it loads a level;
    /// picks the level-complete and happy-voice variants.
    int loadedLevelIndex = 0;
    /// Placement sounds "Place0".."Place13".
    static constexpr int kPlacementVariants = 14;
    /// Seconds: placements closer than the window queue up, one step apart.
    static constexpr float kPlacementWindow = 0.25f;
    static constexpr float kPlacementStep = 0.05f;
    /// Game seconds between two happy voices.
    static constexpr float kVoiceInterval = 15;

    std::vector<engine::Ref<SoundModel>> sounds;
    int placementCounter = 0;
    /// Game time (seconds) of the last placement sound, or of the last one queued.
    float lastPlacementTimestamp = 0;
    int miscCounter = 0;
    bool voicesMuted = false;
    float lastTimeVoiceSoundPlayed = -15;

    void awake() override { Instance = this; }
    /// Plays "BGM"; silences all sound while the music switch is off.
    void start() override;

    /// The music switch: preference "AudioManager_IsMusicActive" is 1 (the default).
    bool IsMusicActive() const;
    /// Stores `value` (1 on, 0 off) under the music switch's key and saves the preferences.
    void setIsMusicActive(int value);

    /// Plays the sound named `soundName` after `delay` seconds of game time (at once when 0)
    /// and returns it; a missing name logs "Sound <name> does not exist!" and gives nullptr.
    SoundModel* play(const std::string& soundName, float delay = 0);
    /// The sound of that name, with the same warning when there is none.
    SoundModel* getSound(const std::string& soundName);

    /// One of the three level-complete sounds, chosen by the loaded level's number.
    void playLevelComplete();
    /// The next placement note; rapid placements queue 0.05 s apart.
    void playPlacement();
    void playMusicalNote();
    void playSwoosh();
    void playPunch();
    void playTalkingSound();
    /// A happy voice at most every 15 s, unless voices are muted.
    void playHappyVoice();

    /// Listener volume 1 - listener volume.
    void toggleMuted();
    /// Listener volume 0 when `muted`, else 1.
    void setMuted(bool muted);
    void setVoicedMuted(bool muted) { voicesMuted = muted; }

    static void describe(engine::TypeBuilder<AudioManager>& type);

private:
    engine::Routine playAfter(engine::Ref<SoundModel> sound, float delay);
    void playNow(SoundModel& sound);
    float now() const;
};

}  // namespace posegame
