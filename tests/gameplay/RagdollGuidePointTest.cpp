/*
 * Checks a ragdoll guide point and its progress behaviours on a small two-body rig: a handle tied
 * by a locked joint to a limb. A test builds the rig and sets the point's fields first, then runs
 * past the snap that initialises the point, and only then touches it, drags it or asks it to solve
 * itself. Touches switch the handle's body between simulated and kinematic, and the joint passes
 * the handle's movement on to the limb. Behaviours are added before the snap, and each has its own
 * rule for when a solve may start, how long it takes and what it leaves behind.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "gameplay/guidepoints/RagdollGuidePoint.h"
#include "gameplay/progress/RagdollCollisionProgressProviderBehavior.h"
#include "gameplay/progress/RagdollGuidePointProgressProviderBehavior.h"
#include "gameplay/progress/RagdollPathProgressProviderBehavior.h"
#include "gameplay/progress/RagdollVicinityProgressProviderBehavior.h"
#include "tests/gameplay/GuidePointFixture.h"

#include <string>

namespace posegame {
namespace {

using engine::Vec3;
using testing::expectNear;

// A ragdoll point at the origin: its handle a body joined to a limb body just below it, with
// gravity off so that nothing falls while the tests look.
class RagdollGuidePointTest : public testing::GuidePointFixture {
protected:
    // Returns the point before its snap has run, so a test can still change fields or add
    // behaviours. The pointers limb, body and joint then refer to this rig; a second call
    // overwrites them, while the older objects stay in the world until the test destroys them.
    RagdollGuidePoint& addRagdollPoint(float handleMass = 2) {
        engine::SceneObject& limbObject = world.createObject("Limb", &levelObject->transform());
        limbObject.transform().setPosition({0, -0.1f, 0});
        limbObject.addComponent<engine::BoxCollider>().setSize(Vec3(0.1f));
        limb = &limbObject.addComponent<engine::Rigidbody>();
        limb->setUseGravity(false);
        limb->setMass(3);

        RagdollGuidePoint& point = addPoint<RagdollGuidePoint>("Hand");
        engine::SceneObject& handle = point.controlPoint->sceneObject();
        handle.setActive(false);  // the snap activates it
        handle.addComponent<engine::SphereCollider>().setRadius(0.02f);
        body = &handle.addComponent<engine::Rigidbody>();
        body->setUseGravity(false);
        body->setMass(handleMass);
        joint = &handle.addComponent<engine::ConfigurableJoint>();
        joint->setConnectedBody(limb);
        // With all three linear axes locked the limb has to follow the handle. The vicinity test
        // counts on this: it moves the handle and measures the limb.
        joint->setXMotion(engine::ConfigurableJointMotion::Locked);
        joint->setYMotion(engine::ConfigurableJointMotion::Locked);
        joint->setZMotion(engine::ConfigurableJointMotion::Locked);
        return point;
    }

    /// Runs past the limb snap, so that the point is initialised.
    void snap() { runSeconds(0.6f); }

    // The box is 0.2 thick along x, so its near face lies 0.1 before the centre: a centre at 1.3
    // puts the face at 1.2. It reaches 1 to either side in y and z, so a ray along x from the
    // origin cannot pass beside it.
    engine::BoxCollider& addWall(const std::string& layer, Vec3 centre) {
        engine::SceneObject& wall = world.createObject("Wall", &levelObject->transform());
        wall.setLayer(world.layers().indexOf(layer));
        wall.transform().setPosition(centre);
        auto& box = wall.addComponent<engine::BoxCollider>();
        box.setSize({0.2f, 2, 2});
        return box;
    }

    // Plain pointers into the world's objects, owning nothing. They are null until addRagdollPoint
    // runs and must not be read after their rig is destroyed.
    engine::Rigidbody* limb = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::ConfigurableJoint* joint = nullptr;
};

// The two runs bracket the delay: at 0.4 s nothing has happened, at 0.6 s the snap is done. The
// snap moves the point itself to where the handle stood and zeroes the handle's local position, so
// the handle keeps its place in the world at x = 0.2.
TEST_F(RagdollGuidePointTest, SnapsOntoItsLimbAfterTheDelayAndOnlyThenIsInitialised) {
    RagdollGuidePoint& point = addRagdollPoint();
    point.controlPoint->setLocalPosition({0.2f, 0, 0});
    runSeconds(0.4f);
    EXPECT_FALSE(point.isInitialized());
    EXPECT_FALSE(point.controlPoint->sceneObject().activeSelf());
    runSeconds(0.2f);
    EXPECT_TRUE(point.isInitialized());
    EXPECT_TRUE(point.controlPoint->sceneObject().activeSelf());
    expectNear(point.originalPosition, {0.2f, 0, 0});
    expectNear(point.transform().position(), {0.2f, 0, 0});
    EXPECT_EQ(point.controlPoint->localPosition(), Vec3(0));
    EXPECT_EQ(point.rb.get(), body);
    EXPECT_EQ(point.joint.get(), joint);
}

TEST_F(RagdollGuidePointTest, FlaggedAxesSnapToTheLimbAndAreHeldWhileTouched) {
    RagdollGuidePoint& point = addRagdollPoint();
    point.controlPoint->setLocalPosition({0.2f, 0, 0});
    // The two flags do different jobs: snapToOriginal picks the axes on which the original
    // position is taken from the limb, and maintainOriginalPositionWhenTouchDown picks those on
    // which a held handle is pulled back to it.
    point.snapToOriginal.y = true;
    point.maintainOriginalPositionWhenTouchDown.x = true;
    snap();
    expectNear(point.originalPosition, {0.2f, -0.1f, 0});  // y from the limb's body
    touchDown(point.controlPoint->position());
    // The body is put 1.0 away from its original x of 0.2. One step of 0.02 s takes back half of
    // that offset, so 1.2 becomes 0.7. The y given here is already the original one.
    body->setPosition({1.2f, -0.1f, 0});
    world.frame(0.02f);
    EXPECT_NEAR(body->position().x, 0.7f, 1e-3f);  // halfway back on x in one physics step
}

// A drag of 0.1 towards a wall: the ray looks 1.5 ahead whatever the move's length.
TEST_F(RagdollGuidePointTest, TheBoundsRayRefusesMovesTowardsImpenetrableLayersOnly) {
    // One wall and one set of ray settings; refused says whether the move must be turned down.
    struct Case {
        const char* layer;
        float wallDistance;
        int maskSetInTemplate;  // 0: the default
        float rayLength;
        bool refused;
    };
    // By default Obstacle and Water stop the move and Default does not. A mask of 1 replaces that
    // choice instead of adding to it: Default then blocks and Obstacle lets the move through. The
    // distance test is on the ray, so a wall at 1.2 refuses a move that would end 1.1 short of it,
    // and a ray of length 0 refuses nothing.
    const Case cases[] = {
        {"Obstacle", 1.2f, 0, 1.5f, true},  {"Obstacle", 1.6f, 0, 1.5f, false},
        {"Water", 1.2f, 0, 1.5f, true},     {"Default", 1.2f, 0, 1.5f, false},
        {"Default", 1.2f, 1, 1.5f, true},   {"Obstacle", 1.2f, 1, 1.5f, false},
        {"Obstacle", 1.2f, 0, 0.0f, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.layer) + " at " + std::to_string(test.wallDistance) +
                     ", mask " + std::to_string(test.maskSetInTemplate) + ", ray " +
                     std::to_string(test.rayLength));
        RagdollGuidePoint& point = addRagdollPoint();
        // Both fields are set before the snap, as a template's values would be, so the point
        // initialises with them.
        point.impenetrableLayerMasks = test.maskSetInTemplate;
        point.impenetrableObstacleRaycastLength = test.rayLength;
        // Half the wall's thickness is added so that its near face, not its centre, lies at
        // wallDistance.
        engine::BoxCollider& wall = addWall(test.layer, {test.wallDistance + 0.1f, 0, 0});
        snap();
        Vec3 here = point.controlPoint->position();
        Vec3 wanted = here + Vec3(0.1f, 0, 0);
        // A refused move gives back the current position, not a point shortened to the wall; an
        // accepted one comes back unchanged.
        expectNear(point.snapToBounds(wanted), test.refused ? here : wanted);
        // The rig and wall must be gone before the next case: a wall left at 1.2 would refuse the
        // moves that the later cases expect to pass.
        world.destroyImmediate(point.sceneObject());
        world.destroyImmediate(wall.sceneObject());
        world.destroyImmediate(limb->sceneObject());
    }
}

TEST_F(RagdollGuidePointTest, ARefusedDragLeavesTheHandleWhereItIs) {
    RagdollGuidePoint& point = addRagdollPoint();
    // The near face is at x = 1.2, within the default ray of 1.5 for a drag along x.
    addWall("Obstacle", {1.3f, 0, 0});
    snap();
    touchDown({0, 0, 0});
    dragTo({0.1f, 0, 0});
    world.frames(3, 0.02f);
    expectNear(point.controlPoint->position(), {0, 0, 0});
    // The step is measured from the last finger position, (0.1, 0, 0), so it is (0, 0.3, 0). The x
    // refused earlier is not made up afterwards: the handle ends at x = 0 while the finger is at
    // 0.1.
    dragTo({0.1f, 0.3f, 0});  // straight up: nothing in the way
    world.frames(3, 0.02f);
    expectNear(point.controlPoint->position(), {0, 0.3f, 0}, 1e-3f);
    // A move of no length casts nothing and stays.
    expectNear(point.snapToBounds(point.controlPoint->position()), point.controlPoint->position());
}

// A held handle is kinematic and has its original mass; a free one is simulated with
// massWhenTouchLifted. The snap already applies the lifted mass, so originalMass has to be read
// from the body before that: it stays 2 while the body weighs 0.25.
TEST_F(RagdollGuidePointTest, TouchMakesTheHandleKinematicAndOfItsOriginalMass) {
    RagdollGuidePoint& point = addRagdollPoint(2);
    point.massWhenTouchLifted = 0.25f;
    snap();
    EXPECT_FLOAT_EQ(point.originalMass, 2);
    EXPECT_FLOAT_EQ(body->mass(), 0.25f);
    EXPECT_FALSE(body->isKinematic());

    touchDown({0, 0, 0});
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FLOAT_EQ(body->mass(), 2);
    touchUp();
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FLOAT_EQ(body->mass(), 0.25f);

    // A cancelled touch must restore the same state as a lifted one, or the handle would stay
    // kinematic with no finger on it.
    touchDown({0, 0, 0});
    point.cancelTouch();
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FLOAT_EQ(body->mass(), 0.25f);

    // With this flag the lift no longer hands the body back to the simulation.
    point.maintainKinematic = true;
    touchDown({0, 0, 0});
    touchUp();
    EXPECT_TRUE(body->isKinematic());
}

TEST_F(RagdollGuidePointTest, WithoutALiftedMassTheMassNeverChanges) {
    RagdollGuidePoint& point = addRagdollPoint(2);
    snap();
    touchDown({0, 0, 0});
    EXPECT_FLOAT_EQ(body->mass(), 2);
    touchUp();
    // Asking for the mass update directly, with no finger down, must not change it either when
    // massWhenTouchLifted is left at its default.
    point.updateMass();
    EXPECT_FLOAT_EQ(body->mass(), 2);
}

// With a limit of 0.5 a touch 0.8 away is turned down and changes neither the flag nor the body,
// while one 0.3 away is taken.
TEST_F(RagdollGuidePointTest, ATouchBeyondTheTouchDistanceIsNotTaken) {
    RagdollGuidePoint& point = addRagdollPoint();
    point.touchDistanceToPointToMove = 0.5f;
    snap();
    touchDown({0.8f, 0, 0});
    EXPECT_FALSE(point.isTouchDown);
    EXPECT_FALSE(body->isKinematic());
    touchDown({0.3f, 0, 0});
    EXPECT_TRUE(point.isTouchDown);
}

// A point alone reports progress 1 and scale 1 and allows autocompletion, yet autocomplete returns
// false because there is no behaviour to carry it out. A true result from canAutocomplete is
// therefore no promise that a solve will start.
TEST_F(RagdollGuidePointTest, WithoutABehaviourItReportsTheBaseValuesAndSolvesNothing) {
    RagdollGuidePoint& point = addRagdollPoint();
    snap();
    EXPECT_EQ(point.progressBehavior.get(), nullptr);
    EXPECT_FLOAT_EQ(point.getProgress(), 1);
    EXPECT_FLOAT_EQ(point.getGuidePointSpriteScaleForProgress(0), 1);
    EXPECT_TRUE(point.canAutocomplete());
    EXPECT_FALSE(point.autocomplete(0.5f));
    EXPECT_FALSE(point.autocompleted);
}

TEST_F(RagdollGuidePointTest, TheBehaviourBelowThePointIsFoundAndLinked) {
    RagdollGuidePoint& point = addRagdollPoint();
    engine::SceneObject& holder = world.createObject("Progress", &point.transform());
    // The holder is inactive to show that the search for a behaviour below the point covers
    // inactive objects too. The link goes both ways: the point refers to the behaviour and the
    // behaviour to the point.
    holder.setActive(false);
    auto& behaviour = holder.addComponent<RagdollGuidePointProgressProviderBehavior>();
    snap();
    EXPECT_EQ(point.progressBehavior.get(), &behaviour);
    EXPECT_EQ(behaviour.guidePoint.get(), &point);
}

TEST_F(RagdollGuidePointTest, SpriteScalesShrinkBelowAQuarterExceptForCollisions) {
    RagdollGuidePointProgressProviderBehavior base;
    RagdollCollisionProgressProviderBehavior collision;
    EXPECT_NEAR(base.getGuidePointSpriteScaleForProgress(0.1f), 0.79f, 1e-5f);
    EXPECT_NEAR(base.getGuidePointSpriteScaleForProgress(0.0f), 0.65f, 1e-5f);
    EXPECT_FLOAT_EQ(base.getGuidePointSpriteScaleForProgress(0.3f), 1);
    EXPECT_FLOAT_EQ(collision.getGuidePointSpriteScaleForProgress(0.1f), 1);
}

// Adds a behaviour and the provider it reads to the ragdoll rig.
class RagdollBehaviourTest : public RagdollGuidePointTest {
protected:
    // The provider goes on first so that it is there when the behaviour is added; the vicinity
    // test reads behaviour.progressProvider before it has run a frame. Call this before snap(),
    // which links the behaviour to the point.
    template <class Behaviour, class Provider>
    Behaviour& addBehaviour(RagdollGuidePoint& point) {
        point.sceneObject().addComponent<Provider>();
        return point.sceneObject().addComponent<Behaviour>();
    }
};

// The request only starts a wait of about a second, whatever duration is passed; the trigger is
// looked at when the wait ends. A failed check clears autocompleting, and without that no later
// request could be accepted.
TEST_F(RagdollBehaviourTest, CollisionSolvesOnlyWhenTheLimbIsInsideAfterOneSecond) {
    RagdollGuidePoint& point = addRagdollPoint();
    auto& behaviour =
        addBehaviour<RagdollCollisionProgressProviderBehavior, CollisionTriggerProgressProvider>(
            point);
    snap();
    CollisionTriggerProgressProvider& trigger = *behaviour.collisionTriggerProgressProvider;
    trigger.insideTrigger = true;
    touchDown({0, 0, 0});
    EXPECT_TRUE(point.canAutocomplete());  // even while held
    EXPECT_TRUE(point.autocomplete(0.1f));
    EXPECT_FALSE(point.autocomplete(0.1f));  // one attempt at a time
    trigger.insideTrigger = false;           // the limb slips out during the wait
    runSeconds(1.05f);
    EXPECT_FALSE(point.autocompleted);
    EXPECT_FALSE(behaviour.autocompleting);

    trigger.insideTrigger = true;
    EXPECT_TRUE(point.autocomplete(0.1f));  // a later request tries again
    // 0.9 s is still too early and 0.9 + 0.15 = 1.05 s is past the wait, which pins it near one
    // second although the request asked for 0.1.
    runSeconds(0.9f);
    EXPECT_FALSE(point.autocompleted);
    runSeconds(0.15f);
    EXPECT_TRUE(point.autocompleted);
    // The limb weighed 3 before the solve.
    EXPECT_FLOAT_EQ(limb->mass(), 30);
    // The touch from the start of the test was never lifted, so it is the solve that makes the
    // body simulated again. Freezing x and z but not y leaves the handle free to move only up and
    // down.
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(hasConstraint(body->constraints(), engine::RigidbodyConstraints::FreezePositionX));
    EXPECT_TRUE(hasConstraint(body->constraints(), engine::RigidbodyConstraints::FreezePositionZ));
    EXPECT_FALSE(hasConstraint(body->constraints(), engine::RigidbodyConstraints::FreezePositionY));
}

TEST_F(RagdollBehaviourTest, PathSolvingReleasesTheLimbEvenWhileHeld) {
    RagdollGuidePoint& point = addRagdollPoint();
    auto& behaviour =
        addBehaviour<RagdollPathProgressProviderBehavior, PathProgressProvider>(point);
    snap();
    EXPECT_FLOAT_EQ(point.getProgress(), 1);  // a provider without a path
    touchDown({0, 0, 0});
    // canAutocomplete says no while the point is held, but autocomplete does not ask it: the call
    // below still succeeds, ends the touch and marks the point solved before it returns, with no
    // frame run.
    EXPECT_FALSE(point.canAutocomplete());
    EXPECT_TRUE(point.autocomplete(0.5f));
    EXPECT_FALSE(point.isTouchDown);
    EXPECT_TRUE(point.autocompleted);
    EXPECT_FALSE(body->isKinematic());
    // The joint is seen to be gone only after a frame has passed; from then on nothing ties the
    // limb to the handle.
    world.frame();
    EXPECT_EQ(point.joint.get(), nullptr);
    EXPECT_FALSE(point.autocomplete(0.5f));
    // Unlike the collision behaviour, this one keeps autocompleting set after the solve, and a
    // second request is refused.
    EXPECT_TRUE(behaviour.autocompleting);
}

TEST_F(RagdollBehaviourTest, VicinitySolvingCarriesTheHandleToTheTarget) {
    RagdollGuidePoint& point = addRagdollPoint();
    auto& behaviour =
        addBehaviour<RagdollVicinityProgressProviderBehavior, VicinityProgressProvider>(point);
    engine::SceneObject& target = world.createObject("Target", &levelObject->transform());
    // The target lies 5 deep in z, so the result shows whether z is left out as
    // ignoreZAxisDistance asks.
    target.transform().setPosition({1, 1, 5});
    VicinityProgressProvider& provider = *behaviour.progressProvider;
    provider.target = &target.transform();
    // Progress is measured on the limb although the solve moves the handle, so it can only fall if
    // the joint brings the limb along.
    provider.movedObject = &limb->transform();
    provider.ignoreZAxisDistance = true;
    snap();
    EXPECT_FLOAT_EQ(point.getProgress(), provider.getProgress());

    touchDown({0, 0, 0});
    EXPECT_TRUE(point.autocomplete(0.5f));
    EXPECT_FALSE(point.isTouchDown);
    // The body is kinematic while it is carried, even though the touch has ended. The duration
    // passed in counts here: at 0.3 s of 0.5 the point is not solved yet, at 0.6 s it is.
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(point.autocomplete(0.5f));
    runSeconds(0.3f);
    EXPECT_FALSE(point.autocompleted);
    runSeconds(0.3f);
    EXPECT_TRUE(point.autocompleted);
    expectNear(point.controlPoint->position(), {1, 1, 0}, 1e-3f);  // z stays the handle's
    EXPECT_TRUE(hasConstraint(body->constraints(), engine::RigidbodyConstraints::FreezePositionX));
    EXPECT_TRUE(hasConstraint(body->constraints(), engine::RigidbodyConstraints::FreezePositionZ));
    EXPECT_LT(provider.getProgress(), 0.1f);  // the limb came along
}

}  // namespace
}  // namespace posegame
