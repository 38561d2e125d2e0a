/*
 * Checks how a camera definition passes its rotation, paddings, smooth time and targets to the
 * framing on the main camera, and how it takes them back from there. The fixture fills one
 * definition with known values, and the tests assign it by hand or on start, save into it, edit
 * its list and clone it. The last two tests cover the helpers that place the main camera so that a
 * rectangle or a box fits the view, comparing them with closed-form distances.
 */
#include "gameplay/camera/CameraMultiTargetDefinition.h"
#include "gameplay/camera/CameraObject.h"
#include "gameplay/camera/CameraUtils.h"
#include "tests/gameplay/CameraFixture.h"

namespace posegame::testing {
namespace {

using engine::Vec3;

class CameraMultiTargetDefinitionTest : public CameraFixture {
protected:
    CameraMultiTargetDefinitionTest() {
        definition = &world.createObject("Step").addComponent<CameraMultiTargetDefinition>();
        // The eight values all differ, so a copy that mixes up two fields cannot pass unnoticed.
        definition->pitch = 10;
        definition->yaw = 20;
        definition->roll = 30;
        definition->paddingLeft = 1;
        definition->paddingRight = 2;
        definition->paddingUp = 3;
        definition->paddingDown = 4;
        definition->moveSmoothTime = 0.5f;
    }

    CameraMultiTargetDefinition* definition = nullptr;
};

TEST_F(CameraMultiTargetDefinitionTest, AssigningCopiesTheValuesAndTheTargets) {
    engine::SceneObject& a = target("A", {-1, 0, 0});
    engine::SceneObject& b = target("B", {1, 0, 0});
    definition->cameraGameObjects = {&a, &b};
    definition->assignToCamera();

    EXPECT_EQ(framing->Pitch, 10);
    EXPECT_EQ(framing->Yaw, 20);
    EXPECT_EQ(framing->Roll, 30);
    EXPECT_EQ(framing->PaddingLeft, 1);
    EXPECT_EQ(framing->PaddingRight, 2);
    EXPECT_EQ(framing->PaddingUp, 3);
    EXPECT_EQ(framing->PaddingDown, 4);
    EXPECT_EQ(framing->MoveSmoothTime, 0.5f);
    EXPECT_EQ(framing->_targets, definition->cameraGameObjects);
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "Assigning to camera with object count: 2"));
}

TEST_F(CameraMultiTargetDefinitionTest, EmptyListChangesOnlyTheValues) {
    engine::SceneObject& kept = target("Kept", {0, 0, 0});
    // An empty list in the definition means that the current targets stay. It must not clear them,
    // and the message with the object count is not logged either.
    framing->SetTargets({&kept});
    definition->assignTo(*framing);

    EXPECT_EQ(framing->PaddingDown, 4);
    ASSERT_EQ(framing->_targets.size(), 1u);
    EXPECT_EQ(framing->_targets[0], engine::Ref<engine::SceneObject>(&kept));
    EXPECT_FALSE(log.mentions("Assigning to camera"));
}

TEST_F(CameraMultiTargetDefinitionTest, AssignsOnStartAndOrientsAtOnceWhenAsked) {
    definition->cameraGameObjects = {&target("A", {-2, 0, 0}), &target("B", {2, 0, 0})};
    definition->assignOnStart = true;
    definition->orientCameraImmediatelyWhenAssigned = true;
    framing->updateCameraTransform = false;  // only the immediate alignment moves it
    world.frame();

    // This is read after the frame, when the definition's values are already in the framing. The
    // targets stand still, so it gives the pose the camera should have been put in.
    PositionAndRotation expected = framing->TargetPositionAndRotation();
    EXPECT_TRUE(near(cameraObject->transform().position(), expected.Position));
    EXPECT_EQ(framing->Yaw, 20);
}

