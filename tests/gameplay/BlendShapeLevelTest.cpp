/*
 * Checks how a level runs its chain of cut scenes and what follows from it: guide points collected
 * anew, HUD hints and buttons updated, IK weights held back, and touches settled between
 * overlapping points. Tests build the level between beginLevel and adoptLevel, linking steps
 * through next, and then drive it by direct calls or by running frames. References taken while
 * building are still used after adoption, so adoptLevel has to keep the same objects. Delays and
 * touches take effect only as frames run, which makes the frame counts part of what is checked.
 */
#include "engine/ik/HumanoidSkeleton.h"
#include "engine/ik/IkBody.h"
#include "engine/ui/Button.h"
#include "gameplay/cutscenes/AdvanceCutScene.h"
#include "gameplay/cutscenes/AssignNextCutScene.h"
#include "gameplay/guidepoints/GuidePoint.h"
#include "gameplay/guidepoints/TouchPlane.h"
#include "gameplay/hints/GuidePointSprite.h"
#include "gameplay/hud/BlendShapeGameplayUI.h"
#include "shell/flags/FeatureFlags.h"
#include "shell/utils/TransformUtils.h"
#include "tests/gameplay/LevelFixture.h"

#include <gmock/gmock.h>

namespace posegame::testing {
namespace {

using engine::LogLevel;

class BlendShapeLevelTest : public LevelFixture {};

// The second call comes from a step that is no longer current. It must do nothing; following the
// chain again from the level's current step would land on Third.
TEST_F(BlendShapeLevelTest, AdvancingTwiceInOneFrameActivatesTheNextStepOnce) {
    beginLevel();
    auto& first = addStep<CutScene>("First", true);
    auto& second = addStep<CutScene>("Second", false);
    auto& third = addStep<CutScene>("Third", false);
    first.next = &second;
    second.next = &third;
    BlendShapeLevel& level = adoptLevel();
    // Adoption makes the active step the current one and gives it its link back to the level.
    EXPECT_EQ(level.currentCutScene, &first);
    EXPECT_EQ(first.level, &level);

    first.advanceCutScene();
    first.advanceCutScene();
    EXPECT_FALSE(first.sceneObject().activeSelf());
    EXPECT_TRUE(second.sceneObject().activeSelf());
    EXPECT_FALSE(third.sceneObject().activeSelf());
    EXPECT_EQ(level.currentCutScene, &second);
}

TEST_F(BlendShapeLevelTest, AStepWithoutNextLogsAnErrorAndTheChainStaysThere) {
    beginLevel();
    auto& only = addStep<CutScene>("Only", true);
    BlendShapeLevel& level = adoptLevel();

    only.advanceCutScene();
    // The step must stay active as well as current; switching it off without a successor would
    // leave the level with no running step.
    EXPECT_TRUE(only.sceneObject().activeSelf());
    EXPECT_EQ(level.currentCutScene, &only);
    EXPECT_TRUE(log.contains(
        LogLevel::Error, "CutScene 'Only' has no next step to advance to: the chain stays here"));
}

TEST_F(BlendShapeLevelTest, EnablingAStepRefreshesTheGuidePointsAndTheHudHints) {
    beginLevel();
    auto& first = addStep<CutScene>("First", true);
    auto& second = addStep<CutScene>("Second", false);
    first.next = &second;
    auto& shown = addObject("Shown", &second.sceneObject()).addComponent<GuidePoint>();
    auto& hidden = addObject("Hidden", &second.sceneObject()).addComponent<GuidePoint>();
    hidden.hideGuidePointSprite = true;
    BlendShapeLevel& level = adoptLevel();
    // Both points exist already, but they sit under the inactive Second, and only points in active
    // steps are collected.
    EXPECT_TRUE(level.guidePoints.empty());

    // Without a HUD the step still becomes current and the points are collected.
    first.advanceCutScene();
    EXPECT_EQ(level.currentCutScene, &second);
    // The list includes the point that hides its sprite; that flag matters only when the HUD makes
    // circles, which is why one circle is expected further down.
    EXPECT_EQ(level.guidePoints.size(), 2u);

    engine::SceneObject& hud = world.createObject("HUD");
    engine::SceneObject& circle = world.createObject("Circle", &hud.transform());
    circle.setActive(false);
    hud.addComponent<BlendShapeGameplayUI>().thinGuidePointImage =
        &circle.addComponent<GuidePointSprite>();
    // The HUD was created after the step became current, so the level has to look it up at this
    // call.
    level.updateGuidePoints();
    std::vector<GuidePointSprite*> circles;
    TransformUtils::findAll<GuidePointSprite>(&hud.transform(), circles, 1, false);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0]->guidePoint, &shown);
}

