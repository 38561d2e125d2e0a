// The shipped ragdoll levels played through their guide points: the arm of level 6 refused by
// the post and carried over it to the ball, the feet of level 7 dropped onto their crates.

#include "engine/assets/AssetLibrary.h"
#include "gameplay/cutscenes/BlendShapeLevel.h"
#include "gameplay/cutscenes/GuideCutScene.h"
#include "gameplay/guidepoints/CrateFootKGuidePoint.h"
#include "gameplay/guidepoints/RagdollGuidePoint.h"
#include "gameplay/props/Crate.h"
#include "tests/shell/ShellFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace posegame::testing {
namespace {

using engine::Vec3;

class RagdollLevelsTest : public ShellFixture {
protected:
    BlendShapeLevel& load(const std::string& name) {
        auto& assets = world.service<engine::AssetLibrary>();
        engine::SceneObject& instance = assets.instantiate(assets.loadTemplate(name));
        world.frames(40, 0.02f);
        return *instance.getComponent<BlendShapeLevel>();
    }
    GuideCutScene& step(BlendShapeLevel& level) {
        return dynamic_cast<GuideCutScene&>(*level.currentCutScene);
    }
    /// Drags `point`'s handle by `by` in steps of at most 2 cm, a physics step each.
    void drag(GuidePoint& point, Vec3 by) {
        int steps = static_cast<int>(glm::length(by) / 0.02f) + 1;
        for (int i = 0; i < steps; ++i) {
            Vec3 at = point.controlPoint->position() + by / static_cast<float>(steps);
            point.handleTouchMoved(at, by / static_cast<float>(steps));
            world.frame(0.02f);
        }
        world.frames(10, 0.02f);
    }
};

TEST_F(RagdollLevelsTest, TheArmIsRefusedByThePostAndReachesTheBallOverIt) {
    BlendShapeLevel& level = load("levels/level-006");
    ASSERT_EQ(level.guidePoints.size(), 1u);
    auto& hand = dynamic_cast<RagdollGuidePoint&>(*level.guidePoints[0]);
    ASSERT_TRUE(hand.isInitialized());
    GuideCutScene& reach = step(level);
    EXPECT_GT(reach.progressProvider->getProgress(), 0.9f);

    hand.handleTouchToggled(hand.controlPoint->position(), true, hand.controlPoint->position());
    Vec3 start = hand.controlPoint->position();
    drag(hand, {0.3f, 0, 0});  // straight at the post
    EXPECT_NEAR(hand.controlPoint->position().x, start.x, 1e-3f);
    drag(hand, {0, 0.35f, 0});   // up past its top
    drag(hand, {0.38f, 0, 0});   // over it
    drag(hand, {0, -0.03f, 0});  // down onto the ball
    EXPECT_LT(reach.progressProvider->getProgress(), reach.progressToFinish);
    world.frames(80, 0.02f);  // held there: the periodic check, the provider's delay, again
    EXPECT_TRUE(reach.levelCompletionTriggered);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

TEST_F(RagdollLevelsTest, EachFootDroppedOverItsCrateStepsOnIt) {
    BlendShapeLevel& level = load("levels/level-007");
    auto* right = level.sceneObject().getComponentsInChildren<CrateFootKGuidePoint>().front();
    auto crates = level.sceneObject().getComponentsInChildren<Crate>();
    ASSERT_EQ(crates.size(), 2u);
    GuideCutScene& first = step(level);

    right->handleTouchToggled(right->controlPoint->position(), true,
                              right->controlPoint->position());
    Vec3 aboveCrate = crates[0]->transform().position() + Vec3(0, 0.25f, 0);
    drag(*right, aboveCrate - right->controlPoint->position());
    right->handleTouchToggled(right->controlPoint->position(), false,
                              right->controlPoint->position());
    world.frames(80, 0.02f);
    EXPECT_TRUE(crates[0]->hasBeenSteppedOn);
    EXPECT_FALSE(crates[1]->hasBeenSteppedOn);
    EXPECT_EQ(crates[0]->transform().childCount(), 2);  // its mesh and the dust
    EXPECT_TRUE(first.levelCompletionTriggered);
}

}  // namespace
}  // namespace posegame::testing
