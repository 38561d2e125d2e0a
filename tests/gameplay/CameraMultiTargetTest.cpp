/*
 * Checks which pose CameraMultiTarget computes to fit a set of targets into the view, and how the
 * camera gets there. The framing tests compare the pose with distances worked out by hand from the
 * tangents of the half view angles. The movement tests set targets, run frames and read the
 * camera's transform and the log. In both bad-target tests the error is logged once, the whole
 * target list is emptied and the camera stays where it stood. The last test uses no fixture and
 * looks the camera types up in a registry.
 */
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "game/GameBoot.h"
#include "gameplay/GameplayTypes.h"
#include "shell/generators/Generator.h"
#include "tests/gameplay/CameraFixture.h"

#include <limits>

namespace posegame::testing {
namespace {

using engine::Quat;
using engine::Vec3;
using engine::math::fromEuler;

class CameraMultiTargetTest : public CameraFixture {
protected:
    // Returns the pose for the targets set at the moment without moving the camera, so tests can
    // use it as the expected value before or after a move.
    PositionAndRotation framingNow() {
        return framing->TargetPositionAndRotation(*camera, framing->_targets);
    }
};

// With no rotation, the camera backs off by half the spread of the targets divided by the tangent
// of the half angle in that direction. Targets at x = -2 and x = 2 have a half spread of 2, giving
// z = -2 / tanH; the same spread along y divides by tanV.
TEST_F(CameraMultiTargetTest, FramingMatchesTheClosedFormDistance) {
    float tanH = tanHalfHorizontal();
    float tanV = tanHalfVertical();
    struct Case {
        const char* name;
        std::vector<Vec3> targets;
        float paddingRight;
        Vec3 expected;
    };
    const Case cases[] = {
        // A lone target: its cone's apex, the camera, sits on it.
        {"one target", {{0, 0, 0}}, 0, {0, 0, 0}},
        {"side by side", {{-2, 0, 0}, {2, 0, 0}}, 0, {0, 0, -2 / tanH}},
        {"one above the other", {{0, -2, 0}, {0, 2, 0}}, 0, {0, 0, -2 / tanV}},
        {"off centre", {{1, 5, 0}, {3, 5, 0}}, 0, {2, 5, -1 / tanH}},
        // Padding on the right shifts the centre by half of it and backs the camera off.
        {"padding right", {{0, 0, 0}}, 1, {0.5f, 0, -0.5f / tanH}},
    };
    for (const Case& c : cases) {
        setTargets(c.targets);
        // Assigned for every case, zero included, because the cases share one framing object and
        // an earlier padding would otherwise carry over.
        framing->PaddingRight = c.paddingRight;
        PositionAndRotation result = framingNow();
        EXPECT_TRUE(near(result.Position, c.expected)) << c.name;
        EXPECT_EQ(result.Rotation, Quat(1, 0, 0, 0)) << c.name;
    }
}

TEST_F(CameraMultiTargetTest, FramedTargetsTouchTheEdgesOfTheRotatedView) {
    framing->Pitch = 20;
    framing->Yaw = -35;
    framing->Roll = 5;
    Quat rotation = fromEuler({20, -35, 5});
    // The points are laid out in the camera's own axes and then rotated into the world, so the
    // expected position can be written in those axes too. The side pair lies at depth z = 1 with a
    // half spread of 2, hence 1 - 2 / tanH.
    setTargets({rotation * Vec3(-2, 0, 1), rotation * Vec3(2, 0, 1), rotation * Vec3(0, 0.5f, 0)});
    PositionAndRotation result = framingNow();

    // The side targets fix the distance; the raised one, nearer, shifts the view up by 0.5.
    EXPECT_TRUE(near(result.Position, rotation * Vec3(0, 0.5f, 1 - 2 / tanHalfHorizontal())));
    // The viewport conversion goes through the camera, so the computed pose has to be applied to
    // it first.
    cameraObject->transform().setPositionAndRotation(result.Position, result.Rotation);
    auto viewport = [&](int i) {
        return camera->worldToViewportPoint(framing->_targets[i]->transform().position());
    };
    // Each side target is 2 off the view axis at a distance of 2 / tanH. That ratio is tanH, the
    // very edge of the view: 0 on the left, 1 on the right.
    EXPECT_NEAR(viewport(0).x, 0, 1e-4);
    EXPECT_NEAR(viewport(1).x, 1, 1e-4);
    EXPECT_GT(viewport(2).y, 0.5f);
    EXPECT_LT(viewport(2).y, 1);
}

// Adds the update type as a test parameter, so the settling test runs once per type on the same
// fixture.
class CameraSettleTest : public CameraMultiTargetTest,
                         public ::testing::WithParamInterface<CameraMultiTarget::UpdateType> {};

TEST_P(CameraSettleTest, CameraSettlesOnTheFraming) {
    framing->updateType = GetParam();
    framing->Pitch = 25;
    framing->Yaw = 40;
    Quat rotation = fromEuler({25, 40, 0});
    setTargets({rotation * Vec3(-3, 0, 0), rotation * Vec3(3, 0, 0)});
    Vec3 expected = rotation * Vec3(0, 0, -3 / tanHalfHorizontal());

    world.frames(2);  // the first frame of 1/60 s holds no physics step
    // The camera starts at the origin, so the length of its position is the distance it has
    // travelled.
    Vec3 first = cameraObject->transform().position();
    EXPECT_GT(glm::length(first), 0) << "moves from the first frame";
    EXPECT_LT(glm::length(first), glm::length(expected) * 0.2f) << "and only part of the way";
    // The rotation smooths over 1.25 times as long, so it lags behind the position.
    float turned = engine::math::angle(Quat(1, 0, 0, 0), cameraObject->transform().rotation()) /
                   engine::math::angle(Quat(1, 0, 0, 0), rotation);
    EXPECT_GT(turned, 0);
    // Compares two fractions of the whole way, turned angle against travelled distance, since the
    // two have different units.
    EXPECT_LT(turned, glm::length(first) / glm::length(expected));
    // At 1/60 s a frame this is 20 seconds, long enough for the smoothing to come within the
    // tolerances below.
    world.frames(1200);

    EXPECT_TRUE(near(cameraObject->transform().position(), expected, 1e-3f));
    EXPECT_LT(engine::math::angle(cameraObject->transform().rotation(), rotation), 0.01f);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

// A new update type gets no settling test until it is added to this list.
INSTANTIATE_TEST_SUITE_P(EachUpdateType, CameraSettleTest,
                         ::testing::Values(CameraMultiTarget::UpdateType::Update,
                                           CameraMultiTarget::UpdateType::FixedUpdate,
                                           CameraMultiTarget::UpdateType::EndOfFrame));

TEST_F(CameraMultiTargetTest, EndOfFrameUpdatesResumeAfterTheCameraWasDeactivated) {
    framing->updateType = CameraMultiTarget::UpdateType::EndOfFrame;
    setTargets({{-1, 0, 0}, {1, 0, 0}});
    world.frame();
    cameraObject->setActive(false);
    world.frame();
    cameraObject->setActive(true);
    // Read after reactivation, so a difference can only come from the one frame that follows.
    Vec3 before = cameraObject->transform().position();
    world.frame();

    EXPECT_NE(cameraObject->transform().position(), before);
}

// The camera is put away from the origin so that a jump to a default position would show. The log
// must hold no line of any level, not just no errors.
TEST_F(CameraMultiTargetTest, NoTargetsFrameNothingQuietly) {
    cameraObject->transform().setPosition({1, 2, 3});
    world.frames(5);

    EXPECT_EQ(cameraObject->transform().position(), Vec3(1, 2, 3));
    EXPECT_EQ(cameraObject->transform().rotation(), Quat(1, 0, 0, 0));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(CameraMultiTargetTest, DestroyedTargetIsAnErrorThatClearsTheTargets) {
    engine::SceneObject& a = target("A", {-1, 0, 0});
    engine::SceneObject& b = target("B", {10, 0, 0});
    framing->SetTargets({&a, &b});
    cameraObject->transform().setPosition({0, 0, -10});
    world.destroyImmediate(b);
    world.frames(3);

    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "Error updating CameraMultiTarget a target has been destroyed or "
                             "was never set"));
    // Three frames ran but one error is expected: clearing the list on the first failure keeps the
    // later frames from reporting it again.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(framing->_targets.empty());
    EXPECT_EQ(cameraObject->transform().position(), Vec3(0, 0, -10));

    // New targets make it move again.
    framing->SetTargets({&a});
    // The list was emptied, so the surviving target has to be set again. A lone target at x = -1
    // pulls the camera off (0, 0, -10).
    world.frames(3);
    EXPECT_NE(cameraObject->transform().position(), Vec3(0, 0, -10));
}

// One bad position discards the valid target as well. The message names the second target, as the
// fixture numbers them from 0.
TEST_F(CameraMultiTargetTest, NonFiniteTargetIsAnErrorThatClearsTheTargets) {
    float nan = std::numeric_limits<float>::quiet_NaN();
    setTargets({{0, 0, 0}, {nan, 0, 0}});
    cameraObject->transform().setPosition({0, 0, -10});
    world.frames(3);

    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "Error updating CameraMultiTarget target 'Target 1' has no finite "
                             "position"));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(framing->_targets.empty());
    EXPECT_EQ(cameraObject->transform().position(), Vec3(0, 0, -10));
}

