/*
 * Checks the vertex path, the polyline sampled from a Bezier curve that answers queries by
 * distance, time or nearest point. Simple shapes give exact expected values: a straight line whose
 * z equals the distance travelled, and a circle. For the winding shape the results are held
 * against a dense search or against properties such as perpendicular normals. Further tests cover
 * vertex density, orientation, following an owner's transform, and a path without length.
 */
#include "engine/path/VertexPath.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/path/BezierPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace engine {
namespace {

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Ten units along +z at x = 1, y = 2. A point at distance d is therefore (1, 2, d), and time t is
// distance 10 * t.
BezierPath straightPath() {
    std::vector<Vec3> points = {{1, 2, 0}, {1, 2, 10}};
    return BezierPath(points);
}

// Points evenly spaced on a level circle, beginning on +z and turning towards +x. The first point
// is not repeated at the end, so a full circle needs a closed path.
std::vector<Vec3> circlePoints(float radius, int count, float height = 0) {
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) {
        float angle = 2 * math::kPi * i / count;
        points.emplace_back(radius * std::sin(angle), height, radius * std::cos(angle));
    }
    return points;
}

// Turns in all three axes and has no symmetry, which exercises the normals and the nearest-point
// search.
const std::vector<Vec3> kWinding = {{0, 0, 0}, {6, 1, 4}, {2, 3, 9}, {-5, 0, 7}, {-3, -2, 15}};

TEST(VertexPathTest, StraightPathHasExactLengthAndLinearPoints) {
    VertexPath path(straightPath());
    EXPECT_NEAR(path.length(), 10, 1e-5f);
    EXPECT_EQ(path.distance(0), 0);
    EXPECT_EQ(path.time(path.numPoints() - 1), 1);
    // A straight path has just its two end vertices, so the distances in between test the
    // interpolation.
    for (float d : {0.0f, 0.5f, 2.5f, 5.0f, 7.25f, 9.9f}) {
        expectNear(path.pointAtDistance(d, EndOfPathInstruction::Stop), {1, 2, d}, 1e-5f);
        expectNear(path.directionAtDistance(d), math::kForward, 1e-5f);
        // The normal is up cross direction: (0, 1, 0) x (0, 0, 1) = (1, 0, 0), which is to the
        // right.
        expectNear(path.normalAtDistance(d), math::kRight, 1e-5f);
    }
    expectNear(path.pointAtTime(0.4f), {1, 2, 4}, 1e-5f);
}

TEST(VertexPathTest, ClosedCircleHasTheCircumference) {
    float radius = 5;
    BezierPath circle(circlePoints(radius, 16), true);
    VertexPath path(circle);
    EXPECT_TRUE(path.isClosedLoop());
    // The polyline and the curve only approximate a circle, so half a percent is allowed, about
    // 0.16 of 31.4.
    EXPECT_NEAR(path.length(), 2 * math::kPi * radius, 0.005f * 2 * math::kPi * radius);
    // A closed path repeats its first point as its last vertex, so the closing stretch counts
    // towards the length.
    expectNear(path.point(path.numPoints() - 1), path.point(0));
    for (int i = 0; i < path.numPoints(); ++i) {
        EXPECT_NEAR(glm::length(path.point(i)), radius, 0.01f * radius);
    }
}

// One query: the end rule, the distance asked for, and the z where the straight path must answer.
struct EndCase {
    EndOfPathInstruction end;
    float distance;
    float expectedZ;
};

TEST(VertexPathTest, EndRulesAtAndBeyondBothEnds) {
    VertexPath path(straightPath());  // z runs 0 .. 10
    using E = EndOfPathInstruction;
    // On a length of 10, Loop repeats every 10: 37.5 gives 7.5, -2.5 gives 7.5, and the end itself
    // wraps to 0. Reverse repeats every 20 and runs back in the second half: 12.5 gives 20 - 12.5
    // = 7.5, and negative distances mirror the positive ones. Stop clamps to 0 and 10.
    const EndCase cases[] = {
        {E::Loop, 0, 0},
        {E::Loop, 2.5f, 2.5f},
        {E::Loop, 10, 0},
        {E::Loop, 12.5f, 2.5f},
        {E::Loop, 37.5f, 7.5f},
        {E::Loop, -2.5f, 7.5f},
        {E::Loop, -12.5f, 7.5f},
        {E::Reverse, 2.5f, 2.5f},
        {E::Reverse, 10, 10},
        {E::Reverse, 12.5f, 7.5f},
        {E::Reverse, 22.5f, 2.5f},
        {E::Reverse, -2.5f, 2.5f},
        {E::Reverse, -12.5f, 7.5f},
        {E::Stop, 2.5f, 2.5f},
        {E::Stop, 10, 10},
        {E::Stop, 12.5f, 10},
        {E::Stop, 1000, 10},
        {E::Stop, -2.5f, 0},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "rule " << static_cast<int>(c.end) << " at " << c.distance);
        expectNear(path.pointAtDistance(c.distance, c.end), {1, 2, c.expectedZ});
        // The length is 10, so distance / 10 is the matching time, and both queries must follow
        // the same end rule.
        expectNear(path.pointAtTime(c.distance / 10, c.end), {1, 2, c.expectedZ});
    }
}

