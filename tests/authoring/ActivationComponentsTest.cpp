// The activation components: switching components and objects on enable and through their
// operations, conditions, destruction and the distance switches.

#include "authoring/activation/DestroyGameObject.h"
#include "authoring/activation/DestroyObj.h"
#include "authoring/activation/DisableComponent.h"
#include "authoring/activation/DisableComponentWhenClose.h"
#include "authoring/activation/DisableGameObject.h"
#include "authoring/activation/DisableObject.h"
#include "authoring/activation/EnableComponent.h"
#include "authoring/activation/EnableComponentWhenClose.h"
#include "authoring/activation/EnableGameObject.h"
#include "authoring/activation/EnableIfAnotherDisabled.h"
#include "authoring/activation/EnableIfAnotherEnabled.h"
#include "tests/authoring/AuthoringFixture.h"

#include <gmock/gmock.h>

namespace posegame::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ActivationComponentsTest : public AuthoringFixture {};

TEST_F(ActivationComponentsTest, EnableComponentSwitchesTheMainTargetThenTheListSkippingGaps) {
    // switchable() attaches the journal after setting the state, so creating these four notes
    // nothing.
    Switchable& main = switchable("Main", false);
    Switchable& first = switchable("First", false);
    Switchable& second = switchable("Second", false);
    Switchable& gone = switchable("Gone", false);
    auto& enabler = inactive<EnableComponent>("Enabler");
    enabler.component = &main;
    // Second stands before First to tell list order from creation order. The null entry and the
    // destroyed component lie between them, so First coming on shows that a gap does not end the
    // list.
    enabler.additionalComponents = {&second, nullptr, &gone, &first};
    // Gone is already disabled, so its destruction adds no "Gone off" to the journal.
    world.destroyImmediate(gone.sceneObject());

    enabler.sceneObject().setActive(true);
    EXPECT_THAT(journal, ElementsAre("Main on", "Second on", "First on"));

    journal.clear();
    // This switch by the test writes "Main off". Second and First are still on, and enabling them
    // again notes nothing, so only "Main on" follows.
    main.setEnabled(false);
    enabler.enableComponent();  // the same work, for scene events
    EXPECT_THAT(journal, ElementsAre("Main off", "Main on"));
}

TEST_F(ActivationComponentsTest, DisableComponentThatDisablesItselfRestoresItsTargetsAtOnce) {
    Switchable& main = switchable("Main");
    Switchable& extra = switchable("Extra");
    auto& disabler = inactive<DisableComponent>("Disabler");
    disabler.component = &main;
    disabler.additionalComponents = {&extra};
    // With both flags set, one activation runs the full circle: the targets go off, the component
    // disables itself, and that disabling turns them on again, all before setActive(true) returns.
    disabler.reenableComponentsWhenDisabled = true;
    disabler.disableThisWhenFinished = true;

    disabler.sceneObject().setActive(true);
    EXPECT_THAT(journal, ElementsAre("Main off", "Extra off", "Main on", "Extra on"));
    EXPECT_FALSE(disabler.enabled());

    // Without the restoring flag its own disabling leaves the targets alone.
    journal.clear();
    disabler.reenableComponentsWhenDisabled = false;
    // The component had disabled itself, so this is a real change of state and runs its work
    // again; the targets were restored above and can be switched off once more.
    disabler.setEnabled(true);
    EXPECT_THAT(journal, ElementsAre("Main off", "Extra off"));
    EXPECT_FALSE(main.enabled());
}

TEST_F(ActivationComponentsTest, SelfDisablingObjectSwitchesRepeatOnEveryEnabling) {
    engine::SceneObject& door = object("Door");
    engine::SceneObject& lamp = object("Lamp");
    door.setActive(false);
    lamp.setActive(false);
    auto& opener = inactive<EnableGameObject>("Opener");
    opener.obj = &door;
    // The null entry comes first, so the lamp coming on shows that the list continues past a gap.
    opener.additionalObjects = {nullptr, &lamp};
    opener.autoDistableThisComponentRightAfterBecomingEnabled = true;

    opener.sceneObject().setActive(true);
    EXPECT_TRUE(door.activeSelf());
    EXPECT_TRUE(lamp.activeSelf());
    EXPECT_FALSE(opener.enabled());

    door.setActive(false);
    lamp.setActive(false);
    // Works as a fresh enabling only because the opener switched itself off after the first one.
    opener.setEnabled(true);
    EXPECT_TRUE(door.activeSelf());
    EXPECT_TRUE(lamp.activeSelf());
    EXPECT_FALSE(opener.enabled());

    auto& closer = object("Closer").addComponent<DisableGameObject>();  // acts on adding too
    // The component was enabled inside addComponent, before it had a target, so the explicit call
    // below is what closes the door. Its self-disabling flag is not set here, which is why it
    // stays enabled.
    closer.obj = &door;
    closer.disableGameObject();
    EXPECT_FALSE(door.activeSelf());
    EXPECT_TRUE(closer.enabled());
}

