// The path followers: snapping a level's props onto their nearest path, pulling and carrying
// targets along paths, and the roller coaster's closed path.

#include "authoring/paths/MoveConstantlyAlongPath.h"
#include "authoring/paths/PathSnappable.h"
#include "authoring/paths/RollercoasterPath.h"
#include "authoring/paths/SnapToClosestPathPoint.h"
#include "authoring/paths/SnapToPathGenerator.h"
#include "engine/core/Time.h"
#include "shell/level/Level.h"
#include "tests/authoring/AuthoringFixture.h"
#include "tests/shell/VectorNear.h"

#include <cmath>
#include <vector>

namespace posegame::testing {
namespace {

using engine::Vec3;

// Paths and props are placed below a shared level object when a test runs SnapToPathGenerator,
// which sits under that level too. Tests that hand a path straight to a follower leave the parent
// out. `levelObject` may be declared after the functions that use it, because they are called from
// test bodies, when the members are complete.
class PathFollowersTest : public AuthoringFixture {
protected:
    // Replaces the creator's whole curve with one through `anchors`. The component is returned by
    // reference, so a test can pass it on or look at what was done to it.
    engine::PathCreator& path(std::vector<Vec3> anchors, engine::Transform* parent = nullptr) {
        auto& made = object("Path", parent).addComponent<engine::PathCreator>();
        made.bezierPath() = engine::BezierPath(anchors);
        return made;
    }
    // The object is parented first and then placed in world space, so `at` holds whatever the
    // parent's position is.
    PathSnappable& snappable(Vec3 at, engine::Transform* parent) {
        engine::Transform& placed = object("Prop", parent).transform();
        placed.setPosition(at);
        return placed.sceneObject().addComponent<PathSnappable>();
    }
    engine::Transform& level() { return levelObject.transform(); }

