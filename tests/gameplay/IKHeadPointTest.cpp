/*
 * Checks a handle that drags a character's head goal, from start-up to the return after release.
 * The point works on an IkHeadEffector object, and dragging the handle moves that object directly.
 * Both tests run five frames before the first touch.
 */
#include "gameplay/guidepoints/IKHeadPoint.h"

#include "engine/ik/IkBody.h"
#include "engine/ik/IkHeadEffector.h"
#include "engine/tween/Ease.h"
#include "tests/gameplay/GuidePointFixture.h"

namespace posegame::testing {
namespace {

using engine::Vec3;

class IKHeadPointTest : public GuidePointFixture {
protected:
    IKHeadPointTest() : body(addCharacter("Girl")), point(addPoint<IKHeadPoint>("Head Point")) {
        head = &world.createObject("Head Goal", &levelObject->transform())
                    .addComponent<engine::IkHeadEffector>();
        head->ik = &body;
        // The goal starts on the head bone, so the first drag is measured from the head's own
        // place.
        head->transform().setPosition(body.head->position());
        point.ik = head;
    }

    engine::IkBody& body;
    IKHeadPoint& point;
    engine::IkHeadEffector* head = nullptr;
};

TEST_F(IKHeadPointTest, MovesOntoTheHeadAfterFourFramesAndDragsTheHeadGoal) {
    Vec3 headBone = body.head->position();
    world.frames(5);
    EXPECT_TRUE(point.initialized);
    expectNear(point.controlPoint->position(), headBone);
    expectNear(point.transform().position(), headBone);
    EXPECT_EQ(point.getProgress(), 1.0f);

    touchDown(headBone);
    dragTo(headBone + Vec3(0.1f, -0.05f, 0));
    expectNear(head->transform().position(), headBone + Vec3(0.1f, -0.05f, 0));
}

TEST_F(IKHeadPointTest, TheSnapBackToTheHeadIsNotStoppedByANewTouch) {
    world.frames(5);
    Vec3 start = point.controlPoint->position();
    touchDown(start);
    dragTo(start + Vec3(0.3f, 0, 0));
    world.frame();
    touchUp();
    EXPECT_TRUE(point.movingToBone);
    world.frames(5);
    // Touches and releases while the tween is still running. The handle must reach the head all
    // the same, unlike an IKGuidePoint, where a new touch ends the snap back.
    touchDown(point.controlPoint->position());
    touchUp();
    runSeconds(0.5f);
    EXPECT_FALSE(point.movingToBone);
    expectNear(point.controlPoint->position(), body.head->position(), 1e-3f);
}

}  // namespace
}  // namespace posegame::testing
