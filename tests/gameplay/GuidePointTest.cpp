/*
 * Checks the basic guide point: its delayed initialisation, its reaction to touches and drags from
 * the plane, its touch distances and its clean-up when disabled. Touches are emitted on the
 * plane's listeners, so they reach a point only while it is registered there. Most tests therefore
 * run three frames first, after which the point is initialised.
 */
#include "gameplay/guidepoints/GuidePoint.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/gameplay/GuidePointFixture.h"

namespace posegame::testing {
namespace {

using engine::Vec3;

class GuidePointTest : public GuidePointFixture {};

TEST_F(GuidePointTest, IsInitialisedAtTheEndOfTheSecondFrameAfterItStarted) {
    GuidePoint& point = addPoint<GuidePoint>("Point");
    world.frames(2);  // frame 1 starts it
    EXPECT_FALSE(point.isInitialized());
    world.frame();
    EXPECT_TRUE(point.isInitialized());
    // The test never assigns the plane; the point finds it on the object above its own.
    EXPECT_EQ(point.touchPlane.get(), plane);
}

TEST_F(GuidePointTest, AnAutocompletedPointIgnoresTouchDownsButStoresTouchUps) {
    GuidePoint& point = addPoint<GuidePoint>("Point");
    world.frames(3);
    point.autocompleted = true;
    // Records (1, 2, 0) on the plane even though the point ignores the event. The touch-up then
    // sends that position, which is how the point comes to store it.
    touchDown({1, 2, 0});
    EXPECT_FALSE(point.isTouchDown);
    EXPECT_EQ(point.worldTouchPosition, Vec3(0));
    touchUp();
    EXPECT_EQ(point.worldTouchPosition, Vec3(1, 2, 0));
}

TEST_F(GuidePointTest, ADragMovesTheControlPointOnlyWhileTouchedNotPausedNorAutocompleted) {
    struct Case {
        const char* name;
        bool touched, paused, autocompleted;
        bool moves;
    };
    for (const Case& c :
         {Case{"touched", true, false, false, true},
          Case{"not touched", false, false, false, false}, Case{"paused", true, true, false, false},
          Case{"autocompleted", true, false, true, false}}) {
        SCOPED_TRACE(c.name);
        GuidePoint& point = addPoint<GuidePoint>(c.name);
        world.frames(3);
        point.isTouchDown = c.touched;
        point.setTouchPaused(c.paused);
        point.autocompleted = c.autocompleted;
        // Without this, a later case would drag from (0.5, 0.25, 0) to the same place. The delta
        // would be zero, and a point that stays put would prove nothing.
        plane->lastTouchPosition = Vec3(0);
        dragTo({0.5f, 0.25f, 0});
        Vec3 expected = c.moves ? Vec3(0.5f, 0.25f, 0) : Vec3(0);
        EXPECT_EQ(point.controlPoint->position(), expected);
        // Takes the old point off the shared plane before the next case adds its own.
        world.destroyImmediate(point.sceneObject());
    }
}

TEST_F(GuidePointTest, ADragGoesThroughTheControlPointsBodyWhoseVelocityStaysZero) {
    GuidePoint& point = addPoint<GuidePoint>("Point");
    engine::SceneObject& handle = point.controlPoint->sceneObject();
    // The collider and body are added before the start-up frames, because that is when the point
    // looks up the body it will drag.
    handle.addComponent<engine::SphereCollider>();
    auto& body = handle.addComponent<engine::Rigidbody>();
    // With gravity on, the handle would fall during the frames below and miss the exact positions.
    body.setUseGravity(false);
    world.frames(3);
    ASSERT_EQ(point.controlPointRb.get(), &body);

    touchDown({0, 0, 0});
    // A velocity the drag has to clear. Left at 3, it would carry the handle another 0.3 units
    // during the five frames of 0.02 s at the end.
    body.setVelocity({3, 0, 0});
    dragTo({0.5f, 0, 0});
    EXPECT_EQ(handle.transform().position(), Vec3(0));  // lands with the next physics step
    world.frame(0.02f);
    expectNear(handle.transform().position(), {0.5f, 0, 0});
    EXPECT_EQ(body.velocity(), Vec3(0));
    world.frames(5, 0.02f);  // no drift
    expectNear(handle.transform().position(), {0.5f, 0, 0});
}

TEST_F(GuidePointTest, DisablingUnregistersTheListenersAndReleasesTheTouch) {
    GuidePoint& point = addPoint<GuidePoint>("Point");
    world.frames(3);
    touchDown({0, 0, 0});
    EXPECT_TRUE(point.isTouchDown);
    point.setEnabled(false);
    EXPECT_FALSE(point.isTouchDown);
    // The point is the plane's only listener here, so empty lists mean that it removed both of its
    // registrations.
    EXPECT_EQ(plane->touchToggleListeners.size(), 0u);
    EXPECT_EQ(plane->touchMovementListeners.size(), 0u);
    point.setEnabled(true);
    // No frame runs after enabling, so the listeners must be back immediately.
    touchDown({0, 0, 0});
    EXPECT_TRUE(point.isTouchDown);
}

TEST_F(GuidePointTest, TouchDistancesMeasureFromTheLastRawTouchOptionallyWithoutIgnoredAxes) {
    GuidePoint& point = addPoint<GuidePoint>("Point", {0, 0, 0});
    // From the origin the full distance is the root of 9 + 16 + 144, which is 13; leaving z out
    // gives the root of 9 + 16, which is 5.
    plane->lastRawTouchPosition = Vec3(3, 4, 12);
    plane->ignoreAxisZ = true;
    EXPECT_FLOAT_EQ(point.getTouchDistanceToControlPoint(), 13.0f);
    EXPECT_FLOAT_EQ(point.getTouchDistanceToControlPointRespectIgnoredAxis(), 5.0f);
}

TEST_F(GuidePointTest, APointWithoutATouchPlaneSaysSoAtStart) {
    // Created at the top of the world instead of through addPoint, so there is no plane on it or
    // above it.
    engine::SceneObject& loose = world.createObject("Loose");
    loose.addComponent<GuidePoint>();
    world.frame();
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                             "GuidePoint 'Loose' has no TouchPlane on its object or above it; it "
                             "takes no touches"));
}

}  // namespace
}  // namespace posegame::testing
