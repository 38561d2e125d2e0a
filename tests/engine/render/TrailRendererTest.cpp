#include "engine/render/TrailRenderer.h"

#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Moves its object by `step` along +X every update, before the trail records in late update.
class Mover : public Component {
public:
    float step = 0.05f;
    void update() override { transform().translate({step, 0, 0}, Space::World); }
};

TEST(TrailRendererTest, RecordsPositionsAsTheObjectMovesAndForgetsOldOnes) {
    testing::TestWorld world;
    SceneObject& object = world.createObject("Veil");
    auto& mover = object.addComponent<Mover>();
    auto& trail = object.addComponent<TrailRenderer>();
    trail.setTime(1);
    trail.setMinVertexDistance(0.08f);

    world.frames(10);  // 0.5 units in steps of 0.05: a point every other frame
    ASSERT_EQ(trail.positionCount(), 5);
    EXPECT_NEAR(trail.positions().front().x, 0.05f, 1e-4f);
    EXPECT_NEAR(trail.positions().back().x, 0.45f, 1e-4f);

    mover.step = 0;
    world.frames(50);  // standing still adds nothing
    EXPECT_EQ(trail.positionCount(), 5);
    world.frames(15);  // the last point was recorded more than a second ago
    EXPECT_EQ(trail.positionCount(), 0);

    mover.step = 1;
    trail.setEmitting(false);
    world.frames(3);
    EXPECT_EQ(trail.positionCount(), 0);
    trail.setEmitting(true);
    world.frames(3);
    EXPECT_EQ(trail.positionCount(), 3);
    trail.clear();
    EXPECT_EQ(trail.positionCount(), 0);
}

}  // namespace
}  // namespace engine
