/*
 * Plays named sounds, each through an audio source created on first use and kept for later plays.
 * The family methods turn a counter, the level number or a random draw into a name such as "Talk2"
 * and pass it to play(), which looks the sound up and starts a routine that waits out any delay.
 * Muting sets only the listener's volume, while the music switch is a stored preference read at
 * start.
 */
#include "shell/feedback/AudioManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "shell/flags/GamePreferences.h"
#include "shell/level/Level.h"
#include "shell/utils/RandomUtils.h"

#include <memory>

namespace posegame {

namespace {

std::string numbered(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

}  // namespace

void AudioManager::start() {
    // Started even with the switch off, because silence comes from the listener volume and not
    // from withholding the music.
    play("BGM");
    if (!IsMusicActive()) {
        setMuted(true);
    }
}

bool AudioManager::IsMusicActive() const {
    // A preference that was never stored counts as on, and any value other than 1 counts as off.
    return GamePreferences::of(world()).getInt(kMusicActiveKey, 1) == 1;
}

// Changes the preference alone; the volume heard now stays as it is until setMuted or toggleMuted
// is called.
void AudioManager::setIsMusicActive(int value) {
    engine::Preferences& store = GamePreferences::of(world());
    store.setInt(kMusicActiveKey, value);
    store.save();
}

float AudioManager::now() const {
    return static_cast<float>(time().time());
}

SoundModel* AudioManager::getSound(const std::string& soundName) {
    for (const engine::Ref<SoundModel>& entry : sounds) {
        // Empty references are skipped, and if two sounds share a name the first in the list wins.
        if (SoundModel* sound = entry.get(); sound && sound->soundName == soundName) {
            return sound;
        }
    }
    engine::Log::warning("Sound " + soundName + " does not exist!");
    return nullptr;
}

// Returns without waiting for the delay, so the sound handed back may not have started, and its
// source may still be empty before a first play.
SoundModel* AudioManager::play(const std::string& soundName, float delay) {
    SoundModel* sound = getSound(soundName);
    if (sound) {
        startRoutine(playAfter(engine::Ref<SoundModel>(sound), delay));
    }
    return sound;
}

// Holds a Ref because the sound may be destroyed during the delay, in which case nothing is
// played. A delay of 0 or below skips the wait.
engine::Routine AudioManager::playAfter(engine::Ref<SoundModel> sound, float delay) {
    if (delay > 0) {
        co_await engine::seconds(delay);
    }
    if (SoundModel* found = sound.get()) {
        playNow(*found);
    }
}

void AudioManager::playNow(SoundModel& sound) {
    engine::AudioSource* source = sound.source.get();
    if (!source) {
        auto clip = world().service<engine::AudioSystem>().library().find(sound.clip);
        if (!clip) {
            engine::Log::warning("Sound " + sound.soundName + " names the clip '" + sound.clip +
                                 "', which the sound library does not hold");
            return;
        }
        // Clip, volume, pitch and loop are copied from the sound only here, so changing them in
        // the SoundModel later does not alter a source that already exists.
        auto created = std::make_unique<engine::AudioSource>();
        created->setClip(std::move(clip));
        created->setPlayOnAwake(false);
        created->setVolume(sound.volume);
        created->setPitch(sound.pitch);
        created->setLoop(sound.loop);
        // The raw pointer is taken before the move, which leaves the unique_ptr empty; the scene
        // object owns the source from then on.
        source = created.get();
        sceneObject().addComponent(std::move(created));
        sound.source = source;
    }
    source->play();
}

void AudioManager::playLevelComplete() {
    // Level numbers cycle through variants 1 to 3: level 4 gives 4 % 3 + 1 = 2, "LevelComplete2".
    play(numbered("LevelComplete", loadedLevelIndex % 3 + 1));
}

void AudioManager::playPlacement() {
    ++placementCounter;
    // The counter is raised first, so a fresh game begins with "Place1", and the 14th placement
    // wraps to "Place0".
    std::string soundName = numbered("Place", placementCounter % kPlacementVariants);
    float t = now();
    float delay = 0;
    // Three placements at time 10.0, after a quiet spell, play at 10.0, 10.05 and 10.10, because
    // each moves the timestamp one step on. A timestamp already ahead of now gives a negative
    // difference and also queues. If the step still lies in the past, the delay is negative and
    // the sound plays at once.
    if (t - lastPlacementTimestamp < kPlacementWindow) {
        lastPlacementTimestamp += kPlacementStep;
        delay = lastPlacementTimestamp - t;
    } else {
        lastPlacementTimestamp = t;
    }
    play(soundName, delay);
}

void AudioManager::playMusicalNote() {
    play(numbered("MusicNote", RandomUtils::getRange(1, 5)));
}

void AudioManager::playSwoosh() {
    play(numbered("Swoosh", RandomUtils::getRange(1, 5)));
}

void AudioManager::playPunch() {
    play(numbered("Punch", RandomUtils::getRange(1, 4)));
}

void AudioManager::playTalkingSound() {
    // Cycles in order through "Talk1", "Talk2" and "Talk3".
    play(numbered("Talk", miscCounter % 3 + 1));
    ++miscCounter;
}

void AudioManager::playHappyVoice() {
    float t = now();
    // The initial timestamp of -15 lets a voice play even at game time 0. A call refused here
    // leaves the timestamp alone, so it does not prolong the pause.
    if (voicesMuted || t - lastTimeVoiceSoundPlayed < kVoiceInterval) {
        return;
    }
    lastTimeVoiceSoundPlayed = t;
    play(numbered("Happy", loadedLevelIndex % 4 + 1));
}

void AudioManager::toggleMuted() {
    auto& audio = world().service<engine::AudioSystem>();
    // Swaps 0 and 1, which are the two volumes setMuted uses; a volume in between is mirrored, so
    // 0.25 becomes 0.75.
    audio.setListenerVolume(1 - audio.listenerVolume());
}

void AudioManager::setMuted(bool muted) {
    world().service<engine::AudioSystem>().setListenerVolume(muted ? 0.0f : 1.0f);
}

void AudioManager::describe(engine::TypeBuilder<AudioManager>& type) {
    using A = AudioManager;
    type.field("sounds", &A::sounds);
    type.method("playLevelComplete", &A::playLevelComplete)
        .method("playPlacement", &A::playPlacement)
        .method("playMusicalNote", &A::playMusicalNote)
        .method("playSwoosh", &A::playSwoosh)
        .method("playPunch", &A::playPunch)
        .method("playTalkingSound", &A::playTalkingSound)
        .method("playHappyVoice", &A::playHappyVoice)
        .method("toggleMuted", &A::toggleMuted)
        .method("setMuted", &A::setMuted)
        .method("setVoicedMuted", &A::setVoicedMuted);
}

}  // namespace posegame