TEST_F(ActivationComponentsTest, DisableObjectActsOnceWhenItStarts) {
    engine::SceneObject& target = object("Target");
    auto& disabler = object("Disabler").addComponent<DisableObject>();
    // Setting the target after addComponent is early enough here, because start waits for the next
    // frame.
    disabler.objectToDisable = &target;
    EXPECT_TRUE(target.activeSelf()) << "start never runs inside the creating call";
    world.frame();
    EXPECT_FALSE(target.activeSelf());

    target.setActive(true);
    // Switching the object off and on enables the component again but must not repeat start; the
    // two frames below would reveal a late one.
    disabler.sceneObject().setActive(false);
    disabler.sceneObject().setActive(true);
    world.frames(2);
    EXPECT_TRUE(target.activeSelf());
}

// One row of the condition table: the condition's own enabled flag, whether its parent object is
// active, and whether EnableIfAnotherEnabled should act. EnableIfAnotherDisabled is expected to do
// the exact opposite in each row.
struct ConditionCase {
    const char* name;
    bool conditionEnabled;
    bool conditionObjectActive;
    bool ifEnabledActs;
};

class ConditionTest : public ActivationComponentsTest,
                      public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(ConditionTest, EnablesTheListOnlyWhenTheConditionHolds) {
    const ConditionCase& c = GetParam();
    engine::SceneObject& parent = object("Parent");
    // The condition sits on a child while only the parent is deactivated, so its own object keeps
    // its active flag. The EnabledOnInactiveObject row thus requires activity to be judged through
    // the hierarchy.
    Switchable& condition = object("Condition", &parent.transform()).addComponent<Switchable>();
    condition.setEnabled(c.conditionEnabled);
    parent.setActive(c.conditionObjectActive);

    Switchable& ifEnabledTarget = switchable("IfEnabledTarget", false);
    Switchable& ifDisabledTarget = switchable("IfDisabledTarget", false);
    auto& ifEnabled = inactive<EnableIfAnotherEnabled>("IfEnabled");
    ifEnabled.conditionComponent = &condition;
    ifEnabled.componentsToEnable = {&ifEnabledTarget};
    auto& ifDisabled = inactive<EnableIfAnotherDisabled>("IfDisabled");
    ifDisabled.conditionComponent = &condition;
    ifDisabled.componentsToEnable = {&ifDisabledTarget};
    // The condition has its final state before either component is activated; the results are
    // checked without a frame, so both must decide during their enabling.
    ifEnabled.sceneObject().setActive(true);
    ifDisabled.sceneObject().setActive(true);

    EXPECT_EQ(ifEnabledTarget.enabled(), c.ifEnabledActs);
    EXPECT_EQ(ifDisabledTarget.enabled(), !c.ifEnabledActs);
}

// The row names become test name suffixes, so gtest needs them unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Conditions, ConditionTest,
                         ::testing::Values(ConditionCase{"EnabledAndActive", true, true, true},
                                           ConditionCase{"EnabledOnInactiveObject", true, false,
                                                         false},
                                           ConditionCase{"DisabledAndActive", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActivationComponentsTest, AMissingConditionEnablesNothingAndSaysSo) {
    Switchable& target = switchable("Target", false);
    // EnableIfAnotherDisabled is the telling choice: a missing condition could pass for a disabled
    // one and switch the target on.
    auto& ifDisabled = inactive<EnableIfAnotherDisabled>("IfDisabled");
    ifDisabled.componentsToEnable = {&target};
    ifDisabled.sceneObject().setActive(true);
    EXPECT_FALSE(target.enabled());
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                             "EnableIfAnotherDisabled on 'IfDisabled' has no conditionComponent; "
                             "nothing is enabled"));
}

TEST_F(ActivationComponentsTest, DestroyGameObjectRemovesItsTargetAtTheEndOfTheFrame) {
    // The Ref becomes empty when its object is destroyed, so it shows the moment of removal: still
    // set after the activation, empty after the frame.
    engine::Ref<engine::SceneObject> target(&object("Target"));
    auto& destroyer = inactive<DestroyGameObject>("Destroyer");
    destroyer.objectToDelete = target;
    destroyer.sceneObject().setActive(true);
    EXPECT_TRUE(target);
    world.frame();
    EXPECT_FALSE(target);
    destroyer.destroy();  // its target is gone: nothing to do
}