TEST_F(CameraMultiTargetTest, AlignCameraImmediatelyPlacesTheCameraAtOnce) {
    framing->Pitch = 10;
    setTargets({{-2, 0, 0}, {2, 0, 0}});
    PositionAndRotation expected = framingNow();
    // No frame runs between this call and the checks, so the smoothing has no time to act.
    framing->alignCameraImmediately();

    EXPECT_TRUE(near(cameraObject->transform().position(), expected.Position));
    EXPECT_LT(engine::math::angle(cameraObject->transform().rotation(), expected.Rotation), 0.01f);
}

TEST_F(CameraMultiTargetTest, MovingCanBeSwitchedOff) {
    framing->updateCameraTransform = false;
    framing->updateType = CameraMultiTarget::UpdateType::Update;
    setTargets({{-2, 0, 0}, {2, 0, 0}});
    world.frames(10);

    EXPECT_EQ(cameraObject->transform().position(), Vec3(0));
}

// No frames run here, so each move comes from onEditorChange itself. The first call aligns, the
// second sees an unchanged framing and leaves (9, 9, 9), and the third reacts to the new padding.
TEST_F(CameraMultiTargetTest, EditorChangeRealignsOnlyWhenTheFramingChanged) {
    framing->updateCameraInEditor = true;
    setTargets({{-2, 0, 0}, {2, 0, 0}});
    framing->onEditorChange();
    Vec3 aligned = cameraObject->transform().position();
    EXPECT_TRUE(near(aligned, framingNow().Position));

    cameraObject->transform().setPosition({9, 9, 9});
    framing->onEditorChange();  // same framing: the camera is left where it was put
    EXPECT_EQ(cameraObject->transform().position(), Vec3(9, 9, 9));
    framing->PaddingUp = 2;
    framing->onEditorChange();
    EXPECT_TRUE(near(cameraObject->transform().position(), framingNow().Position));
}

TEST(GameplayTypesTest, RegistersTheCameraTypesAfterTheirShellBase) {
    engine::TypeRegistry types;
    GameBoot::registerGameTypes(types);

    for (const char* name : {"CameraMultiTarget", "CameraMultiTargetDefinition", "SetCameraPadding",
                             "SetCameraFieldOfView", "FadeCameraMultiTarget", "LookCamera"}) {
        EXPECT_NE(types.find(name), nullptr) << name;
    }
    const engine::TypeInfo* limbs = types.find("AssignAllActiveAnimatorLimbsToCameraMultiTarget");
    // Stops the test on a missing type, because the next line dereferences the pointer.
    ASSERT_NE(limbs, nullptr);
    EXPECT_EQ(limbs->base(), types.find("Generator"));
    EXPECT_NE(types.findEnum(typeid(CameraMultiTarget::UpdateType)), nullptr);
}

}  // namespace
}  // namespace posegame::testing
