/*
 * Runs a Puppet on a humanoid skeleton in a physics world and checks both directions of its work:
 * muscles (bodies with joints) driven towards the animated bones, and bones shown at the muscles'
 * poses by the mapping. Tests set weights, mode and state on the puppet, step frames of 0.02 s,
 * then compare body and bone positions. The muscles come into being in the first frame, so
 * settings for the build are made before it and muscles() is read after it. Since the mapping
 * overwrites the bones, tests that need the animated pose copy it early or read it from a hook
 * inside the frame.
 */
#include "engine/ik/IkBody.h"
#include "engine/ik/IkSystem.h"
#include "engine/log/Log.h"
#include "engine/puppet/PuppetRig.h"
#include "tests/engine/puppet/PuppetTestSupport.h"

#include <gmock/gmock.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace engine::testing {
namespace {

using Mode = Puppet::Mode;

/// Largest distance of a muscle's body from its bone's animated place.
float largestDrift(Puppet& puppet, const std::map<std::string, Vec3>& animated) {
    float largest = 0;
    for (PuppetMuscle& muscle : puppet.muscles()) {
        // at() throws for a bone the map lacks, so the map has to come from bonePlaces() of the
        // same puppet.
        Vec3 place = animated.at(muscle.target->name());
        largest = std::max(largest, glm::distance(muscle.rigidbody->position(), place));
    }
    return largest;
}

// Copies the bones' world positions by name, since a mapped puppet moves the bones themselves
// later on. Names must differ between bones, or one place replaces another.
std::map<std::string, Vec3> bonePlaces(Puppet& puppet) {
    std::map<std::string, Vec3> places;
    for (PuppetMuscle& muscle : puppet.muscles()) {
        places[muscle.target->name()] = muscle.target->position();
    }
    return places;
}

TEST_F(PuppetTest, BuildsElevenJointedMusclesAtTheHumanoidsBones) {
    Puppet& puppet = addPuppet();
    frames(1);
    std::vector<PuppetMuscle>& muscles = puppet.muscles();
    ASSERT_EQ(muscles.size(), PuppetRig::kHumanoidBones.size());
    std::map<std::string, std::string> parents;
    for (PuppetMuscle& muscle : muscles) {
        // An index into muscles(), negative for the root muscle, which has nothing to hang from
        // and so no joint.
        int parent = muscle.parent();
        parents[muscle.target->name()] = parent < 0 ? "" : muscles[parent].target->name();
        EXPECT_EQ(muscle.joint == nullptr, parent < 0) << muscle.target->name();
        if (muscle.joint) {
            EXPECT_EQ(muscle.joint->connectedBody(), muscles[parent].rigidbody.get());
        }
        // After a single frame the bodies have had no time to drift, so this shows where they were
        // built.
        EXPECT_NEAR(glm::distance(muscle.rigidbody->position(), muscle.target->position()), 0,
                    1e-3f);
        EXPECT_FALSE(muscle.rigidbody->isKinematic());
    }
    EXPECT_EQ(parents["Hips"], "");
    EXPECT_EQ(parents["Spine"], "Hips");
    EXPECT_EQ(parents["Head"], "Spine");
    EXPECT_EQ(parents["LeftUpperArm"], "Spine");
    EXPECT_EQ(parents["LeftForearm"], "LeftUpperArm");
    EXPECT_EQ(parents["RightThigh"], "Hips");
    EXPECT_EQ(parents["RightCalf"], "RightThigh");
    // Muscles live below the puppet, apart from the bones (so no animator or IK binds them).
    EXPECT_NE(character.transform().find("Muscles/LeftCalf Muscle"), nullptr);
}

TEST_F(PuppetTest, ExplicitBonesThatCannotBeMusclesAreReportedAndLeftOut) {
    LogCapture log;
    Puppet& puppet = addPuppet();
    SceneObject& elsewhere = world.createObject("Elsewhere");
    // Entries 1, 3 and 4 are the bad ones: a null, a repeat, and a transform outside the first
    // bone's subtree. The errors below come in this order.
    puppet.bones = {&bone("Hips"),          nullptr,
                    &bone("LeftThigh"),     &bone("LeftThigh"),
                    &elsewhere.transform(), &bone("LeftFoot")};
    frames(1);
    std::vector<std::string> built;
    for (PuppetMuscle& muscle : puppet.muscles()) {
        built.push_back(muscle.target->name());
    }
    EXPECT_THAT(built, ::testing::ElementsAre("Hips", "LeftThigh", "LeftFoot"));
    // Parent indices count built muscles, not entries of the bones list: LeftThigh is entry 2 but
    // muscle 1. It is also the foot's parent although the calf between them has no muscle, as
    // muscles join to the nearest ancestor that has one.
    EXPECT_EQ(puppet.muscles()[2].parent(), 1);
    EXPECT_THAT(log.texts(LogLevel::Error),
                ::testing::ElementsAre(
                    "Puppet on \"Humanoid\": bone 1 is missing; it gets no muscle",
                    "Puppet on \"Humanoid\": bone \"LeftThigh\" is listed twice; it gets no muscle",
                    "Puppet on \"Humanoid\": bone \"Elsewhere\" is not below \"Hips\"; it gets no "
                    "muscle"));
}

TEST_F(PuppetTest, MissingHumanoidBonesAreReported) {
    LogCapture log;
    // Has to happen before the first frame, when the puppet looks its bones up by name. One bone
    // lost costs one muscle, and the others are still built.
    bone("LeftCalf").setParent(nullptr);
    Puppet& puppet = addPuppet();
    frames(1);
    EXPECT_EQ(puppet.muscles().size(), PuppetRig::kHumanoidBones.size() - 1);
    EXPECT_TRUE(log.contains(
        LogLevel::Error, "Puppet on \"Humanoid\": no bone named \"LeftCalf\" below \"Humanoid\""));
}

TEST_F(PuppetTest, ActiveAndFullyPinnedItStaysAtItsPose) {
    Puppet& puppet = addPuppet(Mode::Active, 1, 1);
    frames(1);
    // Taken before the long run, as the reference for 3 s under gravity. Later the bones show the
    // muscles, so comparing the two then would prove little.
    auto animated = bonePlaces(puppet);
    frames(150);
    EXPECT_LT(largestDrift(puppet, animated), 0.03f);
    // Mapped fully, the shown bones are the muscles' poses, near the animation.
    EXPECT_NEAR(glm::distance(bone("Head").position(), animated.at("Head")), 0, 0.03f);
}

// One way of going limp. "Unpinned" has no weights but is alive; "Dead" keeps both weights at 1,
// so it falls only if the state overrides them.
struct LimpCase {
    const char* name;
    float pinWeight;
    float muscleWeight;
    Puppet::State state;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing case
// instead of the struct's raw bytes.
void PrintTo(const LimpCase& limp, std::ostream* out) {
    *out << limp.name;
}

class PuppetLimpTest : public PuppetTest, public ::testing::WithParamInterface<LimpCase> {};

TEST_P(PuppetLimpTest, FallsLimpOntoTheGround) {
    Puppet& puppet = addPuppet(Mode::Active, GetParam().pinWeight, GetParam().muscleWeight);
    puppet.state = GetParam().state;
    // 4 s, enough to fall and come to rest; the speed limit below fails if the ragdoll is still
    // tumbling or jittering.
    frames(200);
    float highest = 0;
    for (PuppetMuscle& muscle : puppet.muscles()) {
        Vec3 position = muscle.rigidbody->position();
        // The ground's top is at y = 0, so a body's centre may dip 5 cm at most.
        EXPECT_GT(position.y, -0.05f) << muscle.target->name() << " sank into the ground";
        highest = std::max(highest, position.y);
        EXPECT_LT(glm::length(muscle.rigidbody->velocity()), 0.3f) << muscle.target->name();
    }
    EXPECT_LT(highest, 0.5f);
    // The mapping shows the fallen ragdoll.
    EXPECT_LT(bone("Head").position().y, 0.5f);
}

// The last argument names each case after its struct, giving test names that end in /Unpinned and
// /Dead. GoogleTest needs these names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Puppet, PuppetLimpTest,
                         ::testing::Values(LimpCase{"Unpinned", 0, 0, Puppet::State::Alive},
                                           LimpCase{"Dead", 1, 1, Puppet::State::Dead}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PuppetTest, UnpinnedMusclesTurnASpunRagdollBackIntoItsPose) {
    // Without pins, gravity would drop the puppet and the ground would bend its joints. At zero
    // gravity only the spin disturbs the pose and only the muscles restore it.
    world.service<PhysicsWorld>().setGravity(Vec3(0));
    Puppet& puppet = addPuppet(Mode::Active, 0, 1);
    frames(1);
    int i = 0;
    for (PuppetMuscle& muscle : puppet.muscles()) {
        // Neighbours in the list get different spins, so joints bend rather than the whole body
        // turning as one: muscle 0 gets (0, -2, 1), muscle 1 (3, 2, 1), muscle 2 (6, -2, 1).
        muscle.rigidbody->setAngularVelocity({(i % 3) * 3.0f, (i % 2) * 4.0f - 2, 1});
        ++i;
    }
    frames(5);
    // Angle between two bones' world rotations. A turn of the whole body cancels out, which
    // matters because an unpinned puppet is free to keep turning. It reads the bones, so it sees
    // the muscles through the mapping.
    auto jointAngle = [this](const char* a, const char* b) {
        return math::angle(bone(a).rotation(), bone(b).rotation());
    };
    // Guards the test itself: if the spin bent nothing, the small angles checked at the end would
    // mean nothing.
    ASSERT_GT(jointAngle("LeftUpperArm", "LeftForearm"), 5.0f) << "the spin bent the elbow";
    frames(45);
    for (auto [a, b] : {std::pair{"LeftUpperArm", "LeftForearm"},
                        {"Spine", "LeftUpperArm"},
                        {"Hips", "LeftThigh"},
                        {"LeftThigh", "LeftCalf"},
                        {"Spine", "Head"}}) {
        EXPECT_LT(jointAngle(a, b), 1.5f) << a << " to " << b;
    }
}

TEST_F(PuppetTest, KinematicMusclesFollowTheAnimationAndShowNothing) {
    Puppet& puppet = addPuppet(Mode::Kinematic);
    frames(1);
    for (PuppetMuscle& muscle : puppet.muscles()) {
        EXPECT_TRUE(muscle.rigidbody->isKinematic());
    }
    // Local, so that moving the character leaves it alone. Only a mapping that wrote to the bone
    // could change it.
    Vec3 start = bone("Hips").localPosition();
    character.transform().setPosition({1, 0, 0});
    frames(3);
    EXPECT_EQ(bone("Hips").localPosition(), start);
    // The character jumped by 1 along x, and the kinematic bodies must have gone with it.
    EXPECT_NEAR(glm::distance(puppet.muscles()[0].rigidbody->position(), bone("Hips").position()),
                0, 1e-4f);
    EXPECT_EQ(puppet.modeBlend(), 0);
}

TEST_F(PuppetTest, SwitchingModesBlendsTheMapping) {
    Puppet& puppet = addPuppet(Mode::Active, 0, 0);
    frames(30);  // fallen
    float fallenHead = bone("Head").position().y;
    // The head stands at 1.57, so below 1.2 the mapped pose is clearly apart from the animated one
    // and the blend has something to show.
    ASSERT_LT(fallenHead, 1.2f);

    puppet.mode = Mode::Kinematic;
    frames(2);  // half-way through the blend out, still simulating
    // The blend moves by 0.2 a frame: 1 falls to 0.6 after two frames and reaches 0 after five.
    // Bodies turn kinematic only at 0, so the ragdoll keeps moving while it fades out.
    EXPECT_NEAR(puppet.modeBlend(), 0.6f, 1e-4f);
    EXPECT_TRUE(puppet.isSimulating());
    frames(3);
    EXPECT_EQ(puppet.modeBlend(), 0);
    EXPECT_FALSE(puppet.isSimulating());
    EXPECT_TRUE(puppet.muscles()[0].rigidbody->isKinematic());
    EXPECT_NEAR(bone("Head").position().y, 1.57f, 1e-4f);

    puppet.mode = Mode::Active;
    frames(1);
    EXPECT_TRUE(puppet.isSimulating());
    // Simulation starts again in the first frame of the blend in, at 0.2; four more frames bring
    // it to 1.
    EXPECT_NEAR(puppet.modeBlend(), 0.2f, 1e-4f);
    frames(4);
    EXPECT_EQ(puppet.modeBlend(), 1);
}

TEST_F(PuppetTest, DisabledModeOrComponentSimulatesNothingAndComesBackAtThePose) {
    Puppet& puppet = addPuppet(Mode::Active, 0, 0);
    frames(30);
    // Looked up after the frames, because the container is made with the muscles and find() gives
    // null before that.
    Transform& container = *character.transform().find("Muscles");

    puppet.setEnabled(false);
    EXPECT_FALSE(container.sceneObject().activeSelf());
    EXPECT_NEAR(bone("Head").position().y, 1.57f, 1e-4f) << "bones put back at once";

    // Moved while off, so the bodies must reappear at the new place and not where they were when
    // disabled.
    character.transform().setPosition({2, 0, 0});
    puppet.setEnabled(true);
    frames(1);
    EXPECT_TRUE(container.sceneObject().activeSelf());
    EXPECT_NEAR(puppet.muscles()[0].rigidbody->position().x, 2, 0.05f);

    puppet.mode = Mode::Disabled;
    // The blend out takes five frames; the container is switched off once it is done, so the mode
    // acts later than setEnabled(false) does.
    frames(6);
    EXPECT_FALSE(container.sceneObject().activeSelf());
    EXPECT_EQ(bone("Hips").localPosition(), Vec3(0, 0.95f, 0));
}

TEST_F(PuppetTest, FrozenBodiesStopWhereTheyAre) {
    Puppet& puppet = addPuppet(Mode::Active, 0, 0);
    frames(10);  // falling
    puppet.state = Puppet::State::Frozen;
    frames(1);
    // Read one frame after the change, when the state has taken effect. From here the position
    // must not move at all, hence the exact comparison.
    Vec3 held = puppet.muscles()[0].rigidbody->position();
    frames(20);
    EXPECT_TRUE(puppet.muscles()[0].rigidbody->isKinematic());
    EXPECT_EQ(puppet.muscles()[0].rigidbody->position(), held);
    // Thawing gives the bodies back to the simulation from where they were held, and the fall goes
    // on.
    puppet.state = Puppet::State::Alive;
    frames(20);
    EXPECT_LT(puppet.muscles()[0].rigidbody->position().y, held.y - 0.05f);
}

/// Turns the head a little further every update, as game code or an animator would.
class HeadTurner : public Component {
public:
    // Must be set before the first frame, since update() uses it unchecked.
    Ref<Transform> head;
    Quat rotation = math::kIdentity;
    void update() override {
        // Builds on its own stored rotation and never reads the bone back, so a mapped pose left
        // in the bone cannot creep into the expected value.
        rotation = math::angleAxis(2, math::kUp) * rotation;
        head->setLocalRotation(rotation);
    }
};

TEST_F(PuppetTest, TheIkKitAndOtherWritersSeeTheAnimatedPoseNotTheMapping) {
    IkBody& ik = character.addComponent<IkBody>();
    ASSERT_TRUE(ik.bindBones(character.transform()));
    ik.effector(EffectorType::LeftHand).setPosition({-0.5f, 1.2f, 0.2f});
    ik.effector(EffectorType::LeftHand).setPositionWeight(1);
    HeadTurner& turner = character.addComponent<HeadTurner>();
    turner.head = &bone("Head");
    Puppet& puppet = addPuppet(Mode::Active, 0, 0);
    // The body made the IK service already, so this hook runs after its solve: it sees what
    // animation and IK made of the frame. and before the puppets: what animation and IK made of the
    // frame.
    std::vector<Vec3> hips;
    std::vector<float> headErrors;
    world.addPhaseHook(FramePhase::SolveIk, [&] {
        hips.push_back(bone("Hips").localPosition());
        // Zero when both rotations agree. The absolute value is needed because a quaternion and
        // its negative are the same rotation, with a dot product of -1.
        headErrors.push_back(1 - std::abs(glm::dot(bone("Head").localRotation(), turner.rotation)));
    });
    frames(40);
    // Read between frames, the bone shows the fallen ragdoll, while the hook saw the hips at their
    // animated height within the same frames.
    ASSERT_LT(bone("Hips").position().y, 0.6f) << "the ragdoll has fallen";
    for (size_t i = 0; i < hips.size(); ++i) {
        EXPECT_NEAR(glm::distance(hips[i], Vec3(0, 0.95f, 0)), 0, 1e-5f) << "frame " << i;
        EXPECT_NEAR(headErrors[i], 0, 1e-6f) << "frame " << i;
    }
    // Switching off puts the bones back at once, with no frame in between, so the hand is where
    // the IK solve left it.
    puppet.setEnabled(false);
    EXPECT_NEAR(glm::distance(bone("LeftHand").position(), Vec3(-0.5f, 1.2f, 0.2f)), 0, 1e-3f)
        << "the hand's solve is untouched once the puppet is off";
}

/// Records what the puppet looked like when the rule ran.
class RecordingRule : public PuppetStartupRule {
public:
    int calls = 0;
    // Starts as true so that the test's check for false also fails if initialize() never ran.
    bool musclesBuilt = true;
    void initialize(Puppet& puppet) override {
        ++calls;
        musclesBuilt = puppet.transform().find("Muscles") != nullptr;
        // Changing the mode here shows that the rule's settings count for the build: the test adds
        // the puppet as Active and finds kinematic bodies.
        puppet.mode = Puppet::Mode::Kinematic;
    }
};

TEST_F(PuppetTest, TheStartupRuleRunsOnceBeforeTheMusclesAreBuilt) {
    RecordingRule& rule = world.createObject("Rule").addComponent<RecordingRule>();
    Puppet& puppet = addPuppet(Mode::Active);
    // Set before the first frame, which is when the rule runs. The further frames show that it is
    // not run again.
    puppet.initConfig = &rule;
    EXPECT_EQ(rule.calls, 0);
    frames(3);
    EXPECT_EQ(rule.calls, 1);
    EXPECT_FALSE(rule.musclesBuilt);
    EXPECT_TRUE(puppet.muscles()[0].rigidbody->isKinematic());
}

}  // namespace
}  // namespace engine::testing
