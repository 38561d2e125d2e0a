/*
 * Checks a camera's conversions between world, screen and viewport points, its projection matrix,
 * its picking rays and the choice of the main camera. The fixture gives each test a fresh world
 * with an 800 x 600 screen and one camera. Expected values come from plain trigonometry, or from
 * sending a point out through one conversion and back through another. Rays are checked by where
 * they meet a horizontal plane, worked out without the camera.
 */
#include "engine/render/Camera.h"

#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// The default tolerance suits pixels as well as world units; float errors grow with coordinates in
// the hundreds.
void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public ::testing::Test {
protected:
    // Runs after the members below are built, so the camera exists before the screen gets this
    // size and has to pick it up later.
    CameraTest() { world.screen().setSize(800, 600); }

    // Declared first because the object and the camera are references to things made in this
    // world.
    testing::TestWorld world;
    SceneObject& object = world.createObject("Camera");
    Camera& camera = object.addComponent<Camera>();
};

// A set aspect wins over the screen's. Resetting must return to following the screen as it is now,
// 1080 x 1920, and not to the 800 x 600 of the start.
TEST_F(CameraTest, AspectFollowsTheScreenUntilSet) {
    EXPECT_FLOAT_EQ(camera.aspect(), 800.0f / 600.0f);
    world.screen().setSize(1080, 1920);
    EXPECT_FLOAT_EQ(camera.aspect(), 1080.0f / 1920.0f);
    camera.setAspect(2);
    EXPECT_FLOAT_EQ(camera.aspect(), 2);
    camera.resetAspect();
    EXPECT_FLOAT_EQ(camera.aspect(), 1080.0f / 1920.0f);
}

// The field of view is the full vertical angle, so half of 60 degrees reaches 10 tan 30° = 5.77 up
// at depth 10, and 4/3 of that, 7.70, sideways. The z of a converted point is its depth in world
// units, not a value from 0 to 1.
TEST_F(CameraTest, PerspectiveViewEdgesFollowFieldOfViewAndAspect) {
    camera.setFieldOfView(60);
    float halfHeight = 10 * std::tan(30 * math::kDegToRad);
    float halfWidth = halfHeight * 800.0f / 600.0f;
    expectNear(camera.worldToScreenPoint({0, 0, 10}), {400, 300, 10});
    expectNear(camera.worldToViewportPoint({0, halfHeight, 10}), {0.5f, 1, 10});
    expectNear(camera.worldToViewportPoint({-halfWidth, -halfHeight, 10}), {0, 0, 10});
    expectNear(camera.worldToScreenPoint({halfWidth, 0, 10}), {800, 300, 10});
}

// The size is half the view's height: 3 up and 3 x 4/3 = 4 sideways. Depths 2 and 50 reach the
// same edges.
TEST_F(CameraTest, OrthographicViewEdgesFollowSizeNotDepth) {
    camera.setOrthographic(true);
    camera.setOrthographicSize(3);
    expectNear(camera.worldToViewportPoint({4, 3, 2}), {1, 1, 2});
    expectNear(camera.worldToViewportPoint({-4, -3, 50}), {0, 0, 50});
}

TEST_F(CameraTest, ScreenAndViewportPointsRoundTripThroughTheWorld) {
    object.transform().setPositionAndRotation({1, 2, -5}, math::fromEuler({20, -35, 5}));
    // x and y are pixels, z the depth in front of the camera. Corners and uneven values are mixed
    // so that a swapped or mirrored axis shows up.
    const Vec3 screenPoints[] = {{400, 300, 1}, {0, 0, 0.5f}, {800, 600, 25}, {123, 456, 7.5f}};
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        camera.setOrthographic(orthographic);
        for (Vec3 screen : screenPoints) {
            Vec3 worldPoint = camera.screenToWorldPoint(screen);
            expectNear(camera.worldToScreenPoint(worldPoint), screen);
            Vec3 viewport = camera.screenToViewportPoint(screen);
            expectNear(camera.viewportToWorldPoint(viewport), worldPoint);
            expectNear(camera.worldToViewportPoint(worldPoint), viewport);
        }
    }
}

