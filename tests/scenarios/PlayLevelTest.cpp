// A whole starter level played through the real input path: the game scene and the level
// templates from content/, a finger dragged across the screen, the completion step and the
// game controller taking over, the VIP screen, and the next level loading.

#include "engine/assets/AssetLibrary.h"
#include "engine/image/RenderRequests.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "gameplay/cutscenes/BlendShapeLevel.h"
#include "gameplay/cutscenes/GuideCutScene.h"
#include "gameplay/guidepoints/IKGuidePoint.h"
#include "gameplay/hints/GuidePointSprite.h"
#include "gameplay/progress/IKProgressProvider.h"
#include "meta/rewards/VIPRewardUI.h"
#include "shell/screens/UIComplete.h"
#include "shell/screens/UIGameplay.h"
#include "tests/gameplay/LevelFixture.h"

#include <gmock/gmock.h>

namespace posegame::testing {
namespace {

class PlayLevelTest : public ShellFixture {
protected:
    PlayLevelTest() {
        world.service<engine::AssetLibrary>().loadScene("Game");
        game = GameManager::Instance.get();
        game->gameCompleteUiPrefab = &makeTemplate<UIComplete>("Complete");
        sink = &game->sceneObject().addComponent<RecordingSink>();
    }

    /// Frames until `done` holds (at most `limit`), or -1.
    template <class Condition>
    int framesUntil(Condition done, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            world.frame();
            if (done()) {
                return frame;
            }
        }
        return -1;
    }
    engine::Vec2 screenOf(engine::Vec3 point) {
        return engine::Vec2(engine::Camera::main(world)->worldToScreenPoint(point));
    }
    bool completeScreenShown() const { return dynamic_cast<UIComplete*>(game->getUi()); }

    GameManager* game = nullptr;
    RecordingSink* sink = nullptr;
};

TEST_F(PlayLevelTest, DraggingTheHandToItsGoalCompletesTheLevelAndTheNextOneLoads) {
    world.frames(2);
    auto* level = dynamic_cast<BlendShapeLevel*>(game->getLoadedLevel());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->title, "Wave hello");
    game->getUi()->handleStartLevel();  // what the start screen's button does
    ASSERT_NE(dynamic_cast<UIGameplay*>(game->getUi()), nullptr);
    world.frames(8);  // the hand point is ready and knows its goal

    auto* step = dynamic_cast<GuideCutScene*>(level->currentCutScene.get());
    ASSERT_NE(step, nullptr);
    ASSERT_EQ(level->guidePoints.size(), 1u);
    auto& hand = dynamic_cast<IKGuidePoint&>(*level->guidePoints[0]);
    auto& goal = dynamic_cast<IKProgressProvider&>(*step->progressProvider);
    engine::Vec3 target =
        goal.findOrientationProgress(engine::EffectorType::RightHand)->getTargetPosition();
    EXPECT_FLOAT_EQ(goal.getProgress(), 1);

    engine::InputScript script;
    script.drag(0, screenOf(hand.controlPoint->position()), screenOf(target), 1, 20);
    world.service<engine::ScriptedInput>().play(script);
    world.frames(21);  // the finger has moved; it lifts in the next frame
    EXPECT_LT(goal.getProgress(), step->progressToFinish);
    EXPECT_TRUE(step->isActiveAndEnabled());

    world.frames(2);  // tested at the end of the lifting frame, advanced at the end of the next
    EXPECT_TRUE(step->levelCompletionTriggered);
    // The hint circle solved the hand as the finger lifted, so the step has nothing left to
    // solve and moves on at once; then the completion step's 1.5 s delay.
    EXPECT_TRUE(hand.autocompleted);
    int frames = framesUntil([this] { return completeScreenShown(); }, 200);
    EXPECT_NEAR(frames, 90, 3);
    EXPECT_TRUE(level->finished);
    EXPECT_EQ(game->getLoadedLevel(), level);  // the level stays behind the screen

    engine::Ref<BlendShapeLevel> won(level);
    game->getUi()->handleAdvanceLevelClick();
    world.frames(2);
    // The shipped VIP track's first reward is due from level 2 on: its screen comes first,
    // and no thanks goes on with the next level.
    auto* vip = dynamic_cast<VIPRewardUI*>(game->getUi());
    ASSERT_NE(vip, nullptr);
    world.frames(125);
    vip->handleNoThanksClick();
    world.frames(2);
    ASSERT_NE(game->getLoadedLevel(), nullptr);
    EXPECT_FALSE(won);  // unloaded (the next one may take its place in memory)
    EXPECT_EQ(dynamic_cast<BlendShapeLevel*>(game->getLoadedLevel())->title, "Lean to the side");
    EXPECT_EQ(game->levelIndex, 2);
    EXPECT_EQ(prefs().getInt("LevelIndex", -1), 2);
    EXPECT_THAT(sink->events(), ::testing::ElementsAre("started", "complete", "started"));
}

TEST_F(PlayLevelTest, APictureOfTheLevelShowsTheHintCircleOverItsGuidePoint) {
    world.frames(2);
    game->getUi()->handleStartLevel();
    world.frames(60);  // the gameplay screen has faded in
    auto* level = dynamic_cast<BlendShapeLevel*>(game->getLoadedLevel());
    ASSERT_NE(level, nullptr);
    GuidePointSprite* circle = world.findObjectOfType<GuidePointSprite>();
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->guidePoint.get(), level->guidePoints[0].get());

    // The circle is what differs between a picture with its image and one without, and it
    // lies around the guide point's place on the screen.
    const engine::Camera& camera = *engine::Camera::main(world);
    const engine::Screen& screen = world.screen();
    engine::Texture2D with = engine::renderToImage(world, camera, screen.width(), screen.height());
    circle->image->setEnabled(false);
    engine::Texture2D without =
        engine::renderToImage(world, camera, screen.width(), screen.height());
    engine::Vec2 centre = screenOf(level->guidePoints[0]->controlPoint->position());
    int near = 0, far = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.getPixel(x, y) != without.getPixel(x, y)) {
                bool inside = glm::distance(engine::Vec2(x, y), centre) < 70;
                ++(inside ? near : far);
            }
        }
    }
    EXPECT_GT(near, 500);
    EXPECT_EQ(far, 0);
}

TEST_F(PlayLevelTest, EveryStarterLevelLoadsCleanlyWithGoalsStillToReach) {
    auto& assets = world.service<engine::AssetLibrary>();
    for (int number = 1; number <= 5; ++number) {
        std::string name = "levels/level-00" + std::to_string(number);
        SCOPED_TRACE(name);
        log.clear();
        engine::SceneObject& instance = assets.instantiate(assets.loadTemplate(name));
        world.frames(8);
        auto* level = instance.getComponent<BlendShapeLevel>();
        ASSERT_NE(level, nullptr);
        EXPECT_FALSE(level->guidePoints.empty());
        auto* step = dynamic_cast<GuideCutScene*>(level->currentCutScene.get());
        ASSERT_NE(step, nullptr);
        auto* goal = dynamic_cast<IKProgressProvider*>(step->progressProvider.get());
        ASSERT_NE(goal, nullptr);
        EXPECT_EQ(goal->orientationProgreses.size(), goal->types.size());
        EXPECT_GT(goal->getProgress(), 0.3f);  // well above the step's 0.2
        EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
        world.destroyImmediate(instance);
    }
}

}  // namespace
}  // namespace posegame::testing
