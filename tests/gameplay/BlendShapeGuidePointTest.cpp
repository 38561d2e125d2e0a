// The blend-shape guide point: its target and start distance, progress, bounds and snapping,
// which touches it takes, showing the shapes only while touched, and autocompletion.
#include "gameplay/guidepoints/BlendShapeGuidePoint.h"

#include "shell/flags/FeatureFlags.h"
#include "tests/gameplay/BlendShapeFixture.h"

namespace posegame::testing {
namespace {

class BlendShapeGuidePointTest : public BlendShapeFixture {
protected:
    /// The mouth point with a smile line (target local x 0.3) and a cheek line turned up
    /// (target local y 0.2); both start at 0.
    void buildMouth() {
        setWeight("Smile_Pos", 60);
        setWeight("Cheek_Pos", 40);
        smile = &addLine(mouth, "Smile");
        cheek = &addLine(mouth, "Cheek", 90);
        world.frame();
    }

    BlendShapeGuidePoint& mouth = addFacePoint("Mouth");
    BlendShapeGuideLine* smile = nullptr;
    BlendShapeGuideLine* cheek = nullptr;
};

TEST_F(BlendShapeGuidePointTest, MeasuresTheLinesTargetsAtTheEndOfTheFirstFrame) {
    buildMouth();
    EXPECT_TRUE(mouth.initialized);
    expectNear(mouth.targetLocalPosition, {0.3f, 0.2f, 0});
    float start = std::sqrt(0.13f);
    EXPECT_NEAR(mouth.originalLocalDistanceFromTarget, start * 0.9f, 1e-5f);
    EXPECT_NEAR(mouth.progressLeniencyDistance, start * 0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(mouth.getProgress(), 1);
    EXPECT_FLOAT_EQ(mouth.getGuidePointSpriteScaleForProgress(0.5f), 0.95f);
}

TEST_F(BlendShapeGuidePointTest, ProgressFallsWithTheDistanceLessTheLeniency) {
    buildMouth();
    float start = std::sqrt(0.13f);
    struct Case {
        engine::Vec3 handle;
        float expected;
    };
    for (Case c : {Case{{0.3f, 0.2f, 0}, 0}, Case{{0.3f, 0.2f + start * 0.05f, 0}, 0},
                   Case{{0.3f, 0.2f - start * 0.55f, 0}, 0.5f}, Case{{-0.5f, -0.5f, 0}, 1}}) {
        SCOPED_TRACE(c.expected);
        placeHandle(mouth, c.handle);
        EXPECT_NEAR(mouth.getProgress(), c.expected, 1e-4f);
    }
    mouth.progressEase = engine::Ease::InQuad;
    placeHandle(mouth, {0.3f, 0.2f - start * 0.55f, 0});
    EXPECT_NEAR(mouth.getProgress(), 0.25f, 1e-4f);
}

TEST_F(BlendShapeGuidePointTest, LinesStartingOnTheirTargetsGetAFixedStartDistance) {
    addLine(mouth, "Smile");  // no authored weight: the target is where the line starts
    world.frame();
    EXPECT_FLOAT_EQ(mouth.originalLocalDistanceFromTarget, 0.5f);  // no flags: no green hints

    world.createObject("Flags").addComponent<FeatureFlags>();  // green-circle hints on
    mouth.computeTargetLocalPosition();
    world.frame();
    EXPECT_FLOAT_EQ(mouth.originalLocalDistanceFromTarget, 0.25f);
}

TEST_F(BlendShapeGuidePointTest, BoundsJoinTheLinesGrownByTheMultiplierAndDragsStayInside) {
    buildMouth();
    world.frames(2);
    // Taken again at each touch down, once the lines know their shapes. Smile: x -0.5..0.5;
    // cheek (positive only, turned up): y -0.075..0.575; grown by 1.5 about the centre.
    touchDown(mouth.controlPoint->position());
    expectNear(mouth.bounds.min(), {-0.75f, -0.2375f, 0});
    expectNear(mouth.bounds.max(), {0.75f, 0.7375f, 0});
    expectNear(mouth.snapToBounds({2, -1, 0}), {0.75f, -0.2375f, 0});
    expectNear(mouth.snapToBounds({0.1f, 0.2f, 0}), {0.1f, 0.2f, 0});

    dragTo({3, 3, 0});
    expectNear(mouth.controlPoint->position(), {0.75f, 0.7375f, 0});
    world.frame();
    EXPECT_FLOAT_EQ(smile->getRatio(), 1);
}

TEST_F(BlendShapeGuidePointTest, TakesOnlyTouchesNearItsControlPoint) {
    buildMouth();
    struct Case {
        float fingerDistance;
        bool taken;
    };
    for (Case c : {Case{0.6f, false}, Case{0.4f, true}}) {
        SCOPED_TRACE(c.fingerDistance);
        touchDown(mouth.controlPoint->position() + engine::Vec3(c.fingerDistance, 0, 0));
        EXPECT_EQ(mouth.isTouchDown, c.taken);
        touchUp();
    }
    mouth.touchDistanceToPointToMove = 0;  // no off value: only a touch right on it
    touchDown(mouth.controlPoint->position() + engine::Vec3(0.01f, 0, 0));
    EXPECT_FALSE(mouth.isTouchDown);
}

TEST_F(BlendShapeGuidePointTest, ShapesCanShowOnlyWhileThePointIsTouched) {
    mouth.onlyShowBlendShapesWhenTouchDown = true;
    buildMouth();
    placeHandle(mouth, {0.3f, 0, 0});
    EXPECT_FLOAT_EQ(smile->getBlendShapeScale(), 0);
    EXPECT_FLOAT_EQ(weight("Smile_Pos"), 0);

    touchDown(mouth.controlPoint->position());
    runSeconds(0.3f);
    EXPECT_FLOAT_EQ(smile->getBlendShapeScale(), 1);
    EXPECT_NEAR(weight("Smile_Pos"), 60, 1e-3f);
    touchUp();
    runSeconds(0.3f);
    EXPECT_FLOAT_EQ(cheek->getBlendShapeScale(), 0);
}

TEST_F(BlendShapeGuidePointTest, AutocompletionSolvesOnlyThisPointOnItsSharedTouchPlane) {
    buildMouth();
    BlendShapeGuidePoint& brow = addFacePoint("Brow", {0, 2, 0});
    addLine(brow, "Brow").centered = true;
    world.frames(3);

    EXPECT_TRUE(mouth.autocomplete(0.5f));
    EXPECT_TRUE(mouth.autocompleted);
    EXPECT_FALSE(mouth.autocomplete(0.5f));  // once only
    runSeconds(0.6f);
    expectNear(mouth.controlPoint->localPosition(), {0.3f, 0.2f, 0});
    world.frame();
    EXPECT_NEAR(weight("Smile_Pos"), 60, 1e-3f);
    EXPECT_NEAR(weight("Cheek_Pos"), 40, 1e-3f);
    EXPECT_FLOAT_EQ(mouth.getProgress(), 0);

    EXPECT_TRUE(plane->isActiveAndEnabled());
    touchDown(brow.controlPoint->position());
    dragTo(brow.controlPoint->position() + engine::Vec3(0.2f, 0, 0));
    expectNear(brow.controlPoint->localPosition(), {0.2f, 0, 0});
    touchUp();
    touchDown(mouth.controlPoint->position());
    EXPECT_FALSE(mouth.isTouchDown);  // a solved point takes no touch
}

TEST_F(BlendShapeGuidePointTest, AutocompletionIsRefusedWhenNotAllowed) {
    buildMouth();
    mouth.allowAutocomplete = false;
    EXPECT_FALSE(mouth.autocomplete(0.5f));
    EXPECT_FALSE(mouth.autocompleted);
}

}  // namespace
}  // namespace posegame::testing