TEST_F(ActivationComponentsTest, DestroyObjCountsScaledTimeFromItsCreation) {
    engine::Ref<engine::SceneObject> timed(&object("Timed"));
    timed->addComponent<DestroyObj>();
    // Only frames at time scale 1 add up: 3 × 0.125 = 0.375, ten paused frames add 0, and one more
    // eighth gives exactly 0.5, the delay in effect when no field is set.
    world.frames(3, kEighth);
    EXPECT_TRUE(timed) << "0.375 s passed";
    world.time().setTimeScale(0);
    world.frames(10, kEighth);
    EXPECT_TRUE(timed) << "paused game time does not count";
    world.time().setTimeScale(1);
    world.frame(kEighth);
    EXPECT_FALSE(timed) << "removed in the frame that reaches 0.5 s";
}

// Builds a hand and a switch measuring towards it, then moves the hand one frame at a time. The
// hand member refers to the hand of the latest distanceSwitch() call.
class DistanceSwitchTest : public ActivationComponentsTest {
protected:
    /// A switch of type T from a hand to a target at the origin, 1 unit apart at most.
    template <class T>
    T& distanceSwitch(Switchable& switched) {
        hand = &object("Hand");
        auto& made = object("Target").addComponent<T>();
        made.hand = &hand->transform();
        made.target = &made.transform();
        made.distance = 1;
        made.component = &switched;
        return made;
    }
    void moveHand(engine::Vec3 position) {
        // The frame after the move lets the switches measure the new position before the test
        // checks them.
        hand->transform().setPosition(position);
        world.frame();
    }

    engine::SceneObject* hand = nullptr;
};

TEST_F(DistanceSwitchTest, FiresOnceStrictlyInsideTheDistance) {
    Switchable& lid = switchable("Lid", false);
    auto& closeBy = distanceSwitch<EnableComponentWhenClose>(lid);
    moveHand({1, 0, 0});
    EXPECT_FALSE(lid.enabled()) << "exactly at the distance is not close";
    moveHand({0.99f, 0, 0});
    EXPECT_TRUE(lid.enabled());
    EXPECT_TRUE(closeBy.pickedUp);

    // Turning the lid off by hand makes a second firing visible. At 0.5 the hand is inside the
    // distance, yet pickedUp holds the switch back until repeats are allowed; the same position
    // then fires without the hand leaving first.
    lid.setEnabled(false);
    moveHand({0.5f, 0, 0});
    EXPECT_FALSE(lid.enabled()) << "picked up once only";

    closeBy.allowPickingUpMoreThanOnce = true;
    moveHand({0.5f, 0, 0});
    EXPECT_TRUE(lid.enabled());
}

TEST_F(DistanceSwitchTest, IgnoredAxesAndTheFarSide) {
    Switchable& lid = switchable("Lid", false);
    auto& above = distanceSwitch<EnableComponentWhenClose>(lid);
    // Without this flag the hand at (0, 50, 0) would be 50 away, well beyond the distance of 1.
    above.ignoreYAxisDistance = true;
    moveHand({0, 50, 0});
    EXPECT_TRUE(lid.enabled()) << "straight above counts as distance 0";

    Switchable& light = switchable("Light");
    // This call replaces the hand member, so the moves below carry the new switch's hand and leave
    // the first one where it is.
    auto& away = distanceSwitch<DisableComponentWhenClose>(light);
    // Reverses the comparison but keeps it strict: 1 does not fire, 1.01 does.
    away.whenFar = true;
    away.disableThisWhenPickedUp = true;
    moveHand({0, 0, 1});
    EXPECT_TRUE(light.enabled()) << "exactly at the distance is not far";
    moveHand({0, 0, 1.01f});
    EXPECT_FALSE(light.enabled());
    EXPECT_FALSE(away.enabled());
}

TEST_F(DistanceSwitchTest, AMissingHandMeasuresNothing) {
    Switchable& lid = switchable("Lid", false);
    distanceSwitch<EnableComponentWhenClose>(lid);
    // The fixture's raw hand pointer must not be used after this, so the test steps the frames
    // itself instead of calling moveHand(). A missing hand taken as distance 0 would switch the
    // lid on.
    world.destroyImmediate(*hand);
    world.frames(2);
    EXPECT_FALSE(lid.enabled());
}

}  // namespace
}  // namespace posegame::testing