TEST(VertexPathTest, ClosestQueriesMatchABruteForceSearch) {
    BezierPath bezier(kWinding);
    VertexPath path(bezier, 0.3f, 0);
    const int kSamples = 40000;
    // The fixed seed repeats the same queries on every run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-8, 16);
    for (int query = 0; query < 50; ++query) {
        Vec3 p(coordinate(random), coordinate(random) * 0.5f, coordinate(random));
        float bestSquared = math::kInfinity;
        for (int i = 0; i <= kSamples; ++i) {
            float d = path.length() * i / kSamples;
            // Stop matters for the last sample, which lies exactly at the path's length: Loop
            // would send it back to the start and the end point would never be tried.
            Vec3 offset = path.pointAtDistance(d, EndOfPathInstruction::Stop) - p;
            if (glm::dot(offset, offset) < bestSquared) {
                bestSquared = glm::dot(offset, offset);
            }
        }
        SCOPED_TRACE(::testing::Message() << "query " << p.x << ", " << p.y << ", " << p.z);
        Vec3 closest = path.closestPointOnPath(p);
        float along = path.closestDistanceAlongPath(p);
        // Distances are compared rather than points, because two places on the path can be almost
        // equally near.
        EXPECT_NEAR(glm::length(closest - p), std::sqrt(bestSquared), 1e-3f);
        // The nearest point and the nearest distance come from separate calls; this checks that
        // they name the same place.
        expectNear(path.pointAtDistance(along, EndOfPathInstruction::Stop), closest, 1e-3f);
        EXPECT_NEAR(path.closestTimeOnPath(p), along / path.length(), 1e-5f);
    }
}

TEST(VertexPathTest, AngleErrorAndMinimumSpacingSetTheVertexCount) {
    BezierPath bezier(kWinding);
    int fine = VertexPath(bezier, 0.3f, 0).numPoints();
    int medium = VertexPath(bezier, 3, 0).numPoints();
    int coarse = VertexPath(bezier, 20, 0).numPoints();
    EXPECT_GT(fine, medium);
    EXPECT_GT(medium, coarse);
    // Without a minimum spacing the anchors are kept as vertices however large the allowed error
    // is.
    EXPECT_GE(coarse, bezier.numAnchorPoints());

    VertexPath spaced(bezier, 0.3f, 0.5f);
    EXPECT_LT(spaced.numPoints(), fine);
    // The loop includes the gap before the final vertex, so the end of the path must respect the
    // spacing too. The small slack covers float rounding.
    for (int i = 1; i < spaced.numPoints(); ++i) {
        EXPECT_GE(glm::length(spaced.point(i) - spaced.point(i - 1)), 0.5f - 1e-4f) << i;
    }
    // The direction turns by no more than about the allowed error between vertices.
    VertexPath medium3(bezier, 3, 0);
    // Compares the two stretches that meet at each inner vertex; the end vertices have only one,
    // hence the range.
    for (int i = 1; i + 1 < medium3.numPoints(); ++i) {
        EXPECT_LT(math::angle(medium3.point(i) - medium3.point(i - 1),
                              medium3.point(i + 1) - medium3.point(i)),
                  3.0f + 1e-3f)
            << i;
    }
    // Straight segments need only their anchors, however small the error.
    EXPECT_EQ(VertexPath(straightPath(), 0, 0).numPoints(), 2);
}

TEST(VertexPathTest, HorizontalSpaceLiesFlatWithNormalsToTheRight) {
    BezierPath bezier(kWinding, false, PathSpace::Xz);
    VertexPath path(bezier);
    EXPECT_EQ(path.space(), PathSpace::Xz);
    expectNear(path.up(), math::kUp);
    for (int i = 0; i < path.numPoints(); ++i) {
        // Exactly zero is expected: the height is dropped, not merely small.
        EXPECT_EQ(path.point(i).y, 0);
        Vec3 tangent = path.tangent(i);
        Vec3 normal = path.normal(i);
        EXPECT_NEAR(tangent.y, 0, 1e-6f);
        EXPECT_NEAR(glm::dot(tangent, normal), 0, 1e-5f);
        // Up cross tangent points to the right of travel and fixes the sign, which the
        // perpendicular check alone would not.
        expectNear(normal, glm::normalize(glm::cross(math::kUp, tangent)), 1e-5f);
    }
}

TEST(VertexPathTest, RotationFacesAlongTheDirectionWithUpAlongTheNormal) {
    VertexPath path{BezierPath(kWinding)};
    for (float d = 0; d < path.length(); d += path.length() / 17) {
        Quat rotation = path.rotationAtDistance(d);
        expectNear(math::forward(rotation), path.directionAtDistance(d), 1e-3f);
        expectNear(math::up(rotation), path.normalAtDistance(d), 1e-3f);
    }
    // On a straight path along +z a quarter turn about z makes the rotation the identity.
    Quat straight = VertexPath(straightPath()).rotationAtDistance(4);
    EXPECT_NEAR(math::angle(straight * math::angleAxis(90, math::kForward), math::kIdentity), 0,
                0.01f);
}

