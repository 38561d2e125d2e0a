/*
 * Plays finger paths through the input and checks what a TouchPlane reports for them: a toggle
 * when a finger lands or lifts on it, and moves with a position and a delta between them. World
 * points are turned into screen points first, and the plane casts them back, so expected values
 * can be written in world units. The plane remembers the last touch point and measures the next
 * move from it. Without smoothing, a move is reported for each event, scaled and then limited;
 * with a speed limit per second, the plane reports moves frame by frame until it has caught up
 * with the finger.
 */
#include "engine/input/InputEvent.h"
#include "gameplay/camera/CameraMultiTarget.h"
#include "tests/shell/TouchFixture.h"

namespace posegame::testing {
namespace {

using engine::InputEvent;
using engine::InputEventKind;
using engine::InputScript;
using engine::Vec3;

// Adds a touch that jumps and is not lifted, which the fixture's even drag cannot express.
class TouchPlaneTest : public TouchFixture {
protected:
    /// Finger 0 lands on `from` in frame 1, jumps to each of `points` in the frames after, and
    /// stays down (world points on the plane); runs `frames` frames.
    void touchAndJump(Vec3 from, const std::vector<Vec3>& points, int frames) {
        InputScript script;
        script.add(1, InputEvent::touch(InputEventKind::TouchDown, 0, screenOf(from)));
        for (size_t i = 0; i < points.size(); ++i) {
            // One jump per frame from frame 2 on, so that no two moves share a frame and each
            // delta can be traced to one jump.
            script.add(2 + static_cast<double>(i),
                       InputEvent::touch(InputEventKind::TouchMove, 0, screenOf(points[i])));
        }
        play(script, frames);
    }
};

TEST_F(TouchPlaneTest, ScriptedDragEmitsPlaneHitsAndDeltasPerEvent) {
    drag({0, 0, 0}, {2, 1, 0}, 4);

    ASSERT_EQ(planeToggles.size(), 2u);
    EXPECT_TRUE(near(planeToggles[0].position, {0, 0, 0}));
    EXPECT_TRUE(planeToggles[0].down);
    EXPECT_TRUE(near(planeToggles[1].position, {2, 1, 0}));
    EXPECT_FALSE(planeToggles[1].down);
    ASSERT_EQ(planeMoves.size(), 4u);
    // A drag of (2, 1, 0) in 4 moves gives steps of (0.5, 0.25, 0), and the positions are their
    // running sum.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(near(planeMoves[i].position, Vec3(0.5f, 0.25f, 0) * float(i + 1))) << i;
        EXPECT_TRUE(near(planeMoves[i].delta, {0.5f, 0.25f, 0})) << i;
    }
}

TEST_F(TouchPlaneTest, PerEventDeltaIsScaledThenLimitedInLength) {
    struct Case {
        float movementScale;
        float maxPerFrame;
        Vec3 jump;
        Vec3 expectedDelta;
    };
    // The scale comes first and the limit second, and the limit shortens the delta without turning
    // it: (-3, 4, 0) has length 5, so a limit of 0.5 multiplies it by 0.1 and leaves (-0.3, 0.4,
    // 0).
    const Case cases[] = {
        {0.7f, 1, {3, 0, 0}, {1, 0, 0}},     // 2.1 units cut to the limit
        {0.7f, 1, {0, 1, 0}, {0, 0.7f, 0}},  // under the limit: scaled only
        {2, 5, {1.5f, 2, 0}, {3, 4, 0}},     // exactly at the limit
        {1, 0.5f, {-3, 4, 0}, {-0.3f, 0.4f, 0}},
    };
    for (const Case& c : cases) {
        plane->movementScale = c.movementScale;
        plane->maxMovementDistancePerFrame = c.maxPerFrame;
        planeMoves.clear();
        // Starting from zero in each case makes the jump itself the unscaled delta.
        plane->lastTouchPosition = Vec3(0);
        plane->forceMove(c.jump);
        ASSERT_EQ(planeMoves.size(), 1u);
        EXPECT_TRUE(near(planeMoves[0].delta, c.expectedDelta)) << c.jump.x << " " << c.jump.y;
        // The whole jump is remembered, not the limited delta that was reported.
        EXPECT_TRUE(near(plane->lastTouchPosition, c.jump));
    }
}

TEST_F(TouchPlaneTest, NextMoveIsMeasuredFromTheUnlimitedTouchPoint) {
    plane->movementScale = 0.7f;
    touchAndJump({0, 0, 0}, {{3, 0, 0}, {3.5f, 0, 0}}, 4);

    ASSERT_EQ(planeMoves.size(), 2u);
    EXPECT_TRUE(near(planeMoves[0].delta, {1, 0, 0}));
    // The second move is 0.5 long, counted from x = 3, and 0.5 * 0.7 = 0.35. Counted from the
    // limited first move at x = 1 it would be 2.5 * 0.7 = 1.75 and hit the limit again.
    EXPECT_TRUE(near(planeMoves[1].delta, {0.35f, 0, 0}));
    EXPECT_TRUE(near(planeMoves[1].position, {3.5f, 0, 0}));
}

// At 2 units per second and 60 frames per second the smoothed point covers 1/30 unit a frame, so a
// jump of 1 is spread over 30 frames; a 31st is allowed for a rounding remainder.
TEST_F(TouchPlaneTest, SmoothedModeDeliversAJumpAtTheSpeedLimit) {
    plane->maxMovementDistancePerSecond = 2;
    plane->maxMovementDistancePerFrame = 0.001f;  // not used when smoothing
    plane->movementScale = 0.5f;
    touchAndJump({0, 0, 0}, {{1, 0, 0}}, 40);

    ASSERT_GE(planeMoves.size(), 30u);
    ASSERT_LE(planeMoves.size(), 31u);
    Vec3 total(0);
    for (const PlaneMove& move : planeMoves) {
        // The scale applies after the smoothing: 1/30 unit of travel is reported as a delta of
        // 1/60, while the position stays unscaled. The deltas therefore add up to 0.5 for a jump
        // of 1.
        EXPECT_LE(glm::length(move.delta), 0.5f * 2 / 60 + 1e-5f);
        total += move.delta;
    }
    EXPECT_TRUE(near(planeMoves[0].delta, {0.5f / 30, 0, 0}));
    EXPECT_TRUE(near(planeMoves[0].position, {1.0f / 30, 0, 0}));
    EXPECT_TRUE(near(total, {0.5f, 0, 0}));
    EXPECT_TRUE(near(planeMoves.back().position, {1, 0, 0}));
    // An exact comparison: the smoothed point ends on the touch point itself and does not merely
    // come close to it.
    EXPECT_EQ(plane->lastSmoothedTouchPosition, plane->lastTouchPosition);
}

TEST_F(TouchPlaneTest, SmoothingWaitsWhileTheFingerIsUp) {
    plane->maxMovementDistancePerSecond = 2;
    // Sets a new touch point with no finger down. In smoothed mode this reports nothing by itself,
    // and the frames that follow must not start moving towards it.
    plane->forceMove({1, 0, 0});
    world.frames(5);

    EXPECT_TRUE(planeMoves.empty());
    EXPECT_EQ(plane->lastSmoothedTouchPosition, Vec3(0));
}

// With the z axis locked, a position takes its z from the plane object, here 5, whatever the
// finger hits on the tilted surface. The delta then has no z part either.
TEST_F(TouchPlaneTest, LockedAxisTakesThePlaneObjectsCoordinate) {
    planeObject->transform().setPosition({1, 0, 5});
    planeObject->transform().setEulerAngles({45, 0, 0});  // tilted: hits vary in z
    plane->ignoreAxisZ = true;
    InputScript script;
    script.drag(0, {300, 200}, {500, 450}, 1, 3);
    play(script, 6);

    ASSERT_EQ(planeMoves.size(), 3u);
    for (const PlaneMove& move : planeMoves) {
        EXPECT_FLOAT_EQ(move.position.z, 5);
        EXPECT_FLOAT_EQ(move.delta.z, 0);
    }
    EXPECT_FLOAT_EQ(planeToggles.front().position.z, 5);
    // The toggles carry the hit as it was before the lock.
    for (const PlaneToggle& toggle : planeToggles) {
        EXPECT_GT(std::abs(toggle.rawPosition.z - 5), 0.1f);
    }
    // The unlocked hit is kept on the plane too, and matches the one in the last toggle.
    EXPECT_EQ(planeToggles.back().rawPosition, plane->lastRawTouchPosition);
}

TEST_F(TouchPlaneTest, IgnoredTouchesDropMovesButNotToggles) {
    // Only moves are dropped; the toggles still go out, so a listener learns that the finger
    // landed and lifted.
    plane->setIgnoreTouches(true);
    drag({0, 0, 0}, {1, 0, 0}, 3);

    EXPECT_TRUE(planeMoves.empty());
    EXPECT_EQ(planeToggles.size(), 2u);
}

TEST_F(TouchPlaneTest, TouchMissingThePlaneIsIgnoredByIt) {
    struct Case {
        const char* name;
        Vec3 position;
        Vec3 eulerAngles;
    };
    // Two ways to miss: a plane seen edge-on, which the ray never crosses, and one that lies
    // behind the point where the ray starts.
    const Case cases[] = {
        {"along the view", {0, 0, 0}, {0, 90, 0}},  // the centre ray lies in the plane
        {"behind the camera", {0, 0, -20}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        planeObject->transform().setPosition(c.position);
        planeObject->transform().setEulerAngles(c.eulerAngles);
        planeToggles.clear();
        planeMoves.clear();
        InputScript script;
        // Starts and ends at the same screen point, the centre, so that the ray stays the one each
        // case is built for.
        script.drag(0, {400, 300}, {400, 300}, 1, 2);
        play(script, 5);

        EXPECT_TRUE(planeToggles.empty()) << c.name;
        EXPECT_TRUE(planeMoves.empty()) << c.name;
        EXPECT_FALSE(plane->getTouchPositionOnPlane({400, 300})) << c.name;
    }
    // The input itself saw both touches go down and up; only the plane left them out.
    EXPECT_EQ(downs(), (std::vector<bool>{true, false, true, false}));
}

TEST_F(TouchPlaneTest, ListensFromItsFirstFrameWhileEnabledAndUntilDestroyed) {
    EXPECT_EQ(input->touchToggleListeners.size(), 1u);  // the fixture's own
    world.frame();
    // The first frame is when the plane finds its input manager and level and adds its two
    // listeners; until then the fixture's are the only ones.
    EXPECT_TRUE(plane->started);
    EXPECT_EQ(plane->inputManager, engine::Ref<InputManager>(input));
    EXPECT_EQ(plane->level, engine::Ref<Level>(level));
    EXPECT_EQ(input->touchToggleListeners.size(), 2u);
    EXPECT_EQ(input->touchMovementListeners.size(), 2u);

    plane->setEnabled(false);
    EXPECT_EQ(input->touchToggleListeners.size(), 1u);
    EXPECT_EQ(input->touchMovementListeners.size(), 1u);
    plane->setEnabled(true);
    EXPECT_EQ(input->touchToggleListeners.size(), 2u);

    engine::SceneObject& other = world.createObject("Quiet Plane", &level->transform());
    // The flag says that the listeners are already in place, so this plane adds none in its first
    // frame and the count stays at 2.
    other.addComponent<TouchPlane>().touchListenersEnabled = true;
    world.frame();
    EXPECT_EQ(input->touchToggleListeners.size(), 2u);

    world.destroy(*planeObject);  // a destroyed plane stops listening
    // The destruction takes effect with the frame. A listener left behind would be called for a
    // plane that no longer exists.
    world.frame();
    EXPECT_EQ(input->touchToggleListeners.size(), 1u);
    EXPECT_EQ(input->touchMovementListeners.size(), 1u);
}

TEST_F(TouchPlaneTest, DebugMarkerFollowsTheTouchPoint) {
    engine::SceneObject& marker = world.createObject("Marker");
    plane->debugPositionVisalizationObject = &marker.transform();
    // Set directly, with no touch: the marker is moved by the plane's frame update and needs no
    // input event.
    plane->lastTouchPosition = {1, 0, 0};
    world.frame();
    EXPECT_TRUE(near(marker.transform().position(), {1, 0, 0}));

    // With smoothing on, the marker trails behind: it was at 1, the touch point is at 2, and 2 -
    // 0.6 * 1 = 1.4.
    plane->smoothMovementDebugVisualizationObject = true;
    plane->lastTouchPosition = {2, 0, 0};
    world.frame();
    // 0.6 of the way from the touch point back to where the marker was.
    EXPECT_TRUE(near(marker.transform().position(), {1.4f, 0, 0}));
}

TEST_F(TouchPlaneTest, NormalsFollowTheCameraFramingRotation) {
    auto& framing = camera->sceneObject().addComponent<CameraMultiTarget>();
    framing.Pitch = 30;
    engine::SceneObject& object = world.createObject("Framed Plane", &level->transform());
    auto& framedPlane = object.addComponent<TouchPlane>();
    // Called directly, with no frame run after Pitch was set, so the normals have to follow from
    // the framing's own angle. All three are turned by the same rotation and so stay at right
    // angles to each other.
    framedPlane.updateNormals();

    engine::Quat rotation = engine::math::fromEuler({30, 0, 0});
    EXPECT_TRUE(near(framedPlane.movementForwardNormal, rotation * engine::math::kForward));
    EXPECT_TRUE(near(framedPlane.touchPlaneUp, rotation * engine::math::kUp));
    EXPECT_TRUE(near(framedPlane.touchPlaneRight, rotation * engine::math::kRight));
}

}  // namespace
}  // namespace posegame::testing
