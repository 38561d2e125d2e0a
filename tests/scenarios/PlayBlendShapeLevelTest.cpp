// The blend-shape levels of content/ played through the real input path: each starts from its
// saved face with its goal still to reach, and dragging every point onto its target solves the
// step and completes the level.

#include "engine/assets/AssetLibrary.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "gameplay/blendshapes/BlendShapeSavedState.h"
#include "gameplay/cutscenes/BlendShapeCutScene.h"
#include "gameplay/cutscenes/BlendShapeLevel.h"
#include "gameplay/guidepoints/BlendShapeGuidePoint.h"
#include "gameplay/progress/BlendShapeProgressProvider.h"
#include "shell/screens/UIComplete.h"
#include "shell/utils/TransformUtils.h"
#include "tests/gameplay/LevelFixture.h"

namespace posegame::testing {
namespace {

// Plays one shipped blend-shape level per parameter value. The fixture chooses the level through
// the stored preferences before the game scene loads, then keeps the game manager that the scene
// brings. The test starts the level, compares the meshes with the saved states, turns guide points
// into a script of screen drags and lets frames run until the step, the level and the complete
// screen follow. Progress here counts down: near 1 is unsolved, and below progressToFinish is
// solved.
class PlayBlendShapeLevelTest : public ShellFixture, public ::testing::WithParamInterface<int> {
protected:
    PlayBlendShapeLevelTest() {
        prefs().setInt("LevelIndex", GetParam());
        prefs().setInt("prAppFirstLaunch", 0);
        world.service<engine::AssetLibrary>().loadScene("Game");
        game = GameManager::Instance.get();
        game->gameCompleteUiPrefab = &makeTemplate<UIComplete>("Complete");
    }
    engine::Vec2 screenOf(engine::Vec3 point) {
        return engine::Vec2(engine::Camera::main(world)->worldToScreenPoint(point));
    }
    /// Every saved weight of the level is on its mesh.
    void expectSavedFace(const BlendShapeLevel& level) {
        std::vector<BlendShapeSavedState*> states;
        TransformUtils::findAll<BlendShapeSavedState>(&level.transform(), states, 10, false);
        // Without this guard a level holding no saved states would pass, since the loops below
        // would compare nothing.
        ASSERT_FALSE(states.empty());
        for (const BlendShapeSavedState* state : states) {
            for (size_t i = 0; i < state->names.size(); ++i) {
                int index = state->renderer->blendShapeIndex(state->names[i]);
                EXPECT_NEAR(state->renderer->getBlendShapeWeight(index), state->values[i], 0.5f)
                    << state->names[i];
            }
        }
    }

    GameManager* game = nullptr;
};

TEST_P(PlayBlendShapeLevelTest, StartsFromItsSavedFaceAndDraggingEachPointOntoItsTargetSolvesIt) {
    world.frames(2);
    auto* level = dynamic_cast<BlendShapeLevel*>(game->getLoadedLevel());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
    game->getUi()->handleStartLevel();
    world.frames(8);
    auto* step = dynamic_cast<BlendShapeCutScene*>(level->currentCutScene.get());
    ASSERT_NE(step, nullptr);
    ASSERT_NE(dynamic_cast<BlendShapeProgressProvider*>(step->progressProvider.get()), nullptr);
    EXPECT_GT(step->progressProvider->getProgress(), 0.9f);
    expectSavedFace(*level);

    engine::InputScript script;
    double at = 1;
    for (const auto& entry : level->guidePoints) {
        auto& point = dynamic_cast<BlendShapeGuidePoint&>(*entry);
        // The target is stored in the guide point's own space, so it goes to world space first and
        // then to the screen. Both ends of every drag are worked out before the script plays, from
        // the untouched face.
        engine::Vec3 target = point.transform().transformPoint(point.targetLocalPosition);
        script.drag(0, screenOf(point.controlPoint->position()), screenOf(target), at, 20);
        // Drags must not overlap, as they share finger 0. Each takes 20 frames and the next starts
        // 30 after the last: three points would start at 1, 31 and 61, and the wait below would be
        // 91 frames.
        at += 30;
    }
    world.service<engine::ScriptedInput>().play(script);
    world.frames(static_cast<int>(at));
    EXPECT_LT(step->progressProvider->getProgress(), step->progressToFinish);
    // Completion is noticed some frames after the progress passes the limit, so this waits up to
    // 120 frames and stops early once the flag is set.
    for (int frame = 0; frame < 120 && !step->levelCompletionTriggered; ++frame) {
        world.frame();
    }
    EXPECT_TRUE(step->levelCompletionTriggered);
    world.frames(200);
    EXPECT_TRUE(level->finished);
    EXPECT_NE(dynamic_cast<UIComplete*>(game->getUi()), nullptr);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(BlendShapeLevels, PlayBlendShapeLevelTest, ::testing::Values(8, 9, 10));

}  // namespace
}  // namespace posegame::testing
