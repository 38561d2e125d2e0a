/*
 * Checks the scene actions that set or fade IK and puppet values, or hand a character over between
 * animation, IK and ragdoll. Typically a test puts an action on the fixture's inactive holder,
 * fills its fields, activates the holder and compares the driven objects after a counted number of
 * frames. Actions with the same set-or-tween behaviour share one table and two parameterised
 * tests. Frames stand for time at 60 a second, so 30 frames are 0.5 s. The order of add, fill and
 * activate matters, because some actions already act inside activate.
 */
#include "engine/anim/Animator.h"
#include "engine/ik/IkTypes.h"
#include "engine/log/Log.h"
#include "engine/puppet/PuppetTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "gameplay/rigs/DisableAllChildrenIK.h"
#include "gameplay/rigs/FadeInPuppetMappingWeight.h"
#include "gameplay/rigs/MonitorPuppetBehaviorState.h"
#include "gameplay/rigs/PuppetMasterInitializationConfig.h"
#include "gameplay/rigs/RigTypes.h"
#include "gameplay/rigs/SetBehaviourPuppetState.h"
#include "gameplay/rigs/SetIKArmReach.h"
#include "gameplay/rigs/SetIKBoneRotationWeight.h"
#include "gameplay/rigs/SetIKBoneWeight.h"
#include "gameplay/rigs/SetIKEffectorReach.h"
#include "gameplay/rigs/SetIKEffectorTarget.h"
#include "gameplay/rigs/SetIKHeadPositionWeight.h"
#include "gameplay/rigs/SetIKMaintainHeadRotation.h"
#include "gameplay/rigs/SetIKPull.h"
#include "gameplay/rigs/SetPuppetBehaviorMuscleSpring.h"
#include "gameplay/rigs/SetPuppetLimbPinWeight.h"
#include "gameplay/rigs/SetPuppetMasterMappingWeight.h"
#include "gameplay/rigs/SetPuppetMasterMode.h"
#include "gameplay/rigs/SetPuppetMasterState.h"
#include "gameplay/rigs/SetPuppetPinWeight.h"
#include "gameplay/rigs/SwitchIKToPuppet.h"
#include "gameplay/rigs/SwitchPuppetToIK.h"
#include "gameplay/rigs/SyncTransforms.h"
#include "gameplay/rigs/TransitionFromAnimationToIK.h"
#include "gameplay/rigs/TransitionFromIKToAnimation.h"
#include "gameplay/rigs/TransitionFromIKToHangingRagdoll.h"
#include "gameplay/rigs/TriggerEventOnPuppetState.h"
#include "shell/level/Level.h"
#include "tests/gameplay/IkPuppetActionFixture.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace posegame::testing {
namespace {

using engine::EffectorType;
using engine::IkChainType;
using engine::Puppet;
using engine::PuppetBehaviour;
using engine::Vec3;
using BehaviourState = PuppetBehaviour::State;

// --- Value actions --------------------------------------------------------------------------

/// One value action: places it with a target value and duration, and reads the value it drives.
struct ValueAction {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // Configures the action and activates it in one go, so any starting value has to be written
    // before this is called.
    std::function<void(IkPuppetActionTest&, float target, float duration)> place;
    std::function<float(IkPuppetActionTest&)> read;
    // Sets the driven value directly, without the action, to give a test a known starting point.
    std::function<void(IkPuppetActionTest&, float)> write;
};

// The caller has to name T, as it can't be deduced from a lambda; once it is named, the lambda
// converts to the std::function parameter.
template <class T>
void placeWith(IkPuppetActionTest& test, float target, float duration,
               std::function<void(T&, float)> fill) {
    // add switches the holder off first, so the new action stays idle while its fields are still
    // at their defaults.
    T& action = test.add<T>();
    fill(action, target);
    // Has to come before activate: with a duration of 0 the value is written inside that call,
    // with no frame run.
    action.duration = duration;
    test.activate();
}

// To cover another action, add a row; both tests below then run for it. A row must read and write
// the very value that its action drives, and that value must accept 0.2 and 0.9, the numbers the
// tests use.
const ValueAction kValueActions[] = {
    {"SetIKBoneWeight",
     [](auto& t, float v, float d) {
         placeWith<SetIKBoneWeight>(t, v, d, [&t](auto& a, float x) {
             a.ik = &t.ik;
             // The read and write entries of this row name the same effector, so the three have to
             // change together.
             a.effectorType = EffectorType::LeftHand;
             a.positionWeight = x;
         });
     },
     [](auto& t) { return t.ik.effector(EffectorType::LeftHand).positionWeight(); },
     [](auto& t, float x) { t.ik.effector(EffectorType::LeftHand).setPositionWeight(x); }},
    {"SetIKBoneRotationWeight",
     [](auto& t, float v, float d) {
         placeWith<SetIKBoneRotationWeight>(t, v, d, [&t](auto& a, float x) {
             a.ik = &t.ik;
             a.effectorType = EffectorType::RightFoot;
             a.rotationWeight = x;
         });
     },
     [](auto& t) { return t.ik.effector(EffectorType::RightFoot).rotationWeight(); },
     [](auto& t, float x) { t.ik.effector(EffectorType::RightFoot).setRotationWeight(x); }},
    {"SetIKHeadPositionWeight",
     [](auto& t, float v, float d) {
         placeWith<SetIKHeadPositionWeight>(t, v, d, [&t](auto& a, float x) {
             // This field takes the head effector, while the ik field in the other rows takes the
             // IkBody.
             a.ik = &t.head;
             a.positionWeight = x;
         });
     },
     [](auto& t) { return t.head.positionWeight; },
     [](auto& t, float x) { t.head.positionWeight = x; }},
    {"SetIKMaintainHeadRotation",
     [](auto& t, float v, float d) {
         placeWith<SetIKMaintainHeadRotation>(t, v, d, [&t](auto& a, float x) {
             a.ik = &t.ik;
             a.value = x;
         });
     },
     [](auto& t) { return t.ik.maintainHeadRotationWeight; },
     [](auto& t, float x) { t.ik.maintainHeadRotationWeight = x; }},
    {"SetPuppetMasterMappingWeight",
     [](auto& t, float v, float d) {
         placeWith<SetPuppetMasterMappingWeight>(t, v, d, [&t](auto& a, float x) {
             a.puppet = &t.puppet;
             a.mappingWeight = x;
         });
     },
     [](auto& t) { return t.puppet.mappingWeight; },
     [](auto& t, float x) { t.puppet.mappingWeight = x; }},
    {"SetPuppetPinWeight",
     [](auto& t, float v, float d) {
         placeWith<SetPuppetPinWeight>(t, v, d, [&t](auto& a, float x) {
             a.puppet = &t.puppet;
             a.pinWeight = x;
         });
     },
     [](auto& t) { return t.puppet.pinWeight; }, [](auto& t, float x) { t.puppet.pinWeight = x; }},
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of ValueAction.
// Without it a failing parameter would be printed as raw bytes.
void PrintTo(const ValueAction& action, std::ostream* out) {
    *out << action.name;
}

// WithParamInterface adds GetParam to the ordinary fixture, so these tests use the same scene as
// the TEST_F ones.
class ValueActionTest : public IkPuppetActionTest,
                        public ::testing::WithParamInterface<ValueAction> {};

TEST_P(ValueActionTest, ADurationOfZeroWritesAtOnce) {
    const ValueAction& action = GetParam();
    // Starting at 0.2 rather than at the target makes sure that the 0.9 read below was written by
    // the action.
    action.write(*this, 0.2f);
    action.place(*this, 0.9f, 0);
    EXPECT_FLOAT_EQ(action.read(*this), 0.9f);
}

// The 0.5 s tween takes 30 frames, checked after 1, 15 and 30 of them. The bounds leave the easing
// curve open: a linear tween would stand at about 0.223 after the first frame and at 0.55 half
// way, and both fit.
TEST_P(ValueActionTest, AnyOtherDurationTweensFromTheCurrentValue) {
    const ValueAction& action = GetParam();
    action.write(*this, 0.2f);
    action.place(*this, 0.9f, 0.5f);
    EXPECT_FLOAT_EQ(action.read(*this), 0.2f) << "nothing before the tween's first step";
    frames(1);
    float first = action.read(*this);
    // A tween that started from 0 instead of the current 0.2 would still be below 0.2 here, as one
    // frame is only a thirtieth of the way.
    EXPECT_GT(first, 0.2f);
    EXPECT_LT(first, 0.3f) << "it starts from the current value";
    frames(14);
    EXPECT_GT(action.read(*this), 0.5f);
    EXPECT_LT(action.read(*this), 0.9f);
    frames(15);
    EXPECT_FLOAT_EQ(action.read(*this), 0.9f) << "there after 0.5 s";
    // The tween is not kept: disabling the action changes nothing more.
    holder.setActive(false);
    EXPECT_FLOAT_EQ(action.read(*this), 0.9f);
}

// The lambda turns each row's name into the test's suffix, in place of gtest's default running
// index.
INSTANTIATE_TEST_SUITE_P(IkPuppetActions, ValueActionTest, ::testing::ValuesIn(kValueActions),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs the same half-finished tween twice. With the kill switch on, the value must stay where it
// was when the holder was disabled; with it off, the tween must run to its end although its action
// is inactive.
TEST_F(IkPuppetActionTest, SetPuppetPinWeightStopsItsTweenWhereItIsWhenDisabledIfAsked) {
    for (bool kill : {true, false}) {
        puppet.pinWeight = 0;
        SetPuppetPinWeight& action = add<SetPuppetPinWeight>();
        action.puppet = &puppet;
        action.pinWeight = 1;
        action.killTweenWhenDisabled = kill;
        activate();
        frames(15);
        // The wide bounds only make sure that the tween has begun and not finished. Otherwise the
        // checks after disabling would prove nothing.
        float halfway = puppet.pinWeight;
        ASSERT_GT(halfway, 0.3f);
        ASSERT_LT(halfway, 0.95f);
        holder.setActive(false);
        // Long enough for a tween that was not stopped to reach 1, so a value that has not moved
        // shows that it was killed.
        frames(30);
        if (kill) {
            EXPECT_EQ(puppet.pinWeight, halfway);
            EXPECT_FALSE(action.tween.isActive());
        } else {
            EXPECT_EQ(puppet.pinWeight, 1);
        }
        // The holder is shared by both rounds. If this action stayed on it, the next activate
        // would wake it together with the new one, and both would drive the pin weight.
        world.destroyImmediate(action);
    }
}

// Three actions sit on one holder and are checked straight after activate with no frame run, so
// each must do its work on activation.
TEST_F(IkPuppetActionTest, AtOnceSettersOfReachPullAndTarget) {
    SetIKArmReach& reach = add<SetIKArmReach>();
    reach.ik = &ik;
    // Added directly, since the add call above has already made the holder inactive.
    SetIKPull& pull = holder.addComponent<SetIKPull>();
    pull.ik = &ik;
    pull.chainType = IkChainType::RightLeg;
    pull.pull = 0.7f;
    SetIKEffectorTarget& target = holder.addComponent<SetIKEffectorTarget>();
    target.ik = &ik;
    target.effectorType = EffectorType::RightHand;
    target.target = &world.createObject("Goal").transform();
    activate();
    // No reach was given, so the 0.1 on both arms is the action's own default. The left leg is
    // checked to show that legs are not touched.
    EXPECT_FLOAT_EQ(ik.chain(IkChainType::LeftArm).reach(), 0.1f);
    EXPECT_FLOAT_EQ(ik.chain(IkChainType::RightArm).reach(), 0.1f);
    EXPECT_EQ(ik.chain(IkChainType::LeftLeg).reach(), 0);
    EXPECT_FLOAT_EQ(ik.chain(IkChainType::RightLeg).pull(), 0.7f);
    EXPECT_EQ(ik.chain(IkChainType::LeftLeg).pull(), 0);
    EXPECT_EQ(ik.effector(EffectorType::RightHand).target(), target.target);
    // Once it has acted, the action also holds the effector it looked up from the type.
    EXPECT_EQ(target.effector.get(), &ik.effector(EffectorType::RightHand));
}

// The list names effectors, but reach belongs to limb chains: LeftHand has to reach the LeftArm
// chain and RightFoot the RightLeg chain. The two chains not listed must stay at 0.
TEST_F(IkPuppetActionTest, SetIKEffectorReachTweensTheLimbsOfTheListedEffectors) {
    SetIKEffectorReach& action = add<SetIKEffectorReach>();
    action.ik = &ik;
    action.reach = 0.6f;
    action.effectors = {EffectorType::LeftHand, EffectorType::RightFoot};
    activate();
    // Unlike the value actions above, this one writes nothing during activate; with duration 0 the
    // value arrives with the first frame.
    EXPECT_EQ(ik.chain(IkChainType::LeftArm).reach(), 0) << "a tween even with duration 0";
    frames(1);
    EXPECT_FLOAT_EQ(ik.chain(IkChainType::LeftArm).reach(), 0.6f);
    EXPECT_FLOAT_EQ(ik.chain(IkChainType::RightLeg).reach(), 0.6f);
    EXPECT_EQ(ik.chain(IkChainType::RightArm).reach(), 0);
    EXPECT_EQ(ik.chain(IkChainType::LeftLeg).reach(), 0);

    // A value that differs from the action's 0.6 would reveal a write by the second activation,
    // which runs with an empty list.
    ik.chain(IkChainType::LeftArm).setReach(0.2f);
    action.effectors.clear();
    holder.setActive(false);
    activate();
    frames(2);
    EXPECT_FLOAT_EQ(ik.chain(IkChainType::LeftArm).reach(), 0.2f)
        << "an empty list changes nothing";
}

TEST_F(IkPuppetActionTest, SetPuppetBehaviorMuscleSpringTweensFromTheMuscleSpring) {
    puppet.muscleSpring = 100;
    // Set far from the spring value on purpose: a tween that took its start from the pin weight
    // would be near 10 after one frame, not above 100.
    puppet.pinWeight = 0.3f;
    SetPuppetBehaviorMuscleSpring& action = add<SetPuppetBehaviorMuscleSpring>();
    action.puppet = &puppet;
    action.muscleSpring = 300;
    activate();
    frames(1);
    EXPECT_GT(puppet.muscleSpring, 100);
    // The first step has to be less than a tenth of the way from 100 to 300. The remaining 29
    // frames complete 0.5 s, the action's default duration, as none is set here.
    EXPECT_LT(puppet.muscleSpring, 120);
    frames(29);
    EXPECT_FLOAT_EQ(puppet.muscleSpring, 300);
}

TEST_F(IkPuppetActionTest, SetPuppetLimbPinWeightPinsTheListedLimbsApart) {
    puppet.setEnabled(true);
    std::vector<engine::PuppetMuscle>& muscles = puppet.muscles();
    // Stops the test if the count differs, because indices 4 and 8 are used below without a check.
    ASSERT_EQ(muscles.size(), 11u);
    SetPuppetLimbPinWeight& action = add<SetPuppetLimbPinWeight>();
    action.puppet = &puppet;
    // Limbs are listed by their rigidbody, not by a muscle index, so the action has to find the
    // muscle that belongs to each body.
    action.limbs = {muscles[4].rigidbody, muscles[8].rigidbody};
    action.pinWeight = 0.25f;
    action.allOtherLimbsPinWeight = 0.75f;
    activate();
    for (size_t i = 0; i < muscles.size(); ++i) {
        // Exact comparison is fine here, as 0.25 and 0.75 have exact float values and are written
        // without a tween.
        EXPECT_EQ(muscles[i].pinWeight, i == 4 || i == 8 ? 0.25f : 0.75f) << "muscle " << i;
    }
}

// --- Start-time and per-frame actions --------------------------------------------------------

TEST_F(IkPuppetActionTest, ModeAndStateAreSetOnceWhenTheActionStarts) {
    // The mode to set is left at the action's default, which the check after the first frame shows
    // to be Active.
    SetPuppetMasterMode& mode = add<SetPuppetMasterMode>();
    mode.puppet = &puppet;
    SetPuppetMasterState& state = holder.addComponent<SetPuppetMasterState>();
    state.puppet = &puppet;
    state.state = Puppet::State::Dead;
    activate();
    EXPECT_EQ(puppet.mode, Puppet::Mode::Kinematic) << "not when enabled";
    frames(1);
    EXPECT_EQ(puppet.mode, Puppet::Mode::Active);
    EXPECT_EQ(puppet.state, Puppet::State::Dead);
    // A value that neither the fixture nor the action sets, so a second run of the action after
    // the holder is switched off and on would show.
    puppet.mode = Puppet::Mode::Disabled;
    holder.setActive(false);
    activate();
    frames(1);
    EXPECT_EQ(puppet.mode, Puppet::Mode::Disabled) << "once per life";
}

// The setter acts during activate, while the monitor copies the state in a frame. That is why the
// first check needs no frame and the second needs one.
TEST_F(IkPuppetActionTest, SetBehaviourPuppetStateAndTheMonitor) {
    SetBehaviourPuppetState& set = add<SetBehaviourPuppetState>();
    set.behaviourPuppet = &behaviour;
    set.state = BehaviourState::Unpinned;
    MonitorPuppetBehaviorState& monitor = holder.addComponent<MonitorPuppetBehaviorState>();
    monitor.puppetBehavior = &behaviour;
    activate();
    EXPECT_EQ(behaviour.state(), BehaviourState::Unpinned);
    frames(1);
    EXPECT_EQ(monitor.state, BehaviourState::Unpinned);
}

struct TriggerCase {
    const char* name;
    bool triggerOnlyOnce;
    // Each entry is set just before its frame runs, so a trigger that watches once a frame sees
    // every one of them.
    std::vector<BehaviourState> states;  // one a frame
    // Indices into states, starting at 0, of the frames in which the listeners must be called.
    std::vector<int> firedFrames;
};

void PrintTo(const TriggerCase& trigger, std::ostream* out) {
    *out << trigger.name;
}

class TriggerEventOnPuppetStateTest : public IkPuppetActionTest,
                                      public ::testing::WithParamInterface<TriggerCase> {};

// Feeds one state per frame and records the index of each frame in which the trigger fired. Only a
// change into the desired state counts, so staying in it must not fire again.
TEST_P(TriggerEventOnPuppetStateTest, FiresOnEachEntryIntoTheDesiredState) {
    TriggerEventOnPuppetState& trigger = add<TriggerEventOnPuppetState>();
    trigger.puppet = &behaviour;
    trigger.desiredState = BehaviourState::Puppet;
    trigger.triggerOnlyOnce = GetParam().triggerOnlyOnce;
    std::vector<int> fired;
    int frame = 0;
    // Captures frame by reference, and frame goes up only after the world has run, so the recorded
    // number is the index of the state that caused the call.
    trigger.listeners.addListener([&] { fired.push_back(frame); });
    activate();
    for (BehaviourState state : GetParam().states) {
        behaviour.setState(state);
        frames(1);
        ++frame;
    }
    EXPECT_EQ(fired, GetParam().firedFrames);
}

// Short names that keep each state sequence below readable on one line.
constexpr BehaviourState P = BehaviourState::Puppet;
constexpr BehaviourState U = BehaviourState::Unpinned;
constexpr BehaviourState G = BehaviourState::GetUp;

// In "Repeating", Puppet is entered at index 0, again at 4 after GetUp and at 7 after Unpinned;
// indices 1 and 5 only stay in it. "Once" stops after index 0 in spite of later entries, and
// "OnceAfterAWait" shows that frames in other states do not use up the single shot.
INSTANTIATE_TEST_SUITE_P(
    IkPuppetActions, TriggerEventOnPuppetStateTest,
    ::testing::Values(TriggerCase{"Repeating", false, {P, P, U, G, P, P, U, P}, {0, 4, 7}},
                      TriggerCase{"Once", true, {P, P, U, P, U, P}, {0}},
                      TriggerCase{"OnceAfterAWait", true, {U, U, G, P, P}, {3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IkPuppetActionTest, TriggerEventOnPuppetStateDoesNotFireAgainWhenReenabledUnchanged) {
    // desiredState is left at its default. The final count of one shows that the behaviour's
    // initial state matches it.
    TriggerEventOnPuppetState& trigger = add<TriggerEventOnPuppetState>();
    trigger.puppet = &behaviour;
    trigger.triggerOnlyOnce = false;
    int fired = 0;
    trigger.listeners.addListener([&] { ++fired; });
    activate();
    frames(2);
    // Only the component is switched off here, not its object. Enabling it again while the state
    // is unchanged must not count as a new entry.
    trigger.setEnabled(false);
    frames(1);
    trigger.setEnabled(true);
    frames(2);
    EXPECT_EQ(fired, 1);
}

TEST_F(IkPuppetActionTest, SyncTransformsCopiesWhatItsSwitchesSay) {
    engine::Transform& from = world.createObject("From").transform();
    engine::Transform& to = world.createObject("To").transform();
    from.setPosition({1, 2, 3});
    from.setEulerAngles({0, 90, 0});
    from.setLocalScale(Vec3(2));
    SyncTransforms& sync = add<SyncTransforms>();
    sync.from = &from;
    sync.to = &to;
    // One switch off and the others at their defaults: position and scale must be copied while the
    // rotation stays at identity.
    sync.rotation = false;
    activate();
    frames(1);
    EXPECT_EQ(to.position(), Vec3(1, 2, 3));
    EXPECT_EQ(to.rotation(), engine::math::kIdentity);
    EXPECT_EQ(to.localScale(), Vec3(2));
    // Changed while the action is running, so the switches must be read on each frame and not just
    // at the start.
    sync.rotation = true;
    frames(1);
    // Compared by angle, because a quaternion and its negative describe the same rotation.
    EXPECT_NEAR(engine::math::angle(to.rotation(), from.rotation()), 0, 1e-3f);
}

// --- Hand-overs between animation, IK and ragdoll --------------------------------------------

TEST_F(IkPuppetActionTest, SwitchIKToPuppetFrameByFrame) {
    SwitchIKToPuppet& action = add<SwitchIKToPuppet>();
    action.puppetMaster = &puppet;
    action.puppetBehaviour = &behaviour;
    action.ik = &ik;
    activate();
    frames(1);  // starts: first step
    EXPECT_TRUE(puppet.enabled());
    EXPECT_EQ(puppet.mode, Puppet::Mode::Active);
    EXPECT_TRUE(behaviour.enabled());
    EXPECT_EQ(behaviour.state(), BehaviourState::Puppet);
    EXPECT_TRUE(ik.enabled());
    frames(1);
    EXPECT_EQ(behaviour.state(), BehaviourState::Unpinned);
    EXPECT_TRUE(ik.enabled());
    frames(1);
    EXPECT_FALSE(ik.enabled());
}

TEST_F(IkPuppetActionTest, SwitchPuppetToIKFadesTheIkWeightInFromTheNextFrame) {
    // The behaviour is optional. Without one the action must still do the rest and leave the
    // scene's behaviour enabled.
    for (bool withBehaviour : {false, true}) {
        // Both rounds share these objects, so everything that the action changes is put back
        // first.
        puppet.setEnabled(false);
        puppet.mode = Puppet::Mode::Active;
        behaviour.setEnabled(true);
        ik.setEnabled(false);
        // Neither 0 nor 1, so the check after the first frame shows that the action resets the
        // weight before it fades.
        ik.positionWeight = 0.6f;
        SwitchPuppetToIK& action = add<SwitchPuppetToIK>();
        action.puppetMaster = &puppet;
        action.puppetBehaviour = withBehaviour ? &behaviour : nullptr;
        action.ik = &ik;
        activate();
        frames(1);
        EXPECT_TRUE(ik.enabled());
        EXPECT_EQ(ik.positionWeight, 0);
        EXPECT_TRUE(puppet.enabled());
        EXPECT_EQ(puppet.mode, Puppet::Mode::Kinematic);
        EXPECT_EQ(behaviour.enabled(), !withBehaviour);
        frames(1);
        EXPECT_GT(ik.positionWeight, 0) << "the fade begins one frame after the start";
        frames(15);
        EXPECT_LT(ik.positionWeight, 1);
        // With the 1 and 15 frames before, these make 30 frames of fade, which is the 0.5 s; the
        // start frame is not part of it.
        frames(14);
        EXPECT_FLOAT_EQ(ik.positionWeight, 1) << "0.5 s after it began";
        // Removes this round's action, so that the next activate does not restart it beside the
        // new one.
        world.destroyImmediate(action);
    }
}

// With a duration of 1 s the character must have arrived after 30 frames, while the IK weight is
// still rising and reaches 1 only after all 60.
TEST_F(IkPuppetActionTest, TransitionFromAnimationToIKMovesOverHalfTheDuration) {
    ik.positionWeight = 0;
    engine::Transform& destination = world.createObject("Destination").transform();
    destination.setPosition({2, 0, 0});
    TransitionFromAnimationToIK& action = add<TransitionFromAnimationToIK>();
    action.ik = &ik;
    action.optionalDestinationTransform = &destination;
    action.duration = 1;
    activate();
    frames(30);
    EXPECT_NEAR(character.transform().position().x, 2, 1e-4f);
    EXPECT_LT(ik.positionWeight, 1);
    frames(30);
    EXPECT_FLOAT_EQ(ik.positionWeight, 1);
}

TEST_F(IkPuppetActionTest, TransitionFromIKToAnimationWithMoveImmediately) {
    engine::Animator& animator = character.addComponent<engine::Animator>();
    engine::Transform& destination = world.createObject("Destination").transform();
    destination.setPosition({0, 0, 3});
    destination.setEulerAngles({0, 90, 0});
    TransitionFromIKToAnimation& action = add<TransitionFromIKToAnimation>();
    action.animator = &animator;
    action.ik = &ik;
    action.animatorDestinationTransform = &destination;
    // Affects the position alone: the character is at the destination after one frame, while
    // rotation and IK weight still take the full second.
    action.moveImmediately = true;
    action.rotate = true;
    action.duration = 1;
    action.targetIKMappingWeight = 0.25f;
    activate();
    frames(1);
    EXPECT_NEAR(glm::distance(character.transform().position(), Vec3(0, 0, 3)), 0, 1e-5f);
    EXPECT_GT(ik.positionWeight, 0.25f) << "the weight still fades";
    EXPECT_GT(engine::math::angle(character.transform().rotation(), destination.rotation()), 1);
    // With the first frame this makes 60, the whole duration, so weight and rotation must both
    // have arrived.
    frames(59);
    EXPECT_FLOAT_EQ(ik.positionWeight, 0.25f);
    EXPECT_NEAR(engine::math::angle(character.transform().rotation(), destination.rotation()), 0,
                1e-2f);
}

TEST_F(IkPuppetActionTest, TransitionFromIKToHangingRagdoll) {
    engine::SceneObject& joint = world.createObject("Hanger");
    joint.setActive(false);
    // The three weights start away from the values expected below, so each check proves a write.
    // No frame is run, so the whole switch must happen on activation.
    puppet.pinWeight = 1;
    puppet.mappingWeight = 0.2f;
    puppet.muscleWeight = 0.3f;
    TransitionFromIKToHangingRagdoll& action = add<TransitionFromIKToHangingRagdoll>();
    action.ik = &ik;
    action.configuredJoint = &joint.transform();
    action.puppetMaster = &puppet;
    activate();
    EXPECT_FALSE(ik.enabled());
    EXPECT_TRUE(joint.activeSelf());
    EXPECT_EQ(puppet.mappingWeight, 1);
    EXPECT_EQ(puppet.pinWeight, 0);
    EXPECT_EQ(puppet.muscleWeight, 1);
}

TEST_F(IkPuppetActionTest, FadeInPuppetMappingWeightWaitsThenFadesFromTheValueThen) {
    puppet.mappingWeight = 0;
    FadeInPuppetMappingWeight& action = add<FadeInPuppetMappingWeight>();
    action.puppetMaster = &puppet;
    action.delay = 0.5f;
    action.duration = 1;
    activate();
    frames(15);
    puppet.mappingWeight = 0.5f;  // changed during the wait: the fade starts from here
    frames(15);
    EXPECT_FLOAT_EQ(puppet.mappingWeight, 0.5f);
    // Two frames past the 30 of the delay give the fade room to start. A fade that had taken its
    // start value at activation would begin from 0 and be far below 0.5.
    frames(2);
    EXPECT_GT(puppet.mappingWeight, 0.5f);
    EXPECT_LT(puppet.mappingWeight, 0.6f);
    // A total of 92 frames covers the 30 of delay and the 60 of fade, with two to spare.
    frames(60);
    EXPECT_FLOAT_EQ(puppet.mappingWeight, 1);
}

TEST_F(IkPuppetActionTest, DisableAllChildrenIKReachesFifteenLevelsBelowTheLevel) {
    engine::SceneObject& levelObject = world.createObject("Level");
    levelObject.addComponent<Level>();
    // Brings the fixture's own IkBody below the level, so it serves as the ordinary case.
    character.transform().setParent(&levelObject.transform());
    engine::SceneObject& hidden = world.createObject("Hidden", &levelObject.transform());
    engine::IkBody& hiddenBody = hidden.addComponent<engine::IkBody>();
    hidden.setActive(false);
    engine::Transform* deep = &levelObject.transform();
    std::vector<engine::IkBody*> chain;
    // Builds a single line of nested objects with the level at depth 0, so chain[i] sits at depth
    // i + 1. The last two entries, 14 and 15, lie on either side of the limit.
    for (int depth = 1; depth <= 16; ++depth) {
        deep = &world.createObject("Depth " + std::to_string(depth), deep).transform();
        chain.push_back(&deep->sceneObject().addComponent<engine::IkBody>());
    }
    engine::SceneObject& actionObject = world.createObject("Step", &levelObject.transform());
    // The object is active, so the action does its work inside addComponent and no frame is needed
    // before the checks.
    actionObject.addComponent<DisableAllChildrenIK>();
    EXPECT_FALSE(ik.enabled());
    EXPECT_FALSE(hiddenBody.enabled()) << "inactive objects included";
    EXPECT_FALSE(chain[14]->enabled()) << "depth 15";
    EXPECT_TRUE(chain[15]->enabled()) << "depth 16 is beyond the search";
}

TEST_F(IkPuppetActionTest, DisableAllChildrenIKOutsideALevelWarns) {
    // Has to exist before the action is added, because the warning is logged during addComponent.
    engine::LogCapture log;
    holder.addComponent<DisableAllChildrenIK>();
    EXPECT_TRUE(ik.enabled());
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                             "DisableAllChildrenIK on \"Action\": no Level above it; it does "
                             "nothing"));
}

// --- Puppet start-up rule --------------------------------------------------------------------

class StartupRuleTest : public IkPuppetActionTest {
protected:
    /// A fresh puppet on its own humanoid, using a rule with these times; not yet started.
    Puppet& puppetWithRule(Puppet::Mode mode, float delay, float fade) {
        // Needs its own humanoid, since the fixture's character already has a puppet that started
        // without a rule.
        engine::SceneObject& other = engine::HumanoidSkeleton::build(world, "Other");
        other.transform().setPosition({3, 0, 0});
        rule = &world.createObject("Rule").addComponent<PuppetMasterInitializationConfig>();
        rule->switchToActiveOnInitialize = true;
        rule->initialDelayToSwitchToActive = delay;
        rule->fadeInMappingWeightDuration = fade;
        Puppet& made = other.addComponent<Puppet>();
        // The fields can still be set after addComponent, because the puppet reads them only when
        // it starts in the next frame.
        made.mode = mode;
        made.mappingWeight = 0.8f;
        made.initConfig = rule;
        return made;
    }

    // Replaced by each call of puppetWithRule, so it refers to the rule made last.
    PuppetMasterInitializationConfig* rule = nullptr;
};

// Both times are 0, with which an Active puppet would be switched within two frames. Three frames
// are thus enough to show that the rule leaves the other modes alone.
TEST_F(StartupRuleTest, APuppetThatIsNotActiveIsLeftAlone) {
    for (Puppet::Mode mode : {Puppet::Mode::Kinematic, Puppet::Mode::Disabled}) {
        Puppet& made = puppetWithRule(mode, 0, 0);
        frames(3);
        EXPECT_EQ(made.mode, mode);
        EXPECT_EQ(made.mappingWeight, 0.8f);
    }
}

// The 1 s delay is 60 frames: after 59 the puppet is still Kinematic, after 61 it is Active. The
// fade then has 30 frames to bring the mapping weight back to the 0.8 it was given, not to 1.
TEST_F(StartupRuleTest, DelayThenFadeTrace) {
    Puppet& made = puppetWithRule(Puppet::Mode::Active, 1, 0.5f);
    frames(1);
    EXPECT_EQ(made.mode, Puppet::Mode::Kinematic);
    EXPECT_EQ(made.mappingWeight, 0);
    ASSERT_FALSE(made.muscles().empty());
    EXPECT_TRUE(made.muscles()[0].rigidbody->isKinematic()) << "built kinematic from the start";
    frames(58);
    EXPECT_EQ(made.mode, Puppet::Mode::Kinematic) << "before 1 s";
    frames(2);
    EXPECT_EQ(made.mode, Puppet::Mode::Active);
    EXPECT_LT(made.mappingWeight, 0.8f);
    frames(30);
    EXPECT_FLOAT_EQ(made.mappingWeight, 0.8f) << "half a second later";
}

// Zero times still cost one frame: the puppet spends its first frame Kinematic with mapping weight
// 0, and the next restores both at once.
TEST_F(StartupRuleTest, WithBothTimesZeroItSwitchesAtTheNextFrame) {
    Puppet& made = puppetWithRule(Puppet::Mode::Active, 0, 0);
    frames(1);
    EXPECT_EQ(made.mode, Puppet::Mode::Kinematic) << "not in the frame it started";
    EXPECT_EQ(made.mappingWeight, 0);
    frames(1);
    EXPECT_EQ(made.mode, Puppet::Mode::Active);
    EXPECT_EQ(made.mappingWeight, 0.8f);
}

TEST_F(StartupRuleTest, TheRoutineBelongsToThePuppet) {
    Puppet& made = puppetWithRule(Puppet::Mode::Active, 0.5f, 0);
    frames(1);
    world.destroyImmediate(rule->sceneObject());
    // Together with the first frame this makes 32, just past the 30 of the delay, so the switch
    // must have come although the rule is gone.
    frames(31);
    EXPECT_EQ(made.mode, Puppet::Mode::Active) << "the rule's object going changes nothing";

    Puppet& stopped = puppetWithRule(Puppet::Mode::Active, 0.5f, 0);
    frames(1);
    stopped.sceneObject().setActive(false);
    // The delay would have run out during these frames. The puppet is still Kinematic after its
    // object returns, so the pending switch was dropped and not merely paused.
    frames(31);
    stopped.sceneObject().setActive(true);
    frames(1);
    EXPECT_EQ(stopped.mode, Puppet::Mode::Kinematic) << "stopped with the puppet's object";
}

// Needs no scene, so it uses a plain TEST with its own registry. The engine's types are registered
// before the rig types, one of which has PuppetStartupRule as its base.
TEST(IkPuppetTypesTest, RegisterAfterTheKitsTypes) {
    engine::TypeRegistry types;
    engine::registerIkTypes(types);
    engine::registerPuppetTypes(types);
    registerRigTypes(types);
    const engine::TypeInfo* config = types.find("PuppetMasterInitializationConfig");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->base(), types.find("PuppetStartupRule"));
    EXPECT_NE(types.find("SyncTransforms"), nullptr);
}

}  // namespace
}  // namespace posegame::testing
