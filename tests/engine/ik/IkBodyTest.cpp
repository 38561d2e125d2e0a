/*
 * Checks how an IK body finds and validates its bones, maps effectors to bones and chains, limits
 * its weights and registers its types. Most tests use the complete character supplied by the
 * shared fixture, then break or change one thing. Problems show up in two ways: checkBones returns
 * a text that is empty when all is well, and binding or solving writes to the log. The solver's
 * geometry matters here only where a goal must start at its bone or an invalid body must stay
 * untouched.
 */
#include "engine/ik/IkBody.h"

#include "engine/ik/IkTypes.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "tests/engine/ik/IkTestSupport.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

using E = EffectorType;
using C = IkChainType;

class IkBodyTest : public IkTest {};

TEST_F(IkBodyTest, BindsTheConventionalNamesAndMapsEffectorsToBonesAndChains) {
    EXPECT_EQ(ik.checkBones(), "");
    EXPECT_EQ(ik.leftForearm.get(), character.transform().find("Hips/Spine/Chest/LeftShoulder/"
                                                               "LeftUpperArm/LeftForearm"));
    // The bone is a pointer to member, so it is looked up in the fixture's body when the case
    // runs. A null chain means that the effector belongs to no limb.
    struct Case {
        E type;
        Ref<Transform> IkBody::*bone;
        IkChain* chain;
    };
    const Case cases[] = {
        {E::Body, &IkBody::pelvis, nullptr},
        {E::LeftShoulder, &IkBody::leftUpperArm, &ik.chain(C::LeftArm)},
        {E::RightShoulder, &IkBody::rightUpperArm, &ik.chain(C::RightArm)},
        {E::LeftThigh, &IkBody::leftThigh, &ik.chain(C::LeftLeg)},
        {E::RightThigh, &IkBody::rightThigh, &ik.chain(C::RightLeg)},
        {E::LeftHand, &IkBody::leftHand, &ik.chain(C::LeftArm)},
        {E::RightHand, &IkBody::rightHand, &ik.chain(C::RightArm)},
        {E::LeftFoot, &IkBody::leftFoot, &ik.chain(C::LeftLeg)},
        {E::RightFoot, &IkBody::rightFoot, &ik.chain(C::RightLeg)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(ik.effector(c.type).type(), c.type);
        EXPECT_EQ(ik.effector(c.type).bone(), (ik.*c.bone).get());
        // Chains are compared by address: the shoulder and the hand of one side must share the
        // same chain object, not two equal ones.
        EXPECT_EQ(ik.chainOf(c.type), c.chain);
    }
    EXPECT_EQ(ik.chain(C::RightLeg).type(), C::RightLeg);
}

TEST_F(IkBodyTest, BindingAcceptsARigPrefixAndReportsMissingBonesByName) {
    SceneObject& other = world.createObject("Boy");
    SceneObject& hips = world.createObject("rig:Hips", &other.transform());
    world.createObject("rig:Spine", &hips.transform());
    IkBody& body = other.addComponent<IkBody>();
    LogCapture log;

    EXPECT_FALSE(body.bindBones(other.transform()));

    EXPECT_EQ(body.pelvis.get(), &hips.transform());
    EXPECT_NE(body.spine.get(), nullptr);
    EXPECT_EQ(body.chest.get(), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "IkBody on \"Boy\": no bone named \"LeftForearm\" below \"Boy\""));
    // Only the hips and the spine exist, found despite their "rig:" prefix; every other bone gets
    // its own warning.
    EXPECT_EQ(log.count(LogLevel::Warning), IkBody::kBoneCount - 2);
    // The check stops at the first problem and uses the field's name, whereas the warnings above
    // use the bone's name in the scene.
    EXPECT_EQ(body.checkBones(), "bone \"chest\" is missing");
}

TEST_F(IkBodyTest, CheckBonesNamesABoneOutOfItsChain) {
    ik.leftHand = ik.rightForearm;
    EXPECT_EQ(ik.checkBones(), "bone \"leftHand\" is not below \"leftForearm\"");
    // A bone does not count as below itself, so assigning the same transform to two neighbouring
    // fields is refused as well.
    ik.leftHand = ik.leftForearm;
    EXPECT_EQ(ik.checkBones(), "bone \"leftHand\" is not below \"leftForearm\"");
}