// Viewport 0 to 1 becomes -1 to 1 in clip space: 2 x 0.25 - 1 = -0.5 and 2 x 0.75 - 1 = 0.5. Depth
// runs from 0 at the near plane to 1 at the far plane.
TEST_F(CameraTest, ProjectionMatrixAgreesWithViewportAndMapsClipPlanesToDepthZeroAndOne) {
    object.transform().setPositionAndRotation({0, 1, -3}, math::fromEuler({10, 30, 0}));
    camera.setNearClipPlane(0.5f);
    camera.setFarClipPlane(100);
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        camera.setOrthographic(orthographic);
        // The right-hand matrix acts first: world to camera, then camera to clip space.
        Mat4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
        for (float depth : {0.5f, 100.0f}) {
            Vec3 worldPoint = camera.viewportToWorldPoint({0.25f, 0.75f, depth});
            Vec4 clip = viewProjection * Vec4(worldPoint, 1);
            // The divide by w is what brings in perspective; in the orthographic pass it changes
            // nothing, as w is 1.
            expectNear(Vec3(clip) / clip.w, {-0.5f, 0.5f, depth == 0.5f ? 0.0f : 1.0f});
        }
    }
}

// Where a ray crosses the plane y = height, computed here independently of the camera.
Vec3 hitOnHorizontalPlane(const Ray& ray, float height) {
    // The ray must not be level, or this divides by zero. From y = 10 with direction.y = -1 down
    // to height 0 the distance is 10.
    float distance = (height - ray.origin.y) / ray.direction.y;
    return ray.getPoint(distance);
}

TEST_F(CameraTest, ScreenRayHitsAGroundPlaneAtThePointSeenThere) {
    object.transform().setPositionAndRotation({0, 10, 0}, math::fromEuler({90, 0, 0}));
    // Looking straight down: the screen centre sees the ground right below the camera, and the
    // top edge of the screen sees the ground 10 × tan(30°) ahead (+Z is up on screen).
    expectNear(hitOnHorizontalPlane(camera.screenPointToRay({400, 300}), 0), {0, 0, 0});
    expectNear(hitOnHorizontalPlane(camera.screenPointToRay({400, 600}), 0),
               {0, 0, 10 * std::tan(30 * math::kDegToRad)});

    // A tilted, turned camera and an off-centre pixel. 220 lies below the middle row, so the ray
    // dips more steeply than the camera's 30 degrees and does meet the ground.
    object.transform().setPositionAndRotation({2, 5, -8}, math::fromEuler({30, 15, 0}));
    Ray ray = camera.screenPointToRay({150, 220});
    EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
    Vec3 hit = hitOnHorizontalPlane(ray, 0);
    // Projecting the hit back must give the pixel the ray was made from.
    Vec3 seen = camera.worldToScreenPoint(hit);
    EXPECT_NEAR(seen.x, 150, 1e-2f);
    EXPECT_NEAR(seen.y, 220, 1e-2f);
}

// The top right corner lies 2 x 4/3 = 2.67 right and 2 up from the centre. With the camera looking
// down, up on the screen is +Z, and the ray starts above that spot instead of fanning out from the
// camera.
TEST_F(CameraTest, OrthographicRaysRunAlongTheViewDirection) {
    object.transform().setPositionAndRotation({0, 10, 0}, math::fromEuler({90, 0, 0}));
    camera.setOrthographic(true);
    camera.setOrthographicSize(2);
    Ray ray = camera.screenPointToRay({800, 600});
    expectNear(ray.direction, {0, -1, 0});
    expectNear(hitOnHorizontalPlane(ray, 0), {2 * 800.0f / 600.0f, 0, 2});
}

// The untagged camera is the fallback. A tagged camera counts while both it and its object are
// active, and with no usable camera the answer is null.
TEST_F(CameraTest, MainIsTheTaggedEnabledCameraElseTheFirstEnabled) {
    EXPECT_EQ(Camera::main(world), &camera);
    SceneObject& tagged = world.createObject("Tagged");
    tagged.setTag("MainCamera");
    auto& main = tagged.addComponent<Camera>();
    EXPECT_EQ(Camera::main(world), &main);

    main.setEnabled(false);
    EXPECT_EQ(Camera::main(world), &camera);
    // Enabled again first, so that the object's inactivity alone rules the tagged camera out.
    main.setEnabled(true);
    tagged.setActive(false);
    EXPECT_EQ(Camera::main(world), &camera);
    // Ends the life of what the fixture's object and camera references name, so nothing below may
    // use them.
    world.destroyImmediate(object);
    EXPECT_EQ(Camera::main(world), nullptr);
}

}  // namespace
}  // namespace engine
