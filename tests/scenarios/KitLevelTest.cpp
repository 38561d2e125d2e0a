// The shipped level scripted with the level-authoring kit, played through the real input path:
// a tap drops the ball, its landing bounces it and raises the sign, and the wave that solves
// the level grows the star on the way.

#include "engine/assets/AssetLibrary.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "gameplay/cutscenes/BlendShapeLevel.h"
#include "gameplay/cutscenes/GuideCutScene.h"
#include "gameplay/guidepoints/IKGuidePoint.h"
#include "gameplay/progress/IKProgressProvider.h"
#include "shell/screens/UIComplete.h"
#include "tests/gameplay/LevelFixture.h"

namespace posegame::testing {
namespace {

// Loads the shipped game scene instead of building a small one, so the level, camera and input are
// those that players get.
class KitLevelTest : public ShellFixture {
protected:
    KitLevelTest() {
        // Written before the scene loads, because this preference decides which level the game
        // opens; the test confirms the choice by the level's title.
        prefs().setInt("LevelIndex", 13);
        prefs().setInt("prAppFirstLaunch", 0);
        world.service<engine::AssetLibrary>().loadScene("Game");
        game = GameManager::Instance.get();
        game->gameCompleteUiPrefab = &makeTemplate<UIComplete>("Complete");
    }
    // The conversion drops the depth, leaving the position at which a finger would touch.
    engine::Vec2 screenOf(engine::Vec3 point) {
        return engine::Vec2(engine::Camera::main(world)->worldToScreenPoint(point));
    }
    // Looks below the loaded level's Kit object. The result of find is used unchecked, so the name
    // has to exist.
    engine::SceneObject& kitObject(const std::string& name) {
        return game->getLoadedLevel()->transform().find("Kit/" + name)->sceneObject();
    }

    GameManager* game = nullptr;
};

TEST_F(KitLevelTest, ATapDropsTheBallItsLandingRaisesTheSignAndTheWaveSolvesTheLevel) {
    world.frames(2);
    auto* level = dynamic_cast<BlendShapeLevel*>(game->getLoadedLevel());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->title, "Wave at the ball");
    game->getUi()->handleStartLevel();
    world.frames(8);
    auto* ball = kitObject("Ball").getComponent<engine::Rigidbody>();
    engine::SceneObject& sign = kitObject("Sign");
    // Half the point of the tap is that nothing falls before it: the ball must still be held after
    // these frames.
    world.frames(30);
    EXPECT_TRUE(ball->isKinematic()) << "no touch yet";

    engine::InputScript tap;
    tap.tap(1, {50, 50}, 1);
    world.service<engine::ScriptedInput>().play(tap);
    world.frames(3);
    EXPECT_FALSE(ball->isKinematic());
    int frames = 0;
    // The landing comes out of the physics, so the test waits for its effect. The limit of 300
    // frames turns a ball that never lands into a failure instead of a hang.
    while (!sign.activeSelf() && frames++ < 300) {
        world.frame();
    }
    EXPECT_TRUE(sign.activeSelf()) << "landed, bounced, and half a second later the sign";
    // The ball lost its kinematic state and must still be moving when the sign appears; one that
    // came to rest on landing did not bounce.
    EXPECT_NE(ball->velocity(), engine::Vec3(0));

    auto* step = dynamic_cast<GuideCutScene*>(level->currentCutScene.get());
    ASSERT_NE(step, nullptr);
    auto& hand = *level->guidePoints[0];
    auto& goal = dynamic_cast<IKProgressProvider&>(*step->progressProvider);
    engine::Vec3 target =
        goal.findOrientationProgress(engine::EffectorType::RightHand)->getTargetPosition();
    engine::InputScript wave;
    // Both ends are worked out from the level itself, from the hand's control point to the goal's
    // target, so the drag still fits if the camera or the pose moves.
    wave.drag(0, screenOf(hand.controlPoint->position()), screenOf(target), 1, 20);
    world.service<engine::ScriptedInput>().play(wave);
    world.frames(24);
    EXPECT_FLOAT_EQ(kitObject("Star").transform().localScale().x, 0.22f)
        << "past half way the star grew";
    frames = 0;
    while (!dynamic_cast<UIComplete*>(game->getUi()) && frames++ < 300) {
        world.frame();
    }
    EXPECT_TRUE(level->finished);
    // The whole run, scene loading included in the checks of the fixture's log, must pass without
    // a warning.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace posegame::testing
