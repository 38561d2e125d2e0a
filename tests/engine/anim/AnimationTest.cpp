/*
 * Plays clips by name through the Animation component and reads the result off the character's
 * bones. Clips are parsed from inline JSON, added to the player, started with play and advanced
 * either by world frames of 1/60 s or by calling update directly. The per-clip state holds speed,
 * time and wrap mode, which the tests change between plays.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/AnimationLoader.h"
#include "engine/assets/ContentError.h"
#include "tests/engine/anim/AnimTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::bone;
using testing::createCharacter;
using testing::expectNear;

/// "Lift" moves the hips up 1 m in 1 s; "Turn" turns the spine 90° in 1 s.
std::shared_ptr<const AnimationClip> clip(const char* json) {
    // The name given here is the file that a ContentError about the clip reports, as
    // MissingClipsAndBones expects.
    return AnimationLoader::parseClip(json, "legacy.json");
}

// The members depend on each other in declaration order: the character is created in the world and
// the player is added to the character. Reordering them would use one before it exists.
class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        player.addClip(clip(R"({ "name": "Lift", "bones": [ { "path": "Hips",
            "position": [[0, 0, 0, 0], [1, 0, 1, 0]] } ] })"));
        player.addClip(clip(R"({ "name": "Turn", "loop": true, "bones": [ { "path": "Hips/Spine",
            "eulerAngles": [[0, 0, 0, 0], [1, 0, 90, 0]] } ] })"));
    }

    // Lift rises 1 m per second from 0, so this height is also the clip's time in seconds.
    float hipsHeight() { return bone(girl, "Hips").localPosition().y; }

    testing::TestWorld world;
    SceneObject& girl = createCharacter(world);
    Animation& player = girl.addComponent<Animation>();
};

TEST_F(AnimationTest, PlaysANamedClipAtItsSpeed) {
    EXPECT_FALSE(player.isPlaying());
    player.state("Lift")->speed = 2;
    ASSERT_TRUE(player.play("Lift"));
    world.frames(15);  // 0.25 s at double speed
    EXPECT_TRUE(player.isPlaying("Lift"));
    EXPECT_FALSE(player.isPlaying("Turn"));
    EXPECT_NEAR(hipsHeight(), 0.5f, 1e-4f);

    // Once (the clip does not loop): stops on its last pose and rewinds.
    world.frames(30);
    EXPECT_FALSE(player.isPlaying());
    // Only the time goes back to 0; the bones keep the final pose.
    EXPECT_NEAR(hipsHeight(), 1.0f, 1e-5f);
    EXPECT_EQ(player.state("Lift")->time, 0.0f);
}

TEST_F(AnimationTest, WrapModes) {
    player.play("Turn");  // loops by its clip
    world.frames(75);     // 1.25 s
    // 1.25 s wraps to 0.25 s, a quarter of the 90° turn.
    expectNear(bone(girl, "Hips/Spine").localRotation(), math::angleAxis(22.5f, math::kUp));

    // The state's wrap mode overrides what the clip says: Lift doesn't loop by itself, and Turn
    // below does.
    player.state("Lift")->wrapMode = WrapMode::PingPong;
    player.play("Lift");
    EXPECT_FALSE(player.isPlaying("Turn"));
    world.frames(75);  // 1.25 s: on the way back
    // 0.25 s past the end, counted back from the top: 1 - 0.25.
    EXPECT_NEAR(hipsHeight(), 0.75f, 1e-4f);
    EXPECT_TRUE(player.isPlaying());

    player.state("Turn")->wrapMode = WrapMode::Once;
    player.play("Turn");
    world.frames(90);
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(AnimationTest, PlayCarriesOnStopRewinds) {
    player.play("Lift");
    world.frames(30);
    player.play("Lift");  // already playing: not restarted
    world.frames(6);
    // 36 frames in all make 0.6 s; a restart at the second play would show 0.1.
    EXPECT_NEAR(hipsHeight(), 0.6f, 1e-4f);
    player.stop();
    EXPECT_FALSE(player.isPlaying());
    world.frames(6);
    EXPECT_NEAR(hipsHeight(), 0.6f, 1e-4f);  // the pose stays
    player.play("Lift");
    world.frames(6);
    EXPECT_NEAR(hipsHeight(), 0.1f, 1e-4f);
}

TEST_F(AnimationTest, DisabledPlayersAreSteppedByHandOnly) {
    player.play("Lift");
    player.setEnabled(false);
    world.frames(30);
    EXPECT_EQ(hipsHeight(), 0.0f);
    player.update(0.25f);
    EXPECT_NEAR(hipsHeight(), 0.25f, 1e-5f);
}

TEST_F(AnimationTest, MissingClipsAndBones) {
    LogCapture log;
    EXPECT_FALSE(player.play("Jump"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Animation on 'Girl': no clip 'Jump'"));

    auto tail = clip(R"({ "name": "Wag", "bones": [ { "path": "Hips/Tail",
        "eulerAngles": [[0, 0, 0, 0], [1, 0, 45, 0]] } ] })");
    try {
        player.addClip(tail);
        FAIL() << "accepted";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), "legacy.json");
        EXPECT_EQ(error.path(), "/bones/0/path");
        EXPECT_EQ(error.reason(), "bone 'Hips/Tail' not found below 'Girl'");
    }
    // The refused clip leaves no trace: no count, no state, and the clips added before still play.
    EXPECT_EQ(player.clipCount(), 2);
    EXPECT_EQ(player.state("Wag"), nullptr);
    player.play("Lift");
    world.frames(30);
    EXPECT_NEAR(hipsHeight(), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace engine
