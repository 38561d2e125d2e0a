/*
 * Checks how a path creator keeps three things in step: its reflected fields, its editable Bezier
 * path, and the vertex path computed from it. Fields set before first use are read into the Bezier
 * path; later edits of the path are written back to the fields and announced to listeners. The
 * vertex path is reused until a change makes it stale. The fixture reaches the fields through a
 * type registry, the way loaded content or a template copy would.
 */
#include "engine/path/PathCreator.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/path/PathTypes.h"
#include "engine/reflect/TypeRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

const std::vector<Vec3> kPoints = {{0, 0, 0}, {3, 1, 4}, {-2, 2, 8}, {1, 0, 12}};

class PathCreatorTest : public ::testing::Test {
protected:
    PathCreatorTest() {
        // Console output is a process-wide setting, so the destructor has to turn it back on for
        // the tests that follow.
        Log::setConsoleEnabled(false);
        registerPathTypes(types);
    }
    ~PathCreatorTest() override { Log::setConsoleEnabled(true); }

    // The objects are held by pointer, so the returned reference stays valid when the vector
    // grows, which copyOf relies on.
    PathCreator& addCreator(const char* name) {
        objects.push_back(SceneObject::create(name));
        return objects.back()->addComponent<PathCreator>();
    }
    // Gives direct access to a field's storage, bypassing the creator's setters. T must be the
    // field's exact type because the cast is unchecked, and the name must be a registered one
    // because the lookup result is used at once.
    template <class T>
    T& field(PathCreator& creator, const char* name) {
        return *static_cast<T*>(types.find<PathCreator>()->findField(name)->address(creator));
    }
    /// A fresh creator with every reflected field copied, as a template copy gets it.
    PathCreator& copyOf(PathCreator& original) {
        PathCreator& copy = addCreator("Copy");
        for (const FieldInfo* info : types.find<PathCreator>()->fields()) {
            // Each field's own type does the copying, so vectors, enums and numbers go through the
            // same loop.
            info->type().copy(info->address(original), info->address(copy));
        }
        return copy;
    }

    TypeRegistry types;
    std::vector<std::unique_ptr<SceneObject>> objects;
};

TEST_F(PathCreatorTest, VertexPathIsSharedUntilThePathChanges) {
    PathCreator& creator = addCreator("Path");
    creator.bezierPath() = BezierPath(kPoints);
    auto first = creator.vertexPath();
    // Compares the pointers: without a change the very same object is handed out again.
    EXPECT_EQ(creator.vertexPath(), first);
    expectNear(first->point(first->numPoints() - 1), kPoints.back());

    // With four anchors, point 9 is the last one, so the end of the vertex path must move with it.
    creator.bezierPath().setPoint(9, {1, 0, 20});
    auto second = creator.vertexPath();
    EXPECT_NE(second, first);
    expectNear(second->point(second->numPoints() - 1), {1, 0, 20});
    expectNear(first->point(first->numPoints() - 1), kPoints.back());  // the holder's stays

    creator.setMaxAngleError(10);
    auto coarse = creator.vertexPath();
    // A larger allowed angle needs fewer vertices. The minimum distance set next comes on top of
    // it and thins them out further.
    EXPECT_LT(coarse->numPoints(), second->numPoints());
    creator.setMinVertexDistance(2);
    EXPECT_LT(creator.vertexPath()->numPoints(), coarse->numPoints());
}

TEST_F(PathCreatorTest, VertexPathIsPlacedByTheCreatorsObject) {
    PathCreator& creator = addCreator("Path");
    creator.sceneObject().transform().setLocalPosition({5, 0, 0});
    auto path = creator.vertexPath();  // the default path: one unit forward
    expectNear(path->pointAtDistance(1, EndOfPathInstruction::Stop), {5, 0, 1});
    creator.sceneObject().transform().setLocalPosition({0, 3, 0});
    // The path obtained before the move is asked again, not fetched anew: it follows the object's
    // transform instead of keeping positions from when it was made.
    expectNear(path->pointAtDistance(1, EndOfPathInstruction::Stop), {0, 3, 1});
}

