/*
 * Checks the point layout, editing, control modes, flattening, bounds and change notification of a
 * Bezier path. Points are addressed by one flat index in which anchor i sits at 3 * i and the two
 * controls of each segment lie between its anchors. Most tests start from the same four anchors,
 * apply edits, and compare points either with hand-computed values or with a second path built
 * directly in the wanted state.
 */
#include "engine/path/BezierPath.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Four anchors that bend in all three axes, so a mixed-up axis or a dropped height shows in the
// comparisons.
const std::vector<Vec3> kBent = {{0, 0, 0}, {4, 2, 3}, {8, -1, 0}, {12, 3, 5}};

TEST(BezierPathTest, PointLayoutOfOpenAndClosedPaths) {
    BezierPath path(kBent);
    EXPECT_EQ(path.numAnchorPoints(), 4);
    EXPECT_EQ(path.numSegments(), 3);
    // Four anchors plus two controls for each of three segments: 4 + 3 * 2 = 10, so valid indices
    // are 0 to 9.
    EXPECT_EQ(path.numPoints(), 10);
    expectNear(path.point(9), kBent[3]);
    auto segment = path.segmentPoints(1);
    expectNear(segment[0], kBent[1]);
    expectNear(segment[3], kBent[2]);
    expectNear(path.pointOnSegment(1, 0), kBent[1]);
    expectNear(path.pointOnSegment(1, 1), kBent[2]);

    path.setIsClosed(true);
    EXPECT_EQ(path.numSegments(), 4);
    // Closing adds a segment but no anchor, only two controls: 10 + 2 = 12. The last segment
    // therefore ends at point 0 rather than at a point of its own.
    EXPECT_EQ(path.numPoints(), 12);
    expectNear(path.segmentPoints(3)[3], kBent[0]);
    path.setIsClosed(false);
    EXPECT_EQ(path.numPoints(), 10);

    EXPECT_THROW(path.point(10), std::out_of_range);
    EXPECT_THROW(path.segmentPoints(3), std::out_of_range);
    std::vector<Vec3> one = {{1, 2, 3}};
    EXPECT_THROW(BezierPath{one}, std::invalid_argument);
}

TEST(BezierPathTest, AutomaticControlsKeepAStraightPathStraightAndACurveSmooth) {
    std::vector<Vec3> line = {{0, 0, 0}, {0, 0, 10}};
    BezierPath straight(line);
    // The anchors are 10 apart, so the first control lies 0.3 * 10 = 3 from the start and the
    // second 3 before the end, at 7.
    expectNear(straight.point(1), {0, 0, 3});  // the default spacing 0.3
    expectNear(straight.point(2), {0, 0, 7});

    BezierPath curve(kBent);
    // Only anchors 1 and 2 have a control on both sides. The path is smooth there when the line
    // into the anchor and the line out of it point the same way.
    for (int anchor = 1; anchor < 3; ++anchor) {
        Vec3 in = curve.point(anchor * 3) - curve.point(anchor * 3 - 1);
        Vec3 out = curve.point(anchor * 3 + 1) - curve.point(anchor * 3);
        EXPECT_NEAR(math::angle(in, out), 0, 1e-3f) << "anchor " << anchor;
    }
    curve.setControlSpacing(0.5f);
    Vec3 offset = curve.point(4) - curve.point(3);
    // Point 3 is anchor 1 and point 4 its outgoing control, so their distance is the spacing times
    // the distance to the next anchor.
    EXPECT_NEAR(glm::length(offset), 0.5f * glm::length(kBent[2] - kBent[1]), 1e-4f);
}

TEST(BezierPathTest, ControlPointsMoveOnlyInFreeMode) {
    BezierPath path(kBent);
    // In automatic mode the controls are derived from the anchors, so setting one directly is
    // refused.
    EXPECT_THROW(path.setPoint(1, {1, 1, 1}), std::logic_error);

    path.setControlMode(BezierControlMode::Free);
    path.setPoint(1, {1, 5, 1});
    expectNear(path.point(1), {1, 5, 1});
    Vec3 in = path.point(2);
    Vec3 out = path.point(4);
    path.setPoint(3, kBent[1] + Vec3(0, 0, 2));  // an anchor takes its controls along
    expectNear(path.point(2), in + Vec3(0, 0, 2));
    expectNear(path.point(4), out + Vec3(0, 0, 2));
    // Point 1 belongs to anchor 0, so moving anchor 1 leaves it where it was set.
    expectNear(path.point(1), {1, 5, 1});

    // Going back to automatic discards the hand-set controls and computes all of them again, so
    // the path must equal one that was never in free mode.
    path.setControlMode(BezierControlMode::Automatic);
    BezierPath automatic(kBent);
    automatic.setPoint(3, kBent[1] + Vec3(0, 0, 2));
    for (int i = 0; i < path.numPoints(); ++i) {
        expectNear(path.point(i), automatic.point(i));
    }
}

