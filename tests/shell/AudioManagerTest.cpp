// The AudioManager's named sounds and families, the music switch, and the play components.

#include "engine/audio/AudioSystem.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInput.h"
#include "shell/feedback/AudioManager.h"
#include "shell/feedback/PlaySoundWhileEnabled.h"
#include "shell/feedback/PlayTalkingSound.h"
#include "shell/feedback/SoundManager.h"
#include "tests/shell/ScreenFixture.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace posegame::testing {
namespace {

using engine::LogLevel;
using ::testing::ElementsAre;

// Checks sound playback by reading the audio system's record of plays, names and start times,
// instead of listening to output. Each test builds the sounds it needs, requests them, and
// advances the world by counted frames, since spacing, waiting times and routines move only with
// world time. At 60 frames a second, 3 frames are 0.05 s.
class AudioManagerTest : public ScreenFixture {
protected:
    static std::vector<std::string> family(const std::string& prefix, int first, int last) {
        std::vector<std::string> names;
        // Both ends are included: family("Place", 0, 13) gives 14 names, Place0 to Place13.
        for (int i = first; i <= last; ++i) {
            names.push_back(prefix + std::to_string(i));
        }
        return names;
    }

    const std::vector<engine::AudioPlay>& plays() {
        return world.service<engine::AudioSystem>().plays();
    }
};

// The first request plays at once. The second comes 3 frames later, just as the 0.05 s gap ends;
// the third comes in the same frame and has to wait for its own gap, until 0.10 s.
TEST_F(AudioManagerTest, RapidPlacementsQueueFiveHundredthsApart) {
    AudioManager& audio = makeAudio(family("Place", 0, 13));
    world.frames(60);
    double first = world.time().time();
    audio.playPlacement();
    world.frames(3);
    audio.playPlacement();
    audio.playPlacement();
    world.frames(10);
    ASSERT_THAT(playedNames(), ElementsAre("Place1", "Place2", "Place3"));
    const double frame = 1.0 / 60;
    EXPECT_NEAR(plays()[0].time - first, 0.0, 1e-6);
    // A queued sound can start only when a frame runs, so its time may be off by up to one frame,
    // while the unqueued first play has to match exactly.
    EXPECT_NEAR(plays()[1].time - first, 0.05, frame + 1e-6);
    EXPECT_NEAR(plays()[2].time - first, 0.10, frame + 1e-6);

    world.frames(30);
    double later = world.time().time();
    audio.playPlacement();
    EXPECT_NEAR(plays().back().time, later, 1e-6) << "a placement after a pause plays at once";
}

// Numbering starts at 1 and wraps: requests 1 to 13 play Place1 to Place13, and request 14 comes
// round to Place0.
TEST_F(AudioManagerTest, TheFourteenthPlacementPlaysNumberZero) {
    AudioManager& audio = makeAudio(family("Place", 0, 13));
    for (int i = 0; i < 14; ++i) {
        // A third of a second between requests is well over the 0.05 s gap, so none of them is
        // still queued when the names are read.
        world.frames(20);
        audio.playPlacement();
    }
    EXPECT_EQ(playedNames().front(), "Place1");
    EXPECT_EQ(playedNames().back(), "Place0");
}

TEST_F(AudioManagerTest, AMissingSoundIsSkippedWithAWarning) {
    AudioManager& audio = makeAudio({"Fail"});
    EXPECT_EQ(audio.play("Nope"), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Sound Nope does not exist!"));
    SoundModel* fail = audio.play("Fail");
    ASSERT_NE(fail, nullptr);
    EXPECT_THAT(playedNames(), ElementsAre("Fail"));
    audio.play("Fail");
    EXPECT_EQ(audio.getComponents<engine::AudioSource>().size(), 1u) << "one channel per sound";
}

TEST_F(AudioManagerTest, MusicSwitchPersistsAndAStoredOffStartsTheGameSilent) {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "posegame-audio-test";
    // A folder left by an earlier run could hold a stored switch, and the check that music is on
    // by default would then depend on it.
    std::filesystem::remove_all(folder);
    world.service<GamePreferences>().open(folder);
    AudioManager& audio = makeAudio({"BGM"});
    EXPECT_TRUE(audio.IsMusicActive());
    audio.setIsMusicActive(0);
    // A second Preferences object reads the folder afresh, so a 0 shows that the switch has
    // reached the disk; an unsaved value would come back as the default 1.
    EXPECT_EQ(engine::Preferences(folder).getInt(AudioManager::kMusicActiveKey, 1), 0);

    world.frame();
    ASSERT_THAT(playedNames(), ElementsAre("BGM"));
    // Silence comes from the listener's volume and not from holding back the music: BGM is played
    // all the same, and toggling only has to raise the volume again.
    EXPECT_EQ(world.service<engine::AudioSystem>().listenerVolume(), 0);
    audio.toggleMuted();
    EXPECT_EQ(world.service<engine::AudioSystem>().listenerVolume(), 1);
    std::filesystem::remove_all(folder);
}

// The second request comes after 10 s and is dropped. The third comes 16 s after the first and
// plays, although only 6 s after the dropped one, so a refused request does not restart the wait.
// Talking has no such wait: four calls in one frame all play, and the fourth returns to Talk1.
TEST_F(AudioManagerTest, HappyVoicesWaitFifteenSecondsAndTalkingCycles) {
    AudioManager& audio =
        makeAudio({"Happy1", "Happy2", "Happy3", "Happy4", "Talk1", "Talk2", "Talk3"});
    audio.playHappyVoice();
    world.frames(600);
    audio.playHappyVoice();
    world.frames(360);
    audio.playHappyVoice();
    EXPECT_THAT(playedNames(), ElementsAre("Happy1", "Happy1"));
    world.service<engine::AudioSystem>().clearPlays();
    for (int i = 0; i < 4; ++i) {
        audio.playTalkingSound();
    }
    EXPECT_THAT(playedNames(), ElementsAre("Talk1", "Talk2", "Talk3", "Talk1"));
}

TEST_F(AudioManagerTest, TalkingComponentPlaysThroughARoutineAFrameLater) {
    makeAudio({"Talk1"});
    world.createObject("Talker").addComponent<PlayTalkingSound>();
    // Adding the component plays nothing by itself; the sound comes from a routine that needs the
    // next frame to run.
    EXPECT_TRUE(plays().empty());
    world.frame();
    EXPECT_THAT(playedNames(), ElementsAre("Talk1"));
}

TEST_F(AudioManagerTest, SoundWhileEnabledPlaysPausesAndResumesItsOneSource) {
    AudioManager& audio = makeAudio({"LatinMusic"});
    engine::SceneObject& object = world.createObject("Hum");
    // The object stays inactive while the component is added, so that soundName is set before the
    // component is first enabled and looks up its sound.
    object.setActive(false);
    auto& hum = object.addComponent<PlaySoundWhileEnabled>();
    hum.soundName = "LatinMusic";
    object.setActive(true);
    ASSERT_TRUE(hum.sound);
    engine::AudioSource& source = *hum.sound->source;
    EXPECT_TRUE(source.isPlaying());
    hum.setEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    hum.setPlaying(true);
    EXPECT_FALSE(hum.isPlaying) << "a disabled component does not start the sound";
    hum.setEnabled(true);
    EXPECT_TRUE(source.isPlaying());
    // Pausing and resuming must go through the same source; a second one here would mean that
    // enabling again had opened another channel.
    EXPECT_EQ(audio.getComponents<engine::AudioSource>().size(), 1u);
    EXPECT_THAT(log.texts(LogLevel::Info),
                ::testing::IsSupersetOf({"setPlaying True", "setPlaying False"}));
}

TEST_F(AudioManagerTest, SoundManagerFollowsTheHeldPointerWithItsSpeedSounds) {
    // With no clips listed, the component reports an error as soon as it is added to the active
    // object.
    world.createObject("Empty").addComponent<SoundManager>();
    EXPECT_TRUE(
        log.contains(LogLevel::Error, "没有找到对应的音效，请检查AudioClipList内是否有音效"));

    engine::SceneObject& object = world.createObject("Sounds");
    object.setActive(false);
    auto& sounds = object.addComponent<SoundManager>();
    sounds.audioClipList = {"speedUp", "constantSpeed", "speedDown", "BGM"};
    object.setActive(true);
    sounds.PlayBgmSound("BGM", true);
    sounds.PlayBgmSound("BGM", true);
    EXPECT_THAT(playedNames(), ElementsAre("BGM")) << "the playing music is not restarted";

    sounds.isCanPlay = true;
    engine::InputScript hold;
    // The finger goes down in frame 1 and up in frame 120. After 100 frames it is still held, and
    // speedUp has given way to constantSpeed; 25 more frames pass the release, which brings
    // speedDown.
    hold.add(1, engine::InputEvent::touch(engine::InputEventKind::TouchDown, 0, {500, 500}));
    hold.add(120, engine::InputEvent::touch(engine::InputEventKind::TouchUp, 0, {500, 500}));
    world.service<engine::ScriptedInput>().play(std::move(hold));
    world.frames(100);
    EXPECT_THAT(playedNames(), ElementsAre("BGM", "speedUp", "constantSpeed"));
    world.frames(25);
    EXPECT_EQ(playedNames().back(), "speedDown");
    EXPECT_FALSE(sounds.isPlayingSpeed);
    EXPECT_TRUE(sounds.effectSource->loop());
}

}  // namespace
}  // namespace posegame::testing
