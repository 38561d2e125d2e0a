/*
 * Fades a source's volume through the tween service, checks the value halfway and at the end, and
 * then removes the source in the middle of a fade.
 */
#include "engine/audio/AudioTweens.h"

#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class AudioTweensTest : public ::testing::Test {
protected:
    testing::TestWorld world;
    TweenManager& tweens = world.service<TweenManager>();
    AudioSource& source = world.createObject("Speaker").addComponent<AudioSource>();
};

TEST_F(AudioTweensTest, VolumeFadesToItsEndAndStaysInRange) {
    source.setVolume(1);
    tweens::volume(tweens, source, 0.25f, 0.5f).setEase(Ease::Linear);
    // Half of the 0.5 s fade at 60 frames a second: 1 + (0.25 - 1) * 0.5 = 0.625. The 16 frames
    // that follow are one more than the rest needs, which absorbs rounding.
    world.frames(15);
    EXPECT_NEAR(source.volume(), 0.625f, 1e-4f);
    world.frames(16);
    EXPECT_FLOAT_EQ(source.volume(), 0.25f);

    tweens::volume(tweens, source, 2, 0.5f);  // the source keeps its volume within 0..1
    world.frames(31);
    EXPECT_FLOAT_EQ(source.volume(), 1);
}

TEST_F(AudioTweensTest, DestroyingTheSourceEndsTheTweenQuietly) {
    LogCapture log;
    Tween fade = tweens::volume(tweens, source, 0, 1);
    world.frames(5);
    world.destroy(source.sceneObject());
    // The fade still has most of its second to run, so it is inactive only because its target is
    // gone.
    world.frames(2);
    EXPECT_FALSE(fade.isActive());
    EXPECT_EQ(log.count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace engine
