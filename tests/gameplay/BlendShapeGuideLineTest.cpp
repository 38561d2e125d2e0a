// The blend-shape guide line: the dead zone around its target, the weights it writes for
// centred, one-sided and reversed lines, its bounds and the way back from weights to the
// control point.
#include "gameplay/guidepoints/BlendShapeGuideLine.h"
#include "gameplay/guidepoints/TransformGuideLine.h"
#include "gameplay/guidepoints/TransformPositionGuideLine.h"

#include "tests/gameplay/BlendShapeFixture.h"

namespace posegame::testing {
namespace {

// The tests add lines, run a frame so that the lines look up their shapes and targets, and only
// then move the control point. Weights set before that frame count as authored targets; weights
// set after it are plain present values.
class BlendShapeGuideLineTest : public BlendShapeFixture {
protected:
    // This initializer runs after the base constructor, which has already built the face and the
    // level object the point needs.
    BlendShapeGuidePoint& point = addFacePoint("Mouth");
};

TEST_F(BlendShapeGuideLineTest, TakesTheAuthoredWeightsAsItsTargetAndZeroesThem) {
    // A line reaches 0.5 to each side and a weight of 100 is its end, so 40 on the negative shape
    // puts the target at -0.4 * 0.5 = -0.2.
    setWeight("Smile_Neg", 40);
    BlendShapeGuideLine& line = addLine(point, "Smile");
    world.frame();
    EXPECT_EQ(line.positiveBlendShapeIndex, face->blendShapeIndex("Smile_Pos"));
    EXPECT_EQ(line.negativeBlendShapeIndex, face->blendShapeIndex("Smile_Neg"));
    EXPECT_FLOAT_EQ(line.originalNegativeBlendShapeValue, 40);
    EXPECT_FLOAT_EQ(line.targetX, -0.2f);
    EXPECT_FLOAT_EQ(weight("Smile_Neg"), 0);
    EXPECT_FLOAT_EQ(line.getProgress(), 0.2f);  // 0.2 away, less the 0.1 dead zone, doubled
}

TEST_F(BlendShapeGuideLineTest, ProgressHasADeadZoneAroundTheTargetAndIsCappedAtOne) {
    setWeight("Smile_Neg", 40);  // target at local x -0.2
    BlendShapeGuideLine& line = addLine(point, "Smile");
    world.frame();
    struct Case {
        float away, expected;
    };
    // Progress is the distance beyond 0.1, doubled and capped: 0.3 away gives (0.3 - 0.1) * 2 =
    // 0.4, and 0.7 away would give 1.2 and is cut to 1. Both signs of the distance count alike.
    for (Case c : {Case{0, 0}, Case{0.1f, 0}, Case{-0.1f, 0}, Case{0.3f, 0.4f}, Case{-0.3f, 0.4f},
                   Case{0.7f, 1}}) {
        SCOPED_TRACE(c.away);
        placeHandle(point, {-0.2f + c.away, 0, 0});
        EXPECT_NEAR(line.getProgress(), c.expected, 1e-5f);
    }
}

TEST_F(BlendShapeGuideLineTest, WritesWeightsByTheSideOfTheControlPoint) {
    struct Case {
        const char* what;
        const char* shape;
        bool centered, reversed;
        float scale, x;
        const char* written;
        float expected;
        const char* other;
        float otherExpected;
    };
    // The weight is the share of the half line covered, times 100 and the scale: x 0.25 gives 0.25
    // / 0.5 * 100 = 50. The share is capped at 1 before scaling, so x 0.8 at scale 2 gives 200. A
    // reversed line counts from its end, so x 0.1 gives (1 - 0.2) * 100 = 80. A centred line
    // drives one shape by the distance to either side.
    const Case cases[] = {
        {"positive half", "Smile", false, false, 1, 0.25f, "Smile_Pos", 50, "Smile_Neg", 0},
        {"negative half", "Smile", false, false, 1, -0.25f, "Smile_Neg", 50, "Smile_Pos", 0},
        {"past the end", "Smile", false, false, 2, 0.8f, "Smile_Pos", 200, "Smile_Neg", 0},
        {"no negative shape", "Cheek", false, false, 1, -0.3f, "Cheek_Pos", 0, "Smile_Neg", 0},
        {"reversed", "Cheek", false, true, 1, 0.1f, "Cheek_Pos", 80, "Smile_Neg", 0},
        {"centred, positive", "Brow", true, false, 1, 0.25f, "Brow", 50, "Smile_Pos", 0},
        {"centred, negative", "Brow", true, false, 1, -0.4f, "Brow", 80, "Smile_Pos", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one face. A weight left from the case before would be taken as the new
        // line's authored target and would upset the check of the other shape.
        for (const char* shape : {"Smile_Pos", "Smile_Neg", "Brow", "Cheek_Pos"}) {
            setWeight(shape, 0);
        }
        BlendShapeGuidePoint& owner = addFacePoint(c.what);
        BlendShapeGuideLine& line = addLine(owner, c.shape);
        line.centered = c.centered;
        line.reversed = c.reversed;
        line.blendShapeScale = c.scale;
        world.frame();
        placeHandle(owner, {c.x, 0, 0});
        EXPECT_NEAR(weight(c.written), c.expected, 1e-3f);
        EXPECT_NEAR(weight(c.other), c.otherExpected, 1e-3f);
        // Switches off this case's point together with the line under it, so that it does not go
        // on driving shapes the next cases use.
        owner.sceneObject().setActive(false);
    }
}

// Sets up three lines that cannot work fully: a shape the map lacks, a renderer without a map, and
// no renderer at all. For the last one the test asks no more than that the frame runs through.
TEST_F(BlendShapeGuideLineTest, AMissingShapeOrMapIsReportedByNameAndThatSideStaysEmpty) {
    BlendShapeGuideLine& missing = addLine(point, "Frown");
    engine::SceneObject& bare = world.createObject("Bare Mesh", &levelObject->transform());
    BlendShapeGuideLine& unmapped = addLine(point, "Smile");
    unmapped.skinnedMeshRenderer = &bare.addComponent<engine::SkinnedMeshRenderer>();
    addLine(point, "Brow").skinnedMeshRenderer.reset();
    world.frame();
    EXPECT_EQ(missing.positiveBlendShapeIndex, -1);
    EXPECT_EQ(missing.negativeBlendShapeIndex, -1);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "Unable to find blend shape: Frown_Pos for object: Face"));
    EXPECT_TRUE(log.mentions("BlendShapeGuideLine 'Frown Line': no blend shape 'Frown_Neg'"));
    EXPECT_TRUE(
        log.mentions("BlendShapeGuideLine 'Smile Line': the renderer 'Bare Mesh' has no "
                     "BlendShapeMap"));
    // With a shape this place would read (0.3 - 0.1) * 2 = 0.4, so the 0 comes from the missing
    // shapes and not from the dead zone.
    placeHandle(point, {0.3f, 0, 0});
    EXPECT_FLOAT_EQ(missing.getProgress(), 0);  // no shape on either side: stays at 0
}

TEST_F(BlendShapeGuideLineTest, BoundsShrinkTowardsTheOnlySideWithAShape) {
    BlendShapeGuideLine& both = addLine(point, "Smile");
    // Turned by 90 degrees, this line runs up the point's y axis. Having only a positive side it
    // covers y 0 to 0.5, with 0.075 added at each end: -0.075 to 0.575, which is centred on 0.25
    // and 0.65 long.
    BlendShapeGuideLine& positiveOnly = addLine(point, "Cheek", 90);
    world.frame();
    expectNear(both.bounds.min(), {-0.5f, 0, 0});
    expectNear(both.bounds.max(), {0.5f, 0, 0});
    expectNear(positiveOnly.bounds.center, {0, 0.25f, 0});
    EXPECT_NEAR(positiveOnly.bounds.size().y, 0.65f, 1e-5f);
}

TEST_F(BlendShapeGuideLineTest, SyncingMovesTheControlPointToThePresentWeightsLineByLine) {
    BlendShapeGuideLine& smile = addLine(point, "Smile");
    BlendShapeGuideLine& brow = addLine(point, "Cheek", 90);
    world.frame();
    // Set after the first frame, as that frame would have taken these weights for targets and
    // zeroed them.
    setWeight("Smile_Neg", 60);
    setWeight("Cheek_Pos", 40);
    // Each call moves the control point along its own line and leaves the other direction alone,
    // so the second keeps what the first did. Smile gives -0.6 * 0.5 = -0.3 in x; brow, which
    // holds the Cheek line, gives 0.4 * 0.5 = 0.2 in y.
    smile.syncControlPointWithBlendShapeValue();
    brow.syncControlPointWithBlendShapeValue();
    expectNear(point.controlPoint->localPosition(), {-0.3f, 0.2f, 0});
    EXPECT_FLOAT_EQ(smile.getRatio(), -0.6f);
    expectNear(brow.lastControlPointPosition, point.controlPoint->position());
}

TEST_F(BlendShapeGuideLineTest, AZeroScaleNeitherDividesByZeroNorMovesTheControlPoint) {
    BlendShapeGuideLine& line = addLine(point, "Smile");
    world.frame();
    placeHandle(point, {0.2f, 0, 0});
    // Setting the scale rewrites the weight at once, without a frame. Going from weight back to
    // ratio divides by the scale, so at 0 the ratio is defined as 0 and syncing leaves the control
    // point where it is; otherwise the player's 0.2 would be lost and scale 1 could not bring back
    // 40.
    line.setBlendShapeScale(0);
    EXPECT_FLOAT_EQ(weight("Smile_Pos"), 0);
    EXPECT_FLOAT_EQ(line.transformBlendShapeWeightToRatio(50), 0);
    line.syncControlPointWithBlendShapeValue();
    expectNear(point.controlPoint->localPosition(), {0.2f, 0, 0});
    line.setBlendShapeScale(1);
    EXPECT_FLOAT_EQ(weight("Smile_Pos"), 40);
}

TEST_F(BlendShapeGuideLineTest, ATransformLineTurnsItsObjectTowardsTheSideDragged) {
    engine::SceneObject& head = world.createObject("Head");
    engine::SceneObject& left = world.createObject("Left");
    left.transform().setLocalEulerAngles({0, 80, 0});
    engine::SceneObject& right = world.createObject("Right");
    right.transform().setLocalEulerAngles({0, -40, 0});
    engine::SceneObject& object = world.createObject("Turn Line", &point.transform());
    auto& line = object.addComponent<TransformGuideLine>();
    line.centered = true;
    line.movedObject = &head.transform();
    line.positiveLocalTransform = &left.transform();
    line.negativeLocalTransform = &right.transform();
    world.frame();
    struct Case {
        float x, yaw;
    };
    // Half way to the positive end gives half of 80 degrees, half way to the negative end half of
    // -40, and the middle gives the head's starting rotation.
    for (Case c : {Case{0.25f, 40}, Case{0.5f, 80}, Case{-0.25f, -20}, Case{0, 0}}) {
        SCOPED_TRACE(c.x);
        placeHandle(point, {c.x, 0, 0});
        world.frame();  // also read while the control point rests
        // Angles are read back in the range 0 to 360, so a yaw of -20 is expected as 340.
        expectNear(head.transform().localEulerAngles(), {0, c.yaw < 0 ? 360 + c.yaw : c.yaw, 0},
                   1e-2f);
    }
}

TEST_F(BlendShapeGuideLineTest, APositionLineMovesItsObjectAlongItKeepingIgnoredAxes) {
    engine::SceneObject& moved = world.createObject("Moved");
    moved.transform().setPosition({0, 0, 3});
    engine::SceneObject& goal = world.createObject("Goal");
    goal.transform().setPosition({0.2f, 1, 0});
    auto& line = world.createObject("Slide Line", &point.transform())
                     .addComponent<TransformPositionGuideLine>();
    line.centered = true;
    line.movedObject = &moved.transform();
    line.ignoreAxisZ = true;
    line.targetTransform = &goal.transform();
    world.frame();
    // The target is the goal's place measured along the line, so its height of 1 plays no part.
    EXPECT_FLOAT_EQ(line.targetX, 0.2f);
    placeHandle(point, {-0.3f, 0, 0});
    expectNear(moved.transform().position(), {-0.3f, 0, 3});
    placeHandle(point, {0.2f, 0, 0});
    EXPECT_FLOAT_EQ(line.getProgress(), 0);
    // With smoothing the object covers half of the remaining way in a frame: from 0.2 towards 0.4
    // it gets to 0.3. Before this it reached the control point within one frame.
    line.smoothLerp = 0.5f;
    placeHandle(point, {0.4f, 0, 0});
    expectNear(moved.transform().position(), {0.3f, 0, 3});
}

}  // namespace
}  // namespace posegame::testing