TEST(BezierPathTest, InsertingAndRemovingAnchors) {
    BezierPath path(kBent);
    path.addSegmentToEnd({16, 0, 0});
    EXPECT_EQ(path.numAnchorPoints(), 5);
    expectNear(path.point(12), {16, 0, 0});
    path.insertAnchor(0, {-4, 0, 0});
    expectNear(path.point(0), {-4, 0, 0});
    expectNear(path.point(3), kBent[0]);
    // The argument counts anchors, not points: the new anchor 2 is found at point 2 * 3 = 6.
    path.insertAnchor(2, {2, 1, 1});
    expectNear(path.point(6), {2, 1, 1});
    EXPECT_EQ(path.numAnchorPoints(), 7);

    // Each removal shifts the later anchors down, so the order matters. Removing 2 drops the
    // inserted middle anchor, 0 the one put in front, and index 4 is by then the segment added at
    // the end.
    path.removeAnchor(2);
    path.removeAnchor(0);
    path.removeAnchor(4);
    ASSERT_EQ(path.numAnchorPoints(), 4);
    for (int anchor = 0; anchor < 4; ++anchor) {
        expectNear(path.point(anchor * 3), kBent[anchor]);
    }
    EXPECT_THROW(path.insertAnchor(5, {}), std::out_of_range);
    EXPECT_THROW(path.removeAnchor(4), std::out_of_range);
    // Two removals take the path from four anchors to two, the fewest it may have, so a third is
    // refused.
    path.removeAnchor(0);
    path.removeAnchor(0);
    EXPECT_THROW(path.removeAnchor(0), std::logic_error);
}

TEST(BezierPathTest, FreeModeInsertKeepsTheOtherControls) {
    BezierPath path(kBent);
    path.setControlMode(BezierControlMode::Free);
    path.setPoint(1, {0, 9, 0});
    path.insertAnchor(2, {6, 0, 1});
    expectNear(path.point(1), {0, 9, 0});
    expectNear(path.point(6), {6, 0, 1});

    // Closing a free path gives the new closing segment automatic controls.
    path.setIsClosed(true);
    BezierPath automatic(kBent);
    automatic.insertAnchor(2, {6, 0, 1});
    automatic.setIsClosed(true);
    // A closed path ends with the two controls of its closing segment. Both paths have the same
    // five anchors, so these controls must agree although the first path is in free mode.
    expectNear(path.point(path.numPoints() - 1), automatic.point(automatic.numPoints() - 1));
    expectNear(path.point(path.numPoints() - 2), automatic.point(automatic.numPoints() - 2));
}

TEST(BezierPathTest, HorizontalSpaceFlattensHeightAndKeepsItStored) {
    BezierPath path(kBent, false, PathSpace::Xz);
    for (int i = 0; i < path.numPoints(); ++i) {
        EXPECT_EQ(path.point(i).y, 0) << "point " << i;
    }
    for (float t : {0.1f, 0.5f, 0.9f}) {
        EXPECT_EQ(path.pointOnSegment(1, t).y, 0);
        EXPECT_EQ(path.derivativeOnSegment(1, t).y, 0);
    }
    // The flattening applies on reading; the stored anchor still has its height of 2.
    EXPECT_EQ(path.storedPoint(3), kBent[1]);

    path.setPoint(3, {5, 40, 3});  // only x and z change in the plane
    EXPECT_EQ(path.storedPoint(3), Vec3(5, 2, 3));

    // Returning to three dimensions brings the stored heights back, including that of the anchor
    // moved while flat.
    path.setSpace(PathSpace::Xyz);
    expectNear(path.point(3), {5, 2, 3});
    expectNear(path.point(6), kBent[2]);
}

TEST(BezierPathTest, BoundsHoldTheCurveTightly) {
    std::vector<Vec3> alongX = {{0, 0, 0}, {5, 0, 0}, {9, 0, 0}};
    Bounds straight = BezierPath(alongX).bounds();
    // For a path along x the box must have no thickness at all, so these sizes are compared
    // exactly.
    EXPECT_EQ(straight.size().y, 0);
    EXPECT_EQ(straight.size().z, 0);
    EXPECT_NEAR(straight.size().x, 9, 1e-5f);

    BezierPath curve(kBent, true);
    Bounds box = curve.bounds();
    // Starting from the inverted infinite box lets the first sample replace both corners.
    Vec3 low(math::kInfinity), high(-math::kInfinity);
    for (int segment = 0; segment < curve.numSegments(); ++segment) {
        for (int step = 0; step <= 2000; ++step) {
            Vec3 p = curve.pointOnSegment(segment, step / 2000.0f);
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
    }
    // The samples lie on the curve, so agreement in both directions shows that the box neither
    // cuts the curve nor is padded by the control points, which may lie outside it.
    expectNear(box.min(), low, 1e-3f);
    expectNear(box.max(), high, 1e-3f);
}

TEST(BezierPathTest, ChangeListenerHearsEveryChangeAndStaysWithItsPath) {
    BezierPath path(kBent);
    int changes = 0;
    // Eight edits of different kinds follow, and each must notify exactly once.
    path.setChangeListener([&changes] { ++changes; });
    path.setPoint(0, {0, 1, 0});
    path.addSegmentToEnd({20, 0, 0});
    path.removeAnchor(4);
    path.setIsClosed(true);
    path.setSpace(PathSpace::Xz);
    path.setControlMode(BezierControlMode::Free);
    path.setControlSpacing(0.2f);
    path.setGlobalNormalsAngle(30);
    EXPECT_EQ(changes, 8);

    // A copy does not take the listener along, so editing it leaves the count alone.
    BezierPath copy(path);
    copy.setPoint(0, {});
    EXPECT_EQ(changes, 8);
    path = BezierPath(kBent);  // assigning is a change of the target
    EXPECT_EQ(changes, 9);
    EXPECT_FALSE(path.isClosed());
}

}  // namespace
}  // namespace engine
