/*
 * Exercises the hand prop through its public fields and methods: choosing a pose, following an
 * object, showing the iron and withdrawing behind the camera. Pose changes are observed through
 * log warnings, because the animator has no controller and names each trigger it is given.
 * Movement is observed by running frames and comparing transforms, so a test sets the target
 * first, steps the world and then looks at the finger tip or the model.
 */
#include "gameplay/hints/Hand.h"

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "tests/gameplay/GuidePointFixture.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace posegame::testing {
namespace {

using engine::Vec3;
using Pose = Hand::Pose;

/// A hand prop at the origin: "Model" (the animator, without a controller, so that each
/// trigger it is given shows as a warning naming it) holding an index finger tip and a middle
/// finger.
class HandTest : public ::testing::Test {
protected:
    HandTest() {
        engine::SceneObject& object = world.createObject("Hand");
        // Kept inactive until the fingers and offsets are assigned, so that activating it at the
        // end starts the hand with its fields in place.
        object.setActive(false);
        engine::SceneObject& model = world.createObject("Model", &object.transform());
        model.addComponent<engine::Animator>();
        tip = &world.createObject("Index Tip", &model.transform()).transform();
        tip->setLocalPosition({0, 0.5f, 0});
        middle = &world.createObject("Middle", &model.transform()).transform();
        middle->setLocalPosition({0.1f, 0.4f, 0});
        hand = &object.addComponent<Hand>();
        hand->pointingFingerTip = tip;
        hand->middleFinger = middle;
        hand->holdHandRotationOffset = {0, 0, 30};
        hand->flatHandRotationOffset = {0, 0, -45};
        object.setActive(true);
    }

    // The newest warning, or an empty string when nothing has been logged yet.
    std::string lastTrigger() const {
        std::vector<std::string> warnings = log.texts(engine::LogLevel::Warning);
        return warnings.empty() ? "" : warnings.back();
    }
    // Has to match the animator's warning word for word, including the object name "Model".
    static std::string triggerLine(const std::string& name) {
        return "Animator on 'Model' has no controller (parameter '" + name + "')";
    }

    engine::testing::TestWorld world;
    engine::LogCapture log;
    Hand* hand = nullptr;
    engine::Transform* tip = nullptr;
    engine::Transform* middle = nullptr;
};

// The cases share one hand and each asks for a pose other than the current one, because a repeated
// pose is ignored. A case with no finger expects the pose's own default centre: the middle finger
// for Flat, the index tip for Fist and ThumbsUp. Hold uses the finger it is handed.
TEST_F(HandTest, APoseFiresItsTriggerTakesItsOffsetAndCentresOnItsFinger) {
    engine::Transform& given = world.createObject("Thumb").transform();
    struct Case {
        Pose pose;
        engine::Transform* finger;
        const char* trigger;
        engine::Transform* centre;
        Vec3 offset;
    };
    // The fixture never assigns animator, so the hand has to find the one on its child by itself.
    EXPECT_EQ(hand->animator->sceneObject().name(), "Model");
    EXPECT_EQ(hand->centerTransform, &hand->transform());
    for (const Case& c : {Case{Pose::Fist, nullptr, "Make Fist", tip, Vec3(0)},
                          Case{Pose::Flat, nullptr, "Flatten", middle, {0, 0, -45}},
                          Case{Pose::Hold, &given, "Hold", &given, {0, 0, 30}},
                          Case{Pose::ThumbsUp, nullptr, "Thumbs Up", tip, Vec3(0)}}) {
        SCOPED_TRACE(c.trigger);
        hand->setPose(c.pose, engine::math::kIdentity, c.finger);
        EXPECT_EQ(lastTrigger(), triggerLine(c.trigger));
        EXPECT_EQ(hand->currentPose, c.pose);
        EXPECT_EQ(hand->centerTransform, c.centre);
        // Rotations are compared by the angle between them, since different Euler triples can
        // describe the same rotation.
        EXPECT_LT(engine::math::angle(hand->handRotationOffset, engine::math::fromEuler(c.offset)),
                  0.01f);
    }
    // The pose it is in already changes nothing.
    int warnings = log.count(engine::LogLevel::Warning);
    // A finger is passed on purpose: if the repeated call were acted on, the centre would move
    // from tip to this transform.
    hand->setPose(Pose::ThumbsUp, engine::math::kIdentity, &given);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), warnings);
    EXPECT_EQ(hand->centerTransform, tip);
}

TEST_F(HandTest, TheFingerLandsOnTheHandWhichFollowsAndLeavesBehindTheCamera) {
    hand->transform().setPosition({1, 2, 3});
    hand->setPose(Pose::Point, engine::math::kIdentity);
    world.frames(2);
    // The tip sits 0.5 above the model's origin, so the model has to shift for the tip, and not
    // the wrist, to land on the hand's position.
    expectNear(tip->position(), {1, 2, 3});

    engine::SceneObject& followed = world.createObject("Followed");
    followed.transform().setPosition({100, 2, 3});
    followed.transform().setEulerAngles({0, 90, 0});
    hand->followedObject = &followed.transform();
    world.frames(2);
    expectNear(tip->position(), {100, 2, 3}, 1e-3f);
    EXPECT_LT(engine::math::angle(hand->animator->transform().localRotation(),
                                  engine::math::fromEuler({0, 90, 0})),
              0.01f);

    // A centre far away brings the model at most kMaxPositionDelta nearer in a frame.
    engine::Transform& far = world.createObject("Far").transform();
    far.setPosition({0, 0, -1000});
    hand->setPose(Pose::Grab, engine::math::kIdentity, &far);
    world.frame();
    // The new centre is about 1000 units away, far more than one step allows, so the step's length
    // equals the limit exactly.
    EXPECT_NEAR(glm::length(hand->positionDelta), Hand::kMaxPositionDelta, 1e-3f);

    // The test keeps ownership of the prefab, so iron has to stay alive while the hand refers to
    // it.
    std::unique_ptr<engine::SceneObject> iron = engine::SceneObject::create("Iron");
    hand->ironPrefab = iron.get();
    hand->showIron();
    ASSERT_NE(hand->item, nullptr);
    EXPECT_EQ(hand->item->transform().parent(), &hand->transform());
    // The iron takes the place of the hand model, which is switched off while the hand itself
    // stays active.
    EXPECT_FALSE(hand->animator->sceneObject().activeSelf());
    world.frame();
    EXPECT_LT(engine::math::angle(hand->item->transform().rotation(),
                                  engine::math::fromEuler({0, 90, 0})),
              0.01f);

    engine::SceneObject& cameraObject = world.createObject("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setEulerAngles({30, 0, 0});  // looking down and along +Z
    cameraObject.addComponent<engine::Camera>();
    hand->moveBehindCamera(nullptr, 0.5f, true, 2);
    world.frames(40);
    // The object moves back 2 units along the camera's horizontal heading, from z = 3 to z = 1,
    // and keeps its height. Following the camera's tilted view by 30 degrees instead would have
    // raised it by 1 and moved it back by only about 1.73.
    expectNear(followed.transform().position(), {100, 2, 1}, 1e-3f);
    EXPECT_FALSE(hand->sceneObject().activeSelf());
}

}  // namespace
}  // namespace posegame::testing