TEST_F(BlendShapeLevelTest, AFinishingLevelCountsAsFinishedAndTheHudHidesItsSkipButton) {
    auto& hud = world.createObject("HUD").addComponent<BlendShapeGameplayUI>();
    engine::SceneObject& skip = world.createObject("Skip", &hud.transform());
    hud.skipButton = &skip.addComponent<engine::Button>();
    hud.continueTip = &world.createObject("Tip", &hud.transform());
    beginLevel();
    addStep<CutScene>("First", true);
    BlendShapeLevel& level = adoptLevel();
    EXPECT_FALSE(level.isFinished());

    // Starting the transition is already enough for isFinished, before finishLevelWithSuccess is
    // called, and it hides both the button and the tip.
    level.setTransitioningToFinish(true);
    EXPECT_TRUE(level.isFinished());
    EXPECT_FALSE(skip.activeSelf());
    EXPECT_FALSE(hud.continueTip->activeSelf());

    // A finished level offers no button any more.
    skip.setActive(true);
    level.finishLevelWithSuccess();
    EXPECT_FALSE(skip.activeSelf());
    hud.showContinueButton(nullptr, ContinueButtonType::Skip);
    EXPECT_FALSE(skip.activeSelf());
}

TEST_F(BlendShapeLevelTest, IkWeightsReadZeroForTheFirstTwoFrames) {
    BlendShapeLevel& level = beginLevel();
    (void)level;
    std::unique_ptr<engine::SceneObject> body = engine::SceneObject::create("Body");
    auto& ik = body->addComponent<engine::IkBody>();
    ik.positionWeight = 0.7f;
    // Ownership of the body passes to the level here. The object itself does not move in memory,
    // so the ik reference stays valid.
    levelRoot().addChild(std::move(body));
    adoptLevel();

    // The weight is zeroed during adoption, before any frame has run, and the authored 0.7 is back
    // once the second frame is done.
    EXPECT_FLOAT_EQ(ik.positionWeight, 0);
    world.frame();
    EXPECT_FLOAT_EQ(ik.positionWeight, 0);
    world.frame();
    EXPECT_FLOAT_EQ(ik.positionWeight, 0.7f);
}

TEST_F(BlendShapeLevelTest, AssignNextCutSceneReroutesOnlyWithTheFeatureOrWhenNotRequired) {
    struct Case {
        bool flag;
        bool required;
        bool rerouted;
    };
    // The reroute happens if the flag is on or the step does not require it. It is refused only in
    // the first case, where the feature is required and switched off.
    for (Case c : {Case{false, true, false}, Case{true, true, true}, Case{false, false, true}}) {
        SCOPED_TRACE(::testing::Message() << "flag " << c.flag << " required " << c.required);
        FeatureFlags& flags = world.createObject("Flags").addComponent<FeatureFlags>();
        flags.dynamicCutSceneSkip = c.flag;
        beginLevel();
        auto& first = addStep<CutScene>("First", true);
        auto& planned = addStep<CutScene>("Planned", false);
        auto& shortcut = addStep<CutScene>("Shortcut", false);
        first.next = &planned;
        auto& assign = addObject("Assign", &first.sceneObject()).addComponent<AssignNextCutScene>();
        assign.previous = &first;
        assign.next = &shortcut;
        assign.requireDynamicCutSceneSkipFeature = c.required;
        assign.delay = 0.5f;
        BlendShapeLevel& level = adoptLevel();

        // The half-second delay runs out between the 20th and the 40th frame, so the two checks
        // lie on either side of it.
        world.frames(20);
        EXPECT_EQ(first.next, &planned);  // still waiting its delay
        world.frames(20);
        EXPECT_EQ(first.next, c.rerouted ? &shortcut : &planned);
        // Each round builds its own level and flags. Both are destroyed at once so that the next
        // round cannot pick up the old flag value or the old level.
        world.destroyImmediate(level.sceneObject());
        world.destroyImmediate(flags.sceneObject());
    }
}

