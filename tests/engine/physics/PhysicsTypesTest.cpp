/*
 * Loads templates from the physics test data and checks that the registered component types turn
 * them into working bodies, colliders and joints. The fixture registers the types and sets the
 * content root; a test then goes through loadTemplate and instantiate and finds components by type
 * and object name. Covered are copies that simulate apart from each other, field values after
 * loading, values refused on awake, and base types that cannot be created.
 */
#include "engine/physics/PhysicsTypes.h"
#include "tests/support/TestData.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/ContentError.h"
#include "engine/log/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/reflect/TypeRegistry.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace engine::testing {
namespace {

using ::testing::HasSubstr;

/// Degrees the object has turned about world Z from its starting pose.
float turnAboutZ(const SceneObject& object) {
    // Compares the right axis with world +X, so the result is the turn since the start only for an
    // object that began unrotated.
    return math::signedAngle(math::kRight, object.transform().right(), {0, 0, 1});
}

class PhysicsTypesTest : public PhysicsTest {
protected:
    // Types are registered before any template is loaded, because templates name their components
    // by type. `assets` is usable here: members are initialised before this body runs, and `world`
    // belongs to the base class.
    PhysicsTypesTest() {
        registerPhysicsTypes(world.service<TypeRegistry>());
        assets.setContentRoot(testData("physics"));
    }

