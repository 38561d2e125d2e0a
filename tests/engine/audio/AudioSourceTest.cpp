/*
 * Plays clips on one source inside a test world, steps the world by fixed frames and checks what
 * the source and the audio system report. Playback is judged by isPlaying and playbackTime, while
 * the list from audio.plays() tells what was started and how loud it was heard. The fixture is
 * built anew for each test, so the play list starts empty. Most tests set a clip on the ready-made
 * source and then play it; the last two instead build the component through the type registry and
 * let adopt wake it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    // Must stay the first member: the references below are initialised from it in declaration
    // order.
    testing::TestWorld world;
    AudioSystem& audio = world.service<AudioSystem>();
    SceneObject& speaker = world.createObject("Speaker");
    AudioSource& source = speaker.addComponent<AudioSource>();
    std::shared_ptr<const AudioClip> oneSecond = std::make_shared<AudioClip>("Beep", 1.0f);

    // Frames of 0.1 s: exact enough that a 1 s clip ends in the 10th frame after the play.
    void frames(int count) { world.frames(count, 0.1f); }
};

TEST_F(AudioSourceTest, PlayEndsAfterTheClipLengthDividedByPitch) {
    struct Case {
        float pitch;
        int framesToEnd;  // at 0.1 s per frame
    };
    // The position advances by frame time times pitch, so at pitch 2 four frames reach 0.8 of the
    // clip and the fifth reaches its end. The same source serves all three cases, since an ended
    // play returns to position 0.
    for (Case c : {Case{1.0f, 10}, Case{2.0f, 5}, Case{0.5f, 20}}) {
        SCOPED_TRACE(c.pitch);
        source.setClip(oneSecond);
        source.setPitch(c.pitch);
        source.play();
        frames(c.framesToEnd - 1);
        EXPECT_TRUE(source.isPlaying());
        EXPECT_NEAR(source.playbackTime(), 0.1f * c.pitch * (c.framesToEnd - 1), 1e-4f);
        // Two frames, not one: the sum of many 0.1 steps may fall just short of the end, and the
        // extra frame takes up that rounding.
        frames(2);
        EXPECT_FALSE(source.isPlaying());
        EXPECT_EQ(source.playbackTime(), 0.0f);
    }
}

TEST_F(AudioSourceTest, LoopingClipKeepsPlayingAndWraps) {
    source.setClip(oneSecond);
    source.setLoop(true);
    source.play();
    // 2.5 s of a 1 s clip is two full rounds and 0.5 s of the third.
    frames(25);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.playbackTime(), 0.5f, 1e-3f);
    source.setLoop(false);
    // Clearing the loop flag acts on the play in progress: from 0.5 s, six frames pass the end at
    // 1.0 s and the clip stops there instead of wrapping.
    frames(6);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, GlobalPauseHoldsEverySourceAndPlaysStartWaiting) {
    source.setClip(oneSecond);
    source.play();
    frames(4);
    audio.setPaused(true);
    SceneObject& other = world.createObject("Other");
    auto& late = other.addComponent<AudioSource>();
    late.setClip(oneSecond);
    // Started during the global pause: it counts as playing but stays at position 0 until the
    // pause is lifted.
    late.play();
    // Five seconds, far beyond the clip's length, so any progress during the pause would show. A
    // source held by the global pause still reports that it is playing, unlike one held by its own
    // pause().
    frames(50);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.playbackTime(), 0.4f, 1e-4f);
    EXPECT_EQ(late.playbackTime(), 0.0f);
    audio.setPaused(false);
    // The first source goes on from 0.4 s to 0.9 s here and passes 1.0 s in the next two frames.
    // The late one began from 0 at the same moment, so it is only at about 0.7 s by then.
    frames(5);
    EXPECT_TRUE(source.isPlaying());
    frames(2);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(late.isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseResumes) {
    source.setClip(oneSecond);
    source.play();
    frames(3);
    source.pause();
    EXPECT_FALSE(source.isPlaying());
    // Three clip lengths go by while paused; the position must still be 0.3 s afterwards.
    frames(30);
    source.unPause();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.playbackTime(), 0.3f, 1e-4f);
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.playbackTime(), 0.0f);
}

TEST_F(AudioSourceTest, TimeScaleZeroDoesNotStopSound) {
    source.setClip(oneSecond);
    source.play();
    world.time().setTimeScale(0);
    // 1.1 s of frame time ends the 1 s clip although scaled time stands still, so playback runs on
    // unscaled time.
    frames(11);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndKeepTheSourcePlaying) {
    auto longClip = std::make_shared<AudioClip>("Long", 2.0f);
    source.setClip(oneSecond);
    source.play();
    source.playOneShot(longClip, 0.5f);
    // At 1.5 s the main clip ended 0.5 s ago, but the 2 s one-shot still sounds. isPlaying covers
    // both, while playbackTime follows the main clip alone.
    frames(15);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.playbackTime(), 0.0f);  // the main clip ended
    // 2.1 s in total, just past the end of the one-shot.
    frames(6);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, EveryPlayIsRecordedWithWhatWasHeard) {
    // Lets the clock run first, so the recorded time is compared with a clock that has moved. No
    // frame may run between the plays and that check.
    world.frames(3);
    audio.setListenerVolume(0.5f);
    source.setClip(oneSecond);
    source.setVolume(0.8f);
    source.play();
    source.play();  // a restart is a play too
    source.playOneShot(std::make_shared<AudioClip>("Pop", 0.2f), 0.5f);
    source.setMute(true);
    source.play();

    const auto& plays = audio.plays();
    ASSERT_EQ(plays.size(), 4u);
    EXPECT_EQ(plays[0].clipName, "Beep");
    EXPECT_EQ(plays[0].objectName, "Speaker");
    EXPECT_EQ(plays[0].source.get(), &source);
    EXPECT_DOUBLE_EQ(plays[0].time, world.time().time());
    EXPECT_FLOAT_EQ(plays[0].volume, 0.8f);
    // The source's volume times the listener's: 0.8 * 0.5 = 0.4. The volume field leaves the
    // listener out.
    EXPECT_FLOAT_EQ(plays[0].heardVolume, 0.4f);
    EXPECT_FALSE(plays[1].oneShot);
    EXPECT_EQ(plays[2].clipName, "Pop");
    EXPECT_TRUE(plays[2].oneShot);
    // A one-shot's own scale multiplies the source's volume: 0.8 * 0.5 = 0.4, here without the
    // listener's share.
    EXPECT_FLOAT_EQ(plays[2].volume, 0.4f);
    // Muting brings the heard volume to 0 but does not refuse the play, so there is still a fourth
    // record.
    EXPECT_FLOAT_EQ(plays[3].heardVolume, 0.0f);
}

TEST_F(AudioSourceTest, ListenerVolumeIsClampedAndZeroSilencesEverything) {
    audio.setListenerVolume(1.7f);
    EXPECT_EQ(audio.listenerVolume(), 1.0f);
    audio.setListenerVolume(-1.0f);
    EXPECT_EQ(audio.listenerVolume(), 0.0f);
    source.setClip(oneSecond);
    source.play();
    // A play at listener volume 0 is recorded and runs as usual; only what is heard is zero.
    EXPECT_EQ(audio.plays().back().heardVolume, 0.0f);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, RefusedPlaysWarnAndRecordNothing) {
    // Must exist before the first refused play, or that warning would be missed in the count.
    LogCapture log;
    source.play();  // no clip
    source.setClip(oneSecond);
    source.setEnabled(false);
    source.play();
    source.playOneShot(oneSecond);
    EXPECT_TRUE(audio.plays().empty());
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "AudioSource.play: the source on 'Speaker' has no clip to play"));
    EXPECT_TRUE(
        log.contains(LogLevel::Warning,
                     "AudioSource.play: the source on 'Speaker' is disabled and cannot play"));
    // Two refused plays and one refused one-shot; the one-shot's warning is checked by this count
    // only.
    EXPECT_EQ(log.count(LogLevel::Warning), 3);
}

TEST_F(AudioSourceTest, DeactivatingStopsAndDestroyingWhilePlayingIsSafe) {
    source.setClip(oneSecond);
    source.play();
    speaker.setActive(false);
    EXPECT_FALSE(source.isPlaying());
    speaker.setActive(true);
    EXPECT_TRUE(source.isPlaying());  // play on awake, like any enabling
    world.destroy(speaker);
    // Destruction waits for the end of a frame, so frames have to run before the record is looked
    // at.
    frames(3);
    // The record outlives its source: the reference in it turns null, while the object's name is
    // still readable.
    EXPECT_EQ(audio.plays().back().source, nullptr);
    EXPECT_EQ(audio.plays().back().objectName, "Speaker");
}

TEST_F(AudioSourceTest, ContentNamesTheClipAndPlayOnAwakeStartsIt) {
    auto& types = world.service<TypeRegistry>();
    registerAudioTypes(types);
    // The clip has to be in the library before adopt, because the component holds just its name
    // and that name is looked up as the component wakes.
    audio.library().add(oneSecond);
    const TypeInfo* type = types.find("AudioSource");
    ASSERT_NE(type, nullptr);

    // The object is built outside the world, so nothing wakes until adopt and the fields can be
    // filled in first.
    auto loaded = SceneObject::create("Loaded");
    std::unique_ptr<Component> component = type->create();
    *static_cast<std::string*>(type->findField("clip")->address(*component)) = "Beep";
    *static_cast<float*>(type->findField("volume")->address(*component)) = 3.0f;  // unchecked
    // Taken before the move below hands the component over; the pointer stays usable because only
    // ownership moves.
    auto* created = static_cast<AudioSource*>(component.get());
    loaded->addComponent(std::move(component));
    world.adopt(std::move(loaded));

    EXPECT_EQ(created->clip(), oneSecond);
    // The field was written directly, past the setter; the 3.0 has been brought into range by the
    // time adopt returns.
    EXPECT_EQ(created->volume(), 1.0f);
    EXPECT_TRUE(created->isPlaying());
    ASSERT_EQ(audio.plays().size(), 1u);
    EXPECT_EQ(audio.plays()[0].objectName, "Loaded");
}

TEST_F(AudioSourceTest, UnknownClipNameFromContentWarns) {
    auto& types = world.service<TypeRegistry>();
    registerAudioTypes(types);
    const TypeInfo* type = types.find("AudioSource");
    auto loaded = SceneObject::create("Loaded");
    std::unique_ptr<Component> component = type->create();
    *static_cast<std::string*>(type->findField("clip")->address(*component)) = "Nope";
    loaded->addComponent(std::move(component));
    // Opened just before adopt, the call in which the missing name is reported.
    LogCapture log;
    world.adopt(std::move(loaded));
    EXPECT_TRUE(log.contains(
        LogLevel::Warning, "AudioSource on 'Loaded': the sound library has no clip named 'Nope'"));
    // With no clip found, play on awake has nothing to start and leaves no record.
    EXPECT_TRUE(audio.plays().empty());
}

}  // namespace
}  // namespace engine