TEST_F(BlendShapeLevelTest, AdvanceCutSceneAdvancesAtStartOrAfterItsDelay) {
    beginLevel();
    auto& first = addStep<CutScene>("First", true);
    auto& second = addStep<CutScene>("Second", false);
    auto& third = addStep<CutScene>("Third", false);
    first.next = &second;
    second.next = &third;
    auto& atOnce = addObject("At Once", &first.sceneObject()).addComponent<AdvanceCutScene>();
    atOnce.cutScene = &first;
    // This object sits under Second, which is inactive until the first advance, so its delay of
    // one second starts counting only then. It is still waiting 55 frames later and has fired
    // after 10 more.
    auto& later = addObject("Later", &second.sceneObject()).addComponent<AdvanceCutScene>();
    later.cutScene = &second;
    later.delay = 1;
    adoptLevel();

    world.frame();
    EXPECT_TRUE(second.sceneObject().activeSelf());
    world.frames(55);
    EXPECT_TRUE(second.sceneObject().activeSelf());
    world.frames(10);
    EXPECT_TRUE(third.sceneObject().activeSelf());
    EXPECT_FALSE(second.sceneObject().activeSelf());
}

/// Two plain guide points on a touch plane facing the camera; a touch down lands on both.
class OverlappingTouchTest : public LevelFixture {
protected:
    // Takes the world position of the control point, which is what the distance to the finger is
    // measured from. Needs build to have run, since the point is placed under plane_.
    GuidePoint& addPoint(const std::string& name, engine::Vec3 at) {
        engine::SceneObject& object = addObject(name, plane_);
        engine::SceneObject& handle = object.addChild(engine::SceneObject::create("Control"));
        handle.transform().setPosition(at);
        auto& point = object.addComponent<GuidePoint>();
        point.controlPoint = &handle.transform();
        return point;
    }
    // Returns the level before adoption, so that a test can still change its settings and add
    // points; the test calls adoptLevel itself.
    BlendShapeLevel& build() {
        BlendShapeLevel& level = beginLevel();
        plane_ = &addObject("Plane");
        plane_->addComponent<TouchPlane>();
        return level;
    }
    // Projects the world origin through the camera to get the finger's screen position. This only
    // starts the script; the touch arrives with the next frame the test runs.
    void touchDownAtOrigin() {
        engine::InputScript script;
        script.add(1,
                   engine::InputEvent::touch(engine::InputEventKind::TouchDown, 0,
                                             engine::Vec2(camera->worldToScreenPoint({0, 0, 0}))));
        world.service<engine::ScriptedInput>().play(script);
    }

    engine::SceneObject* plane_ = nullptr;
};

TEST_F(OverlappingTouchTest, OnlyThePointNearestTheFingerKeepsTheTouch) {
    build();
    // The distances to the finger at the origin are 0.3, 0.2 and 0.2, so Near and Tied Later tie
    // and the order in which they were added decides.
    GuidePoint& far = addPoint("Far", {0.3f, 0, 0});
    GuidePoint& near = addPoint("Near", {0, 0.2f, 0});
    GuidePoint& tiedLater = addPoint("Tied Later", {-0.2f, 0, 0});
    adoptLevel();
    // These frames let the new points get ready before the touch comes.
    world.frames(3);

    touchDownAtOrigin();
    world.frame();  // the touch lands: every point takes it
    EXPECT_TRUE(far.isTouchDown);
    EXPECT_TRUE(near.isTouchDown);
    world.frame();  // after the next physics step only the nearest keeps it
    EXPECT_FALSE(far.isTouchDown);
    EXPECT_TRUE(near.isTouchDown);
    EXPECT_FALSE(tiedLater.isTouchDown);  // equally near: the earlier point wins
}

TEST_F(OverlappingTouchTest, WithoutCancellingEveryTouchedPointKeepsTheTouch) {
    BlendShapeLevel& level = build();
    // Set before adoption, with the rest of the level's setup. The points are 0.3 and 0.2 from the
    // finger, so with cancelling on, Far would lose its touch within the two frames run below.
    level.cancelOverlappingGuide = false;
    GuidePoint& far = addPoint("Far", {0.3f, 0, 0});
    GuidePoint& near = addPoint("Near", {0.2f, 0, 0});
    adoptLevel();
    world.frames(3);

    touchDownAtOrigin();
    world.frames(2);
    EXPECT_TRUE(far.isTouchDown);
    EXPECT_TRUE(near.isTouchDown);
}

}  // namespace
}  // namespace posegame::testing