TEST_F(CameraMultiTargetDefinitionTest, SavesClonesAndEditsItsList) {
    engine::SceneObject& a = target("A", {0, 0, 0});
    engine::SceneObject& b = target("B", {1, 0, 0});
    framing->SetTargets({&a, &b});
    framing->PaddingUp = 7;
    definition->saveCameraGameObjects();
    definition->saveCurrentCameraState();
    EXPECT_EQ(definition->cameraGameObjects, framing->_targets);
    EXPECT_EQ(definition->paddingUp, 7);
    // Saving overwrites what the definition held: the fixture's pitch of 10 gives way to the
    // framing's 0.
    EXPECT_EQ(definition->pitch, 0);

    // Removing and adding again moves A to the end, so the list goes from A, B to B, A. The order
    // is part of what is compared.
    definition->removeCameraObject(&a);
    definition->addCameraObject(&a);
    EXPECT_EQ(definition->cameraGameObjects,
              (std::vector<engine::Ref<engine::SceneObject>>{&b, &a}));

    engine::SceneObject& holder = world.createObject("Holder");
    CameraMultiTargetDefinition& copy = definition->clone(holder);
    EXPECT_EQ(copy.paddingUp, 7);
    EXPECT_EQ(copy.cameraGameObjects, definition->cameraGameObjects);
    EXPECT_EQ(holder.getComponent<CameraMultiTargetDefinition>(), &copy);
}

TEST_F(CameraMultiTargetDefinitionTest, FindsTheCameraObjectsOnItsOwnObject) {
    definition->sceneObject().addComponent<CameraObject>();
    engine::SceneObject& child = world.createObject("Child", &definition->transform());
    // The child carries a CameraObject as well, yet the expected list holds just the definition's
    // own object.
    child.addComponent<CameraObject>();
    definition->findChildCameraObjects();

    EXPECT_EQ(definition->cameraGameObjects,
              (std::vector<engine::Ref<engine::SceneObject>>{&definition->sceneObject()}));
}

TEST_F(CameraMultiTargetDefinitionTest, UsesItsOwnCameraWhenGiven) {
    engine::SceneObject& other = world.createObject("Other Camera");
    // The given camera has no CameraMultiTarget. The definition must warn and must not fall back
    // to the main camera, whose pitch therefore stays 0.
    definition->optionalCamera = &other.addComponent<engine::Camera>();
    definition->assignToCamera();

    EXPECT_EQ(framing->Pitch, 0);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                             "CameraMultiTargetDefinition 'Step' finds no CameraMultiTarget on "
                             "its camera"));
}

class CameraUtilsTest : public CameraFixture {};

TEST_F(CameraUtilsTest, PlacesTheMainCameraToFitARectangle) {
    float tanV = tanHalfVertical();
    float tanH = tanHalfHorizontal();
    // The arguments are half the width and half the height, and each limit is the distance at
    // which that half just fills the view. With a 4:3 screen and 60 degrees, 4 x 3 gives about 5.2
    // for both.
    engine::Vec2 limits = CameraUtils::calculateLimits(*camera, 4, 3);
    EXPECT_FLOAT_EQ(limits.x, 4 / tanH);
    EXPECT_FLOAT_EQ(limits.y, 3 / tanV);

    cameraObject->transform().setEulerAngles({30, 0, 0});
    // Half of 8 x 2: the width decides.
    float distance = 4 / tanH;
    float pitch = 30 * engine::math::kDegToRad;
    // The camera backs away along its tilted view. At 30 degrees and a distance of about 5.2 that
    // puts it 2.6 up and 4.5 back.
    CameraUtils::cameraToPlaneParallelToCameraPlane(world, 8, 2);
    EXPECT_TRUE(near(cameraObject->transform().position(),
                     {0, distance * std::sin(pitch), -distance * std::cos(pitch)}));

    // Here the full distance is taken along z, and the camera is raised until its tilted view
    // meets the box's centre: tan 30 times 5.2 is 3, so y becomes 2 + 3 = 5.
    CameraUtils::cameraToBounds(world, engine::Bounds({1, 2, 0}, {8, 2, 1}));
    EXPECT_TRUE(
        near(cameraObject->transform().position(), {1, 2 + std::tan(pitch) * distance, -distance}));
}

TEST_F(CameraUtilsTest, WithoutAMainCameraNothingMoves) {
    // Only the component is disabled and the object keeps its tag, but it no longer counts as the
    // main camera. The position asked for is then the zero vector, together with a warning.
    camera->setEnabled(false);
    EXPECT_EQ(CameraUtils::getCameraPositionForBounds(world, 8, 2), Vec3(0));
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Warning, "CameraUtils: there is no main camera to place"));
}

}  // namespace
}  // namespace posegame::testing