    engine::SceneObject& levelObject = [this]() -> engine::SceneObject& {
        engine::SceneObject& made = world.createObject("Level");
        made.addComponent<Level>();
        return made;
    }();
};

TEST_F(PathFollowersTest, SnappingPutsEachTopLevelPropOnItsClosestPath) {
    engine::PathCreator& near0 = path({{0, 0, 0}, {0, 0, 10}}, &level());
    engine::PathCreator& near10 = path({{10, 0, 0}, {10, 0, 10}}, &level());
    struct Case {
        Vec3 from;
        Vec3 to;
    };
    // The first prop is the square root of 5 from the path at x = 0 and much farther from the one
    // at x = 10. The second is 2 from one and 8 from the other. The last lies beyond the end of
    // its path and is held at the end point, z = 10, not on the line's extension.
    const Case cases[] = {{{2, 1, 3}, {0, 0, 3}},
                          {{8, 0, 5}, {10, 0, 5}},
                          {{5, 0, 1}, {0, 0, 1}},  // equally near: the first path found
                          {{-3, 0, 14}, {0, 0, 10}}};
    std::vector<PathSnappable*> props;
    for (const Case& c : cases) {
        props.push_back(&snappable(c.from, &level()));
        // A tilt on three axes, so the check of the forward direction fails if pitch or yaw of the
        // old rotation survives.
        props.back()->transform().setRotation(engine::math::fromEuler({20, 70, 10}));
    }
    // Placed in the parent's space after the parent was turned. Once the parent stands at (0, 0,
    // 3) facing along z, the local offset of 1 puts the child at (0, 0, 4).
    PathSnappable& child = snappable({2, 0, 3}, &props[0]->transform());
    child.transform().setLocalPosition({0, 0, 1});
    auto& generator = object("Snapper", &level()).addComponent<SnapToPathGenerator>();

    generator.generate();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(near(props[i]->transform().position(), cases[i].to));
        EXPECT_TRUE(near(engine::math::forward(props[i]->transform().rotation()), {0, 0, 1}))
            << "the path's yaw, with pitch and roll dropped";
    }
    EXPECT_TRUE(near(child.transform().position(), {0, 0, 4})) << "moved with its parent only";
    // Generating also changes the paths themselves: both are switched to the Xz space, even though
    // they started with whatever space a new path has.
    EXPECT_EQ(near0.bezierPath().space(), engine::PathSpace::Xz);
    EXPECT_EQ(near10.bezierPath().space(), engine::PathSpace::Xz);
}

TEST_F(PathFollowersTest, PropsNearerThanTheThresholdOrSwitchedOffStay) {
    path({{0, 0, 0}, {0, 0, 10}}, &level());
    PathSnappable& close = snappable({1, 0, 2}, &level());
    PathSnappable& far = snappable({5, 0, 2}, &level());
    PathSnappable& off = snappable({5, 0, 6}, &level());
    off.enableSnapping = false;
    auto& generator = object("Snapper", &level()).addComponent<SnapToPathGenerator>();
    // Distances to the path are 1, 5 and 5. The first is below the threshold and stays, the second
    // moves to x = 0, and the third stays because it is switched off, not because of its distance.
    generator.sidePathDistanceSnappingThreshold = 2;
    generator.snapRotation = false;
    generator.generate();
    EXPECT_TRUE(near(close.transform().position(), {1, 0, 2}));
    EXPECT_TRUE(near(far.transform().position(), {0, 0, 2}));
    EXPECT_TRUE(near(off.transform().position(), {5, 0, 6}));
}

TEST_F(PathFollowersTest, TheClosestOrientationDescribesThePlaceOnThePath) {
    // The path runs along x and the point hovers 3 above it at x = 4, so the three numbers can be
    // read off directly: nearest point (4, 0, 0), 3 to the side, 4 along.
    engine::PathCreator& along = path({{0, 0, 0}, {10, 0, 0}});
    auto orientation =
        SnapToPathGenerator::getClosestPathOrientation({along.vertexPath()}, {4, 3, 0});
    ASSERT_TRUE(orientation);
    EXPECT_TRUE(near(orientation->position, {4, 0, 0}));
    EXPECT_NEAR(orientation->sidePathDistance, 3, 1e-4f);
    EXPECT_NEAR(orientation->forwardPathDistance, 4, 1e-3f);
    EXPECT_TRUE(near(engine::math::forward(orientation->rotation), {1, 0, 0}));
    // Without paths there is no closest place, and the result is empty rather than a default
    // orientation, so callers must test it before use.
    EXPECT_FALSE(SnapToPathGenerator::getClosestPathOrientation({}, {0, 0, 0}));
}

TEST_F(PathFollowersTest, MovingAlongThePathFollowsTheTimeScale) {
    for (float scale : {0.0f, 1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        // Far longer than the mover gets (6 at scale 2), so what happens at the end of a path does
        // not enter into the result.
        engine::PathCreator& line = path({{0, 0, 0}, {0, 0, 100}});
        auto& mover = inactive<MoveConstantlyAlongPath>("Mover");
        mover.pathCreator = &line;
        mover.targetToSnap = &mover.transform();
        mover.smooth = false;
        mover.sceneObject().setActive(true);
        world.time().setTimeScale(scale);
        world.frames(3, kEighth);
        // At scale 1 a frame of 1/8 s moves it by 1 unit. Scale 0 holds it still and scale 2
        // doubles the way to 6.
        EXPECT_FLOAT_EQ(mover.distance, 3 * scale);
        EXPECT_TRUE(near(mover.transform().position(), {0, 0, 3 * scale}, 1e-3f));
        // The world lives on through the loop, so the mover is switched off before the next case
        // adds its own.
        mover.sceneObject().setActive(false);
    }
}

TEST_F(PathFollowersTest, ASmoothFollowerReachesThePathAtItsSpeed) {
    engine::PathCreator& line = path({{0, 0, 0}, {0, 0, 10}});
    auto& follower = inactive<SnapToClosestPathPoint>("Follower");
    follower.pathCreator = &line;
    engine::Transform& target = object("Target").transform();
    target.setPosition({5, 0, 4});
    follower.targetToSnap = &target;
    follower.sceneObject().setActive(true);
    // The target starts 5 units from the path and needs 40 frames, which is 0.125 a frame or 1
    // unit per second. One frame before the end it is therefore still 0.125 away, and the last
    // step lands on the path without overshooting.
    world.frames(39, kEighth);
    EXPECT_NEAR(target.position().x, 0.125f, 1e-3f);
    world.frame(kEighth);
    EXPECT_TRUE(near(target.position(), {0, 0, 4}, 1e-3f));

    target.setPosition({3, 0, 2});
    // Switched off and on again because the immediate snap belongs to enabling. The target is
    // checked without a frame in between, so a smooth move could not pass here.
    follower.sceneObject().setActive(false);
    follower.snapImmediatelyWhenEnabled = true;
    follower.sceneObject().setActive(true);
    EXPECT_TRUE(near(target.position(), {0, 0, 2}, 1e-3f));
}

TEST_F(PathFollowersTest, TheRollerCoasterGoesRoundItsChildrenAndStaysFiniteWithoutLength) {
    struct Case {
        std::vector<Vec3> children;
        float expectedDistance;
    };
    // Both cases run for 50 * 0.02 = 1 s and expect 10 units. The second has its three points in
    // one place, so the path has no length to divide by; the distance still counts up, and the
    // car's place and direction must stay finite.
    const Case cases[] = {{{{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}}, 10},
                          {{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, 10}};
    for (const Case& c : cases) {
        auto& coaster = inactive<RollercoasterPath>("Coaster");
        for (Vec3 at : c.children) {
            // The points are added while the coaster is inactive, so they are in place when it is
            // enabled.
            object("Point", &coaster.transform()).transform().setLocalPosition(at);
        }
        engine::Transform& car = object("Car").transform();
        coaster.movedObject = &car;
        coaster.sceneObject().setActive(true);
        world.frames(50, 0.02f);
        ASSERT_TRUE(coaster.path);
        // The tolerance is a little more than the 0.2 units covered in one frame, so a start one
        // frame early or late does not matter.
        EXPECT_NEAR(coaster.distance, c.expectedDistance, 0.25f);
        for (int axis = 0; axis < 3; ++axis) {
            // Checked per axis because a single NaN or infinite component is enough to spoil the
            // transform.
            EXPECT_TRUE(std::isfinite(car.position()[axis]));
            EXPECT_TRUE(std::isfinite(engine::math::forward(car.rotation())[axis]));
        }
        coaster.sceneObject().setActive(false);
    }
}

}  // namespace
}  // namespace posegame::testing