TEST_F(PathCreatorTest, ChangesAreWrittenToTheFieldsSoCopiesCarryThem) {
    PathCreator& creator = addCreator("Path");
    BezierPath& path = creator.bezierPath();
    // Assigning through the reference changes the creator's own path, so this and the edits below
    // must all reach the fields.
    path = BezierPath(kPoints, true);
    path.setControlMode(BezierControlMode::Free);
    path.setPoint(1, {0, 7, 1});
    path.setGlobalNormalsAngle(15);
    path.setSpace(PathSpace::Xz);
    creator.setMaxAngleError(2);

    // The anchors are stored with their heights even though the path is now flat.
    EXPECT_EQ(field<std::vector<Vec3>>(creator, "points"), kPoints);
    // A closed path of four anchors has four segments with two controls each: 8.
    EXPECT_EQ(field<std::vector<Vec3>>(creator, "controlPoints").size(), 8u);
    EXPECT_TRUE(field<bool>(creator, "isClosed"));
    EXPECT_EQ(field<PathSpace>(creator, "space"), PathSpace::Xz);

    PathCreator& copy = copyOf(creator);
    const BezierPath& copied = copy.bezierPath();
    ASSERT_EQ(copied.numPoints(), path.numPoints());
    for (int i = 0; i < path.numPoints(); ++i) {
        // The stored points are compared because point() would hide a lost height in the
        // horizontal space.
        EXPECT_EQ(copied.storedPoint(i), path.storedPoint(i)) << i;
    }
    EXPECT_EQ(copied.controlMode(), BezierControlMode::Free);
    EXPECT_EQ(copied.space(), PathSpace::Xz);
    EXPECT_EQ(copied.globalNormalsAngle(), 15);
    EXPECT_EQ(copy.maxAngleError(), 2);
    EXPECT_EQ(copy.vertexPath()->numPoints(), creator.vertexPath()->numPoints());
}

TEST_F(PathCreatorTest, ContentFieldsAreReadOnFirstUse) {
    PathCreator& creator = addCreator("Road");
    // The fields must be filled before the first call of bezierPath(), which is when they are
    // read.
    field<std::vector<Vec3>>(creator, "points") = kPoints;
    field<PathSpace>(creator, "space") = PathSpace::Xz;
    field<float>(creator, "controlSpacing") = 0.5f;
    const BezierPath& path = creator.bezierPath();
    EXPECT_EQ(path.numAnchorPoints(), 4);
    EXPECT_EQ(path.space(), PathSpace::Xz);
    EXPECT_EQ(path.controlSpacing(), 0.5f);
    // Anchor 1 is (3, 1, 4); in the horizontal space it reads back with height 0.
    EXPECT_EQ(path.point(3), Vec3(3, 0, 4));
}

TEST_F(PathCreatorTest, BadContentIsReportedAndReplaced) {
    // The capture must exist before the first bad path is read, or its message would be missed.
    LogCapture log;
    PathCreator& tooShort = addCreator("Short");
    field<std::vector<Vec3>>(tooShort, "points") = {{1, 1, 1}};
    // The single point is not kept: the replacement has two anchors one unit apart, hence the
    // length of 1 below.
    EXPECT_EQ(tooShort.bezierPath().numAnchorPoints(), 2);
    EXPECT_NEAR(tooShort.vertexPath()->length(), 1, 1e-5f);
    EXPECT_TRUE(log.contains(LogLevel::Error,
                             "PathCreator on 'Short': a path needs at least 2 points, got 1; "
                             "using a straight path one unit forward"));

    PathCreator& freeMode = addCreator("Free");
    field<std::vector<Vec3>>(freeMode, "points") = kPoints;
    field<BezierControlMode>(freeMode, "controlMode") = BezierControlMode::Free;
    // An open path of four anchors has three segments and needs 3 * 2 = 6 controls. One is given,
    // so the whole list is dropped in favour of automatic positions.
    field<std::vector<Vec3>>(freeMode, "controlPoints") = {{0, 0, 1}};
    BezierPath automatic(kPoints);
    for (int i = 0; i < automatic.numPoints(); ++i) {
        EXPECT_EQ(freeMode.bezierPath().point(i), automatic.point(i)) << i;
    }
    // Only the control positions are replaced; the mode asked for stays.
    EXPECT_EQ(freeMode.bezierPath().controlMode(), BezierControlMode::Free);
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "PathCreator on 'Free': 6 control points expected for 4 points, "
                             "got 1; setting them automatically"));
    // The paths were read many times above, yet each problem is reported once: one error and one
    // warning.
    EXPECT_EQ(log.count(LogLevel::Error) + log.count(LogLevel::Warning), 2);
}

TEST_F(PathCreatorTest, PathUpdatedFollowsEveryChange) {
    PathCreator& creator = addCreator("Path");
    int updates = 0;
    creator.pathUpdated().addListener([&updates] { ++updates; });
    creator.vertexPath();  // reading the fields is not a change
    EXPECT_EQ(updates, 0);
    creator.bezierPath().addSegmentToEnd({0, 0, 3});
    creator.bezierPath().setIsClosed(true);
    creator.setMaxAngleError(1);
    creator.setMinVertexDistance(0.1f);
    // Two edits of the Bezier path and two of the vertex settings, each announced once.
    EXPECT_EQ(updates, 4);
}

}  // namespace
}  // namespace engine