    AssetLibrary& assets = world.service<AssetLibrary>();
};

TEST_F(PhysicsTypesTest, CopiesOfATemplateSimulateOnTheirOwnBodies) {
    SceneObject& rig = assets.loadTemplate("rig");
    SceneObject& first = assets.instantiate(rig, Vec3(0, 5, 0), math::kIdentity);
    SceneObject& second = assets.instantiate(rig, Vec3(10, 5, 0), math::kIdentity);
    for (SceneObject* copy : {&first, &second}) {
        // Pushed sideways: the frozen X axis holds, Z moves.
        componentAt<Rigidbody>(*copy, "Crate").addForce({20, 0, 20}, ForceMode::VelocityChange);
    }
    steps(50);  // one second

    for (SceneObject* copy : {&first, &second}) {
        SCOPED_TRACE(copy->transform().position().x);
        Vec3 origin = copy->transform().position();
        auto& hinge = componentAt<HingeJoint>(*copy, "Paddle");
        // Must be the Post of the same copy, not that of the template or of the other copy.
        EXPECT_EQ(hinge.connectedBody(), &componentAt<Rigidbody>(*copy, "Post"));
        EXPECT_NEAR(turnAboutZ(hinge.sceneObject()), 90, 3);
        EXPECT_NEAR(glm::length(hinge.transform().position() - (origin + Vec3(0, 0, 0.5f))), 0,
                    1e-3f);

        // Taken relative to the copy's origin, so both copies share the same numbers: x holds at
        // 3, y falls by 0.5 * 9.81 = 4.9 in one second, and z covers 20 at 20 units per second.
        Vec3 crate = componentAt<Rigidbody>(*copy, "Crate").position() - origin;
        EXPECT_NEAR(crate.x, 3, 1e-3f);
        EXPECT_NEAR(crate.y, -0.5f * 9.81f, 0.2f);
        EXPECT_NEAR(crate.z, 20, 0.5f);
        EXPECT_NEAR(glm::length(componentAt<Rigidbody>(*copy, "Post").position() - origin), 0,
                    1e-4f);
    }

    // A copy of a live copy gets bodies of its own, joined to each other.
    SceneObject& third = assets.instantiate(first, Vec3(20, 5, 0), math::kIdentity);
    auto& hinge = componentAt<HingeJoint>(third, "Paddle");
    EXPECT_EQ(hinge.connectedBody(), &componentAt<Rigidbody>(third, "Post"));
    // The source had already turned when it was copied, so the copy's turn is measured from the
    // angle it starts with.
    float turned = turnAboutZ(hinge.sceneObject());
    steps(25);
    // 25 steps are 0.5 s, half the earlier run: 45 degrees more for the copy, and 90 + 45 = 135
    // for the first.
    EXPECT_NEAR(turnAboutZ(hinge.sceneObject()) - turned, 45, 3);
    EXPECT_NEAR(turnAboutZ(componentAt<HingeJoint>(first, "Paddle").sceneObject()), 135, 3);
}

TEST_F(PhysicsTypesTest, EveryComponentTypeLoadsItsFields) {
    SceneObject& kit = assets.instantiate(assets.loadTemplate("kit"));
    // A frame passes first, so the values are read from components that are already running and
    // joints that have been built.
    world.frame();

    auto& body = componentAt<Rigidbody>(kit, "Body");
    EXPECT_FLOAT_EQ(body.mass(), 3);
    EXPECT_FLOAT_EQ(body.drag(), 0.5f);
    EXPECT_FLOAT_EQ(body.angularDrag(), 0.25f);
    EXPECT_FALSE(body.useGravity());
    EXPECT_TRUE(body.isKinematic());
    EXPECT_EQ(body.constraints(), RigidbodyConstraints::FreezePositionY |
                                      RigidbodyConstraints::FreezeRotationX |
                                      RigidbodyConstraints::FreezeRotationZ);
    const MethodInfo* setIsKinematic =
        world.service<TypeRegistry>().find("Rigidbody")->findMethod("setIsKinematic");
    ASSERT_NE(setIsKinematic, nullptr);
    // Calls the setter by way of the registry. The body was loaded as kinematic, so reading false
    // afterwards shows that the argument arrived.
    setIsKinematic->invoke(body, MethodArg(false));
    EXPECT_FALSE(body.isKinematic());

    auto& box = componentAt<BoxCollider>(kit, "Body");
    EXPECT_TRUE(box.isTrigger());
    EXPECT_EQ(box.center(), Vec3(0, 1, 0));
    EXPECT_EQ(box.size(), Vec3(2, 3, 4));
    auto& sphere = componentAt<SphereCollider>(kit, "Body");
    EXPECT_FALSE(sphere.isTrigger());
    EXPECT_EQ(sphere.center(), Vec3(1, 0, 0));
    EXPECT_FLOAT_EQ(sphere.radius(), 2);
    auto& capsule = componentAt<CapsuleCollider>(kit, "Body");
    EXPECT_EQ(capsule.center(), Vec3(0, 0, 1));
    EXPECT_FLOAT_EQ(capsule.radius(), 0.25f);
    EXPECT_FLOAT_EQ(capsule.height(), 3);
    EXPECT_EQ(capsule.direction(), 2);
    // Direction 2 is the Z axis, so the height of 3 appears as the Z extent.
    EXPECT_NEAR(capsule.bounds().size().z, 3, 0.05f);

    auto& ground = componentAt<MeshCollider>(kit, "Ground");
    ASSERT_NE(ground.sharedMesh(), nullptr);
    EXPECT_NEAR(ground.bounds().size().x, 1, 0.1f);
    EXPECT_NEAR(ground.bounds().center.y, -5, 0.05f);

    EXPECT_EQ(componentAt<FixedJoint>(kit, "Weld").connectedBody(), &body);

    auto& handle = componentAt<ConfigurableJoint>(kit, "Handle");
    EXPECT_EQ(handle.connectedBody(), &body);
    EXPECT_EQ(handle.anchor(), Vec3(0, 1, 0));
    EXPECT_EQ(handle.axis(), Vec3(0, 1, 0));
    EXPECT_EQ(handle.connectedAnchor(), Vec3(1, 2, 3));  // kept when the joint was built
    // With this on, the joint would work out the connected anchor from the poses, and the loaded
    // (1, 2, 3) would be lost.
    EXPECT_FALSE(handle.autoConfigureConnectedAnchor());
    EXPECT_EQ(handle.secondaryAxis(), Vec3(1, 0, 0));
    using Motion = ConfigurableJointMotion;
    EXPECT_EQ(handle.xMotion(), Motion::Locked);
    EXPECT_EQ(handle.yMotion(), Motion::Limited);
    EXPECT_EQ(handle.zMotion(), Motion::Locked);
    EXPECT_EQ(handle.angularXMotion(), Motion::Limited);
    EXPECT_EQ(handle.angularYMotion(), Motion::Locked);
    EXPECT_EQ(handle.angularZMotion(), Motion::Free);
    EXPECT_FLOAT_EQ(handle.linearLimit(), 0.5f);
    EXPECT_FLOAT_EQ(handle.lowAngularXLimit(), -20);
    EXPECT_FLOAT_EQ(handle.highAngularXLimit(), 40);
    EXPECT_FLOAT_EQ(handle.angularYLimit(), 30);
    EXPECT_FLOAT_EQ(handle.angularZLimit(), 15);

    auto& flap = componentAt<HingeJoint>(kit, "Flap");
    EXPECT_EQ(flap.connectedBody(), nullptr);
    EXPECT_TRUE(flap.useMotor());
    EXPECT_FLOAT_EQ(flap.motor().targetVelocity, -45);
    EXPECT_FLOAT_EQ(flap.motor().force, 10);
    EXPECT_TRUE(flap.motor().freeSpin);
    EXPECT_TRUE(flap.useLimits());
    EXPECT_FLOAT_EQ(flap.limits().min, -30);
    EXPECT_FLOAT_EQ(flap.limits().max, 60);
}

TEST_F(PhysicsTypesTest, OutOfRangeValuesAreRefusedWhenTheComponentAwakes) {
    // Must exist before instantiate, because the messages are logged while the components awake,
    // before any step.
    LogCapture log;
    SceneObject& refused = assets.instantiate(assets.loadTemplate("refused"));
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "Rigidbody on 'Weightless': mass must be "
                             "positive and finite; the value is ignored"));
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "CapsuleCollider on 'Pill': direction must be "
                             "0, 1 or 2; the value is ignored"));
    // Awake throws for this collider, yet the exception is logged and instantiate still returns
    // the whole object.
    EXPECT_TRUE(log.mentions("Exception in MeshCollider.awake on 'Hull'"));

    auto& weightless = componentAt<Rigidbody>(refused, "Weightless");
    // A refused value leaves the mass at 1, so the body can still be simulated.
    EXPECT_FLOAT_EQ(weightless.mass(), 1);
    auto& pill = componentAt<CapsuleCollider>(refused, "Pill");
    EXPECT_EQ(pill.direction(), 1);
    EXPECT_EQ(componentAt<MeshCollider>(refused, "Hull").sharedMesh(), nullptr);

    steps(25);  // the body falls as a dynamic one; the shapeless collider does no harm
    EXPECT_LT(weightless.position().y, 9);
    // Direction stayed at 1, the Y axis, so the capsule's length shows in y.
    EXPECT_NEAR(pill.bounds().size().y, 2, 0.05f);
}

TEST_F(PhysicsTypesTest, TheBaseTypesCanOnlyBeReferenced) {
    try {
        assets.loadTemplate("abstract-collider");
        // FAIL() returns from the test without throwing, so the handler below does not catch it.
        // An exception of another type fails the test as well.
        FAIL() << "the base Collider was created";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), HasSubstr("component type 'Collider' is abstract"));
    }
    const TypeRegistry& types = world.service<TypeRegistry>();
    // The bases are registered too, so find() and isA() work on them although they cannot be
    // created.
    EXPECT_TRUE(types.find("BoxCollider")->isA(*types.find("Collider")));
    EXPECT_TRUE(types.find("HingeJoint")->isA(*types.find("Joint")));
    EXPECT_FALSE(types.find("Joint")->canCreate());
}

}  // namespace
}  // namespace engine::testing