TEST(VertexPathTest, ThreeDimensionalNormals) {
    // A level curve in 3D has the same normals as in the plane.
    BezierPath level(circlePoints(4, 5, 2));
    VertexPath flat(level);
    // The same level points are sampled twice, first with the three-dimensional normals and then
    // with those of the plane. The vertex counts must match before the normals can be compared by
    // index.
    level.setSpace(PathSpace::Xz);
    VertexPath planar(level);
    ASSERT_EQ(flat.numPoints(), planar.numPoints());
    for (int i = 0; i < flat.numPoints(); ++i) {
        expectNear(flat.normal(i), planar.normal(i), 1e-3f);
    }

    // A winding closed loop: normals stay perpendicular, turn smoothly and meet at the seam.
    BezierPath loop(kWinding, true);
    VertexPath closed(loop);
    int last = closed.numPoints() - 1;
    for (int i = 0; i <= last; ++i) {
        EXPECT_NEAR(glm::dot(closed.normal(i), closed.tangent(i)), 0, 1e-4f) << i;
        EXPECT_NEAR(glm::length(closed.normal(i)), 1, 1e-4f) << i;
        if (i > 0) {
            // The limit of 10 degrees between neighbours catches a normal that suddenly flips to
            // the other side.
            EXPECT_LT(math::angle(closed.normal(i), closed.normal(i - 1)), 10.0f) << i;
        }
    }
    // First and last vertex are the same place, so any twist gathered along the loop has to be
    // gone by the end.
    expectNear(closed.normal(last), closed.normal(0), 1e-3f);

    // The global angle turns every normal about the direction of travel.
    loop.setGlobalNormalsAngle(90);
    VertexPath turned(loop);
    // The angle affects only the normals, so the vertices stay the same and can be compared by
    // index.
    ASSERT_EQ(turned.numPoints(), closed.numPoints());
    for (int i = 0; i <= last; i += 7) {
        // The signed angle about the tangent also checks the direction of the turn, not just its
        // size.
        EXPECT_NEAR(math::signedAngle(closed.normal(i), turned.normal(i), closed.tangent(i)), 90,
                    0.05f);
    }
}

TEST(VertexPathTest, PathFollowsItsOwnerTransform) {
    auto owner = SceneObject::create("Track");
    Transform& transform = owner->transform();
    transform.setLocalPosition({10, 0, 0});
    transform.setLocalRotation(math::angleAxis(90, math::kUp));
    VertexPath path(straightPath(), transform);
    EXPECT_NEAR(path.length(), 10, 1e-4f);
    // Local points ignore the owner; point() and the queries by distance apply its transform.
    expectNear(path.localPoint(0), {1, 2, 0});
    expectNear(path.point(0), transform.transformPoint({1, 2, 0}));
    expectNear(path.pointAtDistance(5), transform.transformPoint({1, 2, 5}));
    expectNear(path.directionAtDistance(5), math::kRight);  // +z turned a quarter about y
    // In the owner's space the query is (0, 0, 3), whose nearest place on the line x = 1, y = 2 is
    // at z = 3, so the distance is 3. World points must be taken into local space first.
    EXPECT_NEAR(path.closestDistanceAlongPath(transform.transformPoint({0, 0, 3})), 3, 1e-4f);

    transform.setLocalPosition({0, 5, 0});  // moving the owner moves the path
    expectNear(path.pointAtDistance(5), transform.transformPoint({1, 2, 5}));
    // With the owner turned, world x is the path's local z. At -100 the query lies far before the
    // beginning, so the answer is clamped to the start point.
    expectNear(path.closestPointOnPath({-100, 7, -3}), transform.transformPoint({1, 2, 0}));

    owner.reset();  // an owner that is gone leaves the local points
    expectNear(path.pointAtDistance(5), {1, 2, 5});
}

TEST(VertexPathTest, PathOfLengthZeroAnswersItsPoint) {
    // Two equal anchors give length 0, where dividing by the length or normalising a direction
    // would yield values that are not finite.
    std::vector<Vec3> same = {{3, 1, 2}, {3, 1, 2}};
    VertexPath path{BezierPath(same)};
    EXPECT_EQ(path.length(), 0);
    for (auto end :
         {EndOfPathInstruction::Loop, EndOfPathInstruction::Reverse, EndOfPathInstruction::Stop}) {
        expectNear(path.pointAtDistance(4, end), {3, 1, 2});
        // There is no direction of travel here, yet the rotation must still be usable.
        EXPECT_TRUE(math::isFinite(path.rotationAtDistance(4, end)));
    }
    EXPECT_EQ(path.closestDistanceAlongPath({0, 0, 0}), 0);
    EXPECT_EQ(path.closestTimeOnPath({0, 0, 0}), 0);
}

}  // namespace
}  // namespace engine
