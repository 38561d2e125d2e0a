/*
 * Checks how level coordinates are laid onto a track: a level position's z becomes a distance
 * along the path, and its x and y become offsets from the path at that distance. A track object
 * owns the path and the transformer under test reads it through `pathCreator`, so each test starts
 * from one known straight line. Cases cover points before the start, along the path and past its
 * end, a sideways shifted copy of the path, the two-unit affinity range and the error when no path
 * is set.
 */
#include "engine/path/PathCreator.h"
#include "shell/generators/IdentitiyOrientationTransformer.h"
#include "shell/generators/PathOrientationTransformer.h"
#include "tests/shell/ShellFixture.h"
#include "tests/shell/VectorNear.h"

#include <vector>

namespace posegame::testing {
namespace {

using engine::Quat;
using engine::Vec3;

/// A transformer on a straight path from (2, 0, 0) to (2, 0, 10).
class OrientationTransformerTest : public ShellFixture {
protected:
    OrientationTransformerTest() {
        // At x = 2 with a length of 10, an added start point shows up in x and a distance clamped
        // to the end shows up as z = 10.
        creator.bezierPath() = engine::BezierPath(std::vector<Vec3>{{2, 0, 0}, {2, 0, 10}});
        transformer.pathCreator = &creator;
    }

    engine::PathCreator& creator = world.createObject("Track").addComponent<engine::PathCreator>();
    PathOrientationTransformer& transformer =
        world.createObject("Transformer").addComponent<PathOrientationTransformer>();
};

TEST_F(OrientationTransformerTest, BeforeThePathTheLevelIsShiftedByTheStartPoint) {
    Quat turn = engine::math::fromEuler({10, 20, 30});
    Vec3 before{0.5f, 1, -3};
    // Ahead of the start nothing is bent, and the start point is simply added: 0.5 + 2 = 2.5 in x,
    // while y = 1 and z = -3 stay as they were.
    EXPECT_TRUE(near(transformer.transformPosition(before), {2.5f, 1, -3}));
    EXPECT_EQ(transformer.transformRotation(before, turn), turn);
    EXPECT_TRUE(near(transformer.getTangent(before), {0, 0, 1}));
    EXPECT_TRUE(near(transformer.getNormal(before), {1, 0, 0}));
}

TEST_F(OrientationTransformerTest, AlongThePathAndBeyondItsEnd) {
    EXPECT_TRUE(near(transformer.transformPosition({0.5f, 1, 4}), {2.5f, 1, 4}));
    // Distance 25 is held at the path's end, z = 10, but the sideways 0.5 and the height 1 still
    // apply there.
    EXPECT_TRUE(near(transformer.transformPosition({0.5f, 1, 25}), {2.5f, 1, 10}));
    EXPECT_TRUE(near(transformer.getPositionAtDistance(25), {2, 0, 10}));
    EXPECT_TRUE(near(transformer.getTangentAtDistance(25), {0, 0, 1}));
    // The nearest path point to (7, 3, 6) is (2, 0, 6), so being 5 units aside and 3 up does not
    // change the distance.
    EXPECT_NEAR(transformer.getDistance({7, 3, 6}), 6, 1e-4f);
    // On a straight track the level's rotations come out as they went in.
    Quat turn = engine::math::fromEuler({10, 20, 30});
    Quat placed = transformer.transformRotation({0, 0, 5}, turn);
    EXPECT_NEAR(engine::math::angle(placed, turn), 0, 0.01f);
}

TEST_F(OrientationTransformerTest, PathIsTheComponentsOwnWithoutOffsetAndMovedWithOne) {
    EXPECT_EQ(&transformer.getPath(), creator.vertexPath().get());

    transformer.normalOffset = 1.5f;
    // A changed offset takes effect through `reset()`, which leaves the transformer with a path of
    // its own. The normal is +x, so the line moves from x = 2 to 2 + 1.5 = 3.5 and keeps its
    // length of 10.
    transformer.reset();
    EXPECT_NE(&transformer.getPath(), creator.vertexPath().get());
    EXPECT_TRUE(near(transformer.getPositionAtDistance(5), {3.5f, 0, 5}, 1e-3f));
    EXPECT_NEAR(transformer.getPath().length(), 10, 1e-3f);
}

TEST_F(OrientationTransformerTest, WithinAffinityMeansTwoUnitsSideways) {
    struct Case {
        Vec3 position;
        bool within;
    };
    // Height is ignored, so y = 50 still passes with 1.9 sideways. Past the end the gap to the end
    // point counts: z = 11.5 is 1.5 away and inside, 12.5 is 2.5 away and outside.
    for (const Case& c : std::vector<Case>{{{3.9f, 50, 5}, true},
                                           {{0.1f, 0, 5}, true},
                                           {{4.1f, 0, 5}, false},
                                           {{2, 0, 11.5f}, true},
                                           {{2, 0, 12.5f}, false}}) {
        EXPECT_EQ(transformer.isWithinAffinity(c.position), c.within)
            << c.position.x << ", " << c.position.z;
    }

    auto& identity = world.createObject("Straight").addComponent<IdentitiyOrientationTransformer>();
    // Without a path, only the x distance from the object itself counts: 4.9 and 1.1 are both 1.9
    // from 3, 5.1 is 2.1 away, and z = 40 plays no part.
    identity.transform().setPosition({3, 0, 0});
    EXPECT_TRUE(identity.isWithinAffinity({4.9f, 0, 40}));
    EXPECT_TRUE(identity.isWithinAffinity({1.1f, 9, 0}));
    EXPECT_FALSE(identity.isWithinAffinity({5.1f, 0, 0}));
}

TEST_F(OrientationTransformerTest, WithoutAPathComponentQueriesFailLoudly) {
    transformer.pathCreator = nullptr;
    EXPECT_THROW(transformer.transformPosition({0, 0, 1}), std::logic_error);
}

}  // namespace
}  // namespace posegame::testing