TEST_F(IkBodyTest, ABodyThatCannotBeSolvedIsLoggedOnceAndLeftAlone) {
    solve();
    aim(E::LeftHand, {-0.3f, 1.2f, 0.3f});
    Transform* forearm = ik.leftForearm.get();
    // Taken after a valid solve and after the goal is set, so that any later attempt to solve the
    // arm would show as a changed rotation.
    Quat before = forearm->localRotation();
    LogCapture log;
    world.destroyImmediate(ik.rightFoot->sceneObject());

    world.frames(3);

    // Three frames give one message, not three. One missing foot stops the whole body, including
    // the arm whose bones are all present.
    EXPECT_EQ(log.texts(LogLevel::Error),
              std::vector<std::string>{
                  "IkBody on \"Girl\": bone \"rightFoot\" is missing; it is not solved"});
    EXPECT_EQ(forearm->localRotation(), before);
}

TEST_F(IkBodyTest, AGoalLeftUnwrittenStartsAtItsBoneAndPinningTakesTheBonesPose) {
    IkEffector& hand = effector(E::LeftHand);
    Vec3 animated = hand.bone()->position();
    hand.setPositionWeight(1);  // a weight raised alone, no goal written
    solve();
    EXPECT_EQ(hand.position(), animated);
    EXPECT_LT(glm::distance(hand.bone()->position(), animated), 1e-6f);

    ik.leftHand->setPosition({-0.4f, 1.3f, 0.2f});  // something else moved the bone
    hand.pinToBone(0.5f, 2.0f);
    // Pinning replaces the goal remembered from the earlier solve with the bone's present
    // position.
    EXPECT_EQ(hand.position(), ik.leftHand->position());
    EXPECT_EQ(hand.positionWeight(), 0.5f);
    // The requested rotation weight of 2 is limited to 1.
    EXPECT_EQ(hand.rotationWeight(), 1.0f);
}

TEST_F(IkBodyTest, WeightsAreClampedAndABadWeightCountsAsZero) {
    IkEffector& foot = effector(E::LeftFoot);
    foot.setPositionWeight(-1);
    EXPECT_EQ(foot.positionWeight(), 0);
    foot.setRotationWeight(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(foot.rotationWeight(), 0);
    ik.chain(C::LeftArm).setPull(3);
    EXPECT_EQ(ik.chain(C::LeftArm).pull(), 1);
    // Infinity is treated as a bad value and gives 0, unlike the finite 3 above, which is limited
    // to 1.
    ik.chain(C::LeftArm).setReach(std::numeric_limits<float>::infinity());
    EXPECT_EQ(ik.chain(C::LeftArm).reach(), 0);
}

TEST_F(IkBodyTest, RegistersItsTypesFieldsAndEnumNames) {
    TypeRegistry types;
    registerIkTypes(types);
    const TypeInfo* body = types.find("IkBody");
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->findField("leftForearm"), nullptr);
    EXPECT_EQ(body->findField("leftForearm")->type().kind, ValueKind::Ref);
    EXPECT_EQ(body->findField("positionWeight")->type().kind, ValueKind::Float);
    EXPECT_NE(body->findField("maintainHeadRotationWeight"), nullptr);
    // One field per bone, plus positionWeight and maintainHeadRotationWeight. A new registered
    // field has to be added to this sum.
    EXPECT_EQ(body->fields().size(), IkBody::kBoneCount + 2u);
    const TypeInfo* head = types.find("IkHeadEffector");
    ASSERT_NE(head, nullptr);
    EXPECT_NE(head->findField("ik"), nullptr);
    const EnumInfo* effectors = types.findEnum(typeid(EffectorType));
    ASSERT_NE(effectors, nullptr);
    // Pins the numeric values behind the names, so reordering the enum fails here.
    EXPECT_EQ(*effectors->nameOf(8), "RightFoot");
    EXPECT_EQ(effectors->valueOf("LeftShoulder"), 1);
    EXPECT_EQ(*types.findEnum(typeid(IkChainType))->nameOf(2), "LeftLeg");
}

}  // namespace
}  // namespace engine::testing
