// The kit's event triggers: contact fire counts, the ray trigger, touches through a level's
// InputManager, the all-state watchers, the progress-speed trigger and the small ones.

#include "authoring/triggers/IsRendererVisible.h"
#include "authoring/triggers/PlayIfNotDisplayed.h"
#include "authoring/triggers/ProgressSpeedTrigger.h"
#include "authoring/triggers/TriggerEvent.h"
#include "authoring/triggers/TriggerEventOnCollision.h"
#include "authoring/triggers/TriggerEventOnCount.h"
#include "authoring/triggers/TriggerEventOnDistanceExceeded.h"
#include "authoring/triggers/TriggerEventOnRaycastCollisionBetweenTwoPoints.h"
#include "authoring/triggers/TriggerEventOnTouch.h"
#include "authoring/triggers/TriggerEventOnTouchHorizontalAxisMoved.h"
#include "authoring/triggers/TriggerEventWhenAllComponentsDisabled.h"
#include "authoring/triggers/TriggerEventWhenAllObjectsInactive.h"
#include "authoring/triggers/TriggerEventWhenComponentsEnabled.h"
#include "authoring/triggers/TriggerEventWhenObjectsActive.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "gameplay/progress/CustomValueProgressProvider.h"
#include "shell/input/InputManager.h"
#include "shell/level/Level.h"
#include "tests/authoring/ContactFixture.h"

#include <deque>
#include <functional>

namespace posegame::testing {
namespace {

// Adds call counters to the zone and ball helpers. Tests attach a counter before the frames or
// steps they measure, since earlier firings are not recorded.
class EventTriggersTest : public ContactFixture {
protected:
    /// Counts the invocations of an event without arguments.
    template <class... Args>
    int& counter(engine::Event<Args...>& event) {
        int& count = counts_.emplace_back(0);
        event.addListener([&count](Args...) { ++count; });
        return count;
    }

    // A deque keeps references to its elements valid when more are appended. The listeners and the
    // tests hold such references, which a growing vector could leave dangling.
    std::deque<int> counts_;
};

TEST_F(EventTriggersTest, ContactsFireByTheirFlagsAndCountOnlyWhileEnabled) {
    // Each case sends the ball through the zone twice. `fired` is what a listener heard and
    // `fireCount` what the trigger counted itself; both must agree with the table.
    struct Case {
        const char* name;
        std::function<void(TriggerEventOnCollision&, engine::Collider& other)> setUp;
        bool disabledForFirstVisit;
        int fired;
        int fireCount;
    };
    const Case cases[] = {
        {"defaults: each entry", [](auto&, auto&) {}, false, 2, 2},
        {"fire only once", [](auto& t, auto&) { t.fireOnlyOnce = true; }, false, 1, 1},
        {"exits only",
         [](auto& t, auto&) {
             // Entries are switched off, so each of the two visits fires once, on leaving.
             t.setTriggerOnEnter(false);
             t.setTriggerOnExit(true);
         },
         false, 2, 2},
        {"a disabled visit does not count", [](auto&, auto&) {}, true, 1, 1},
        {"once, after a disabled visit", [](auto& t, auto&) { t.fireOnlyOnce = true; }, true, 1, 1},
        {"the target collider", [](auto& t, auto& other) { t.optionalTargetCollider = &other; },
         false, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject& area = zone();
        auto& trigger = area.addComponent<TriggerEventOnCollision>();
        engine::SceneObject& mover = ball();
        c.setUp(trigger, *mover.getComponent<engine::Collider>());
        int& fired = counter(trigger.listenres);
        for (int visit = 0; visit < 2; ++visit) {
            // In the cases with a disabled visit the trigger is off for the whole first pass,
            // entry and exit, and on again before the second. Only one of the two entries can then
            // count, and it also leaves the single shot of fireOnlyOnce unspent.
            trigger.setEnabled(!(visit == 0 && c.disabledForFirstVisit));
            mover.transform().setPosition({0, 0, 0});
            // The steps let physics notice the contact before the ball leaves again. The ones
            // after the way out do the same for the exit, without which the second visit would not
            // be a new entry.
            steps(3);
            mover.transform().setPosition({-5, 0, 0});
            steps(3);
        }
        EXPECT_EQ(fired, c.fired);
        EXPECT_EQ(trigger.fireCount, c.fireCount);
        // Both objects go at once, because the next case builds its own zone at the same place and
        // a leftover ball or trigger would mix into its contacts.
        world.destroyImmediate(area);
        world.destroyImmediate(mover);
    }
}

TEST_F(EventTriggersTest, OnlyTheTargetColliderAndStayingContactsFireWhenAsked) {
    engine::SceneObject& area = zone();
    auto& trigger = area.addComponent<TriggerEventOnCollision>();
    engine::SceneObject& wanted = ball("Wanted");
    engine::SceneObject& other = ball("Other");
    // The target is the collider of the ball named "Other", so the ball in `wanted`, which moves
    // in first, is the one to be ignored.
    trigger.optionalTargetCollider = other.getComponent<engine::Collider>();
    trigger.setTriggerOnEnter(false);
    trigger.setTriggerOnStay(true);
    int& fired = counter(trigger.listenres);
    wanted.transform().setPosition({0, 0, 0});
    steps(4);
    EXPECT_EQ(fired, 0) << "another collider";
    // The zone reaches to 1 on each side, so a ball of radius 0.25 at 0.5 is wholly inside. The
    // first ball stays in the zone and still must not add firings.
    other.transform().setPosition({0.5f, 0, 0});
    steps(4);
    // Entries do not fire here, so of the four steps the one that brings the ball in may be
    // missing: at least 3 is asked for, not exactly 4.
    EXPECT_GE(fired, 3) << "one firing per step inside";
    EXPECT_EQ(trigger.fireCount, fired);
}

TEST_F(EventTriggersTest, ABodyLandingOnTheFloorFiresACollision) {
    engine::SceneObject& floor = object("Floor");
    // This box is not made a trigger, so the crate meets a solid floor with its top at 0.5, and
    // the component has to react to a collision instead of an overlap.
    floor.addComponent<engine::BoxCollider>().setSize({10, 1, 10});
    auto& trigger = floor.addComponent<TriggerEventOnCollision>();
    // A crate that bounces may touch the floor more than once; firing once keeps the expected
    // count at 1 however it settles.
    trigger.fireOnlyOnce = true;
    int& fired = counter(trigger.listenres);
    engine::SceneObject& crate = object("Crate");
    crate.transform().setPosition({0, 2, 0});
    crate.addComponent<engine::BoxCollider>();
    crate.addComponent<engine::Rigidbody>();
    world.frames(120);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(trigger.fireCount, 1);
}

TEST_F(EventTriggersTest, TheRayTriggerFiresOnABlockedOrAClearSegment) {
    // `fired` counts the calls of `listeners` in three steps, and `values` lists what
    // `valueListeners` received. The two differ: fireOnlyOnce limits the first but not the second,
    // and a blocked segment in reverse sends false each step without firing.
    struct Case {
        const char* name;
        bool reverse;
        bool wall;
        bool fireOnlyOnce;
        int fired;
        std::vector<bool> values;
    };
    const Case cases[] = {
        {"blocked", false, true, false, 3, {true, true, true}},
        {"blocked, once", false, true, true, 1, {true, true, true}},
        {"clear", false, false, false, 0, {}},
        {"reverse, clear", true, false, false, 3, {true, true, true}},
        {"reverse, blocked", true, true, false, 0, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject& wall = object("Wall");
        wall.transform().setPosition({3, 0, 0});
        wall.addComponent<engine::BoxCollider>();
        // An inactive wall takes no part in the ray test, which makes the segment clear.
        wall.setActive(c.wall);
        // Created inactive, so that the end points, the flags and the listeners are all in place
        // before the trigger first runs.
        auto& ray = inactive<TriggerEventOnRaycastCollisionBetweenTwoPoints>("Ray");
        ray.from = &object("From").transform();
        ray.to = &object("To").transform();
        // The two points alone span 0 to 2 and stop half a unit short of the wall. Only the
        // extension, which carries the ray on to 4, makes the blocked cases hit.
        ray.to->setPosition({2, 0, 0});
        ray.extendedLength = 2;  // reaches the wall's face at 2.5
        ray.reverse = c.reverse;
        ray.fireOnlyOnce = c.fireOnlyOnce;
        int& fired = counter(ray.listeners);
        std::vector<bool> values;
        ray.valueListeners.addListener([&](bool value) { values.push_back(value); });
        ray.sceneObject().setActive(true);
        steps(3);
        EXPECT_EQ(fired, c.fired);
        EXPECT_EQ(values, c.values);
        // The wall and the ray must go before the next case, whose segment lies in the same place.
        // The end points may stay, as they have no collider.
        world.destroyImmediate(wall);
        world.destroyImmediate(ray.sceneObject());
    }
}

// Touch triggers hear the InputManager of the level they lie in, so each test here puts its
// components on an object below the level.
class LevelTouchTest : public EventTriggersTest {
protected:
    /// A level with its InputManager and an object for the triggers, built before it wakes.
    LevelTouchTest() {
        engine::SceneObject& root = object("Level");
        // The root stays inactive while its children are added, so the level wakes with its input
        // and the triggers' object already below it.
        root.setActive(false);
        root.addComponent<Level>();
        object("Input", &root.transform()).addComponent<InputManager>();
        triggers = &object("Triggers", &root.transform());
        root.setActive(true);
    }
    // One event per frame, so each touch is handled, and its listeners called, before the test
    // goes on.
    void touch(engine::InputEventKind kind, engine::Vec2 position) {
        world.service<engine::Input>().queue(engine::InputEvent::touch(kind, 0, position));
        world.frame();
    }

    engine::SceneObject* triggers = nullptr;
};

TEST_F(LevelTouchTest, TouchTriggersHearTheLevelsInputWhileEnabled) {
    // Two components on one object, each with one flag, show that a trigger reports only the kind
    // of touch it was asked for.
    auto& downs = triggers->addComponent<TriggerEventOnTouch>();
    downs.notifyOfTouchDown = true;
    auto& ups = triggers->addComponent<TriggerEventOnTouch>();
    ups.notifyOfTouchUp = true;
    int& down = counter(downs.listeners);
    int& up = counter(ups.listeners);
    // The triggers start in this frame, before the first touch is sent.
    world.frame();
    touch(engine::InputEventKind::TouchDown, {100, 100});
    touch(engine::InputEventKind::TouchUp, {100, 100});
    EXPECT_EQ(down, 1);
    EXPECT_EQ(up, 1);

    downs.setEnabled(false);
    touch(engine::InputEventKind::TouchDown, {100, 100});
    EXPECT_EQ(down, 1) << "disabled: not listening";
    // Ends the touch that began while `downs` was off, so the next TouchDown is a new one. `ups`
    // is still enabled and hears it, which is why `up` reaches 2.
    touch(engine::InputEventKind::TouchUp, {100, 100});
    downs.setEnabled(true);
    touch(engine::InputEventKind::TouchDown, {100, 100});
    EXPECT_EQ(down, 2) << "enabled again: listening again";
    EXPECT_EQ(up, 2);
    // Triggers inside a level must find its input without the warning that a loose one gives.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
}

TEST_F(LevelTouchTest, HorizontalMovesAreSentScaled) {
    auto& axis = triggers->addComponent<TriggerEventOnTouchHorizontalAxisMoved>();
    axis.scale = 0.5f;
    std::vector<float> sent;
    axis.listeners.addListener([&](float value) { sent.push_back(value); });
    world.frame();
    touch(engine::InputEventKind::TouchDown, {100, 100});
    touch(engine::InputEventKind::TouchMove, {140, 120});
    touch(engine::InputEventKind::TouchMove, {120, 130});
    // Each move sends its step in x since the last event, times 0.5: 140 - 100 = 40 gives 20, and
    // 120 - 140 = -20 gives -10. The changes in y are not sent.
    EXPECT_EQ(sent, (std::vector<float>{20, -10}));
    axis.setEnabled(false);
    touch(engine::InputEventKind::TouchMove, {200, 130});
    EXPECT_EQ(sent.size(), 2u);
}

TEST_F(EventTriggersTest, ATouchTriggerOutsideALevelWarnsAndHearsNothing) {
    object("Loose").addComponent<TriggerEventOnTouch>();
    // No frame has run yet: the warning comes as soon as the component is added to an active
    // object, and it names that object.
    EXPECT_TRUE(log.mentions("TriggerEventOnTouch on 'Loose' lies in no level"));
}

TEST_F(EventTriggersTest, AllStateWatchersFireOnceWhenEveryEntryIsInTheirState) {
    // The start is mixed, one component on and one off, one object active and one not, so none of
    // the four watchers with entries may fire yet.
    Switchable& lamp = switchable("Lamp");
    Switchable& fan = switchable("Fan", false);
    engine::SceneObject& door = object("Door");
    engine::SceneObject& gate = object("Gate");
    gate.setActive(false);

    auto& allDisabled =
        object("All disabled").addComponent<TriggerEventWhenAllComponentsDisabled>();
    // The null entry is skipped: it neither blocks the firing nor breaks the check.
    allDisabled.components = {&lamp, nullptr, &fan};
    auto& allEnabled = object("All enabled").addComponent<TriggerEventWhenComponentsEnabled>();
    allEnabled.components = {&lamp, &fan};
    auto& allInactive = object("All inactive").addComponent<TriggerEventWhenAllObjectsInactive>();
    allInactive.objects = {&door, &gate};
    auto& allActive = object("All active").addComponent<TriggerEventWhenObjectsActive>();
    allActive.objects = {&door, &gate};
    auto& empty = object("Empty").addComponent<TriggerEventWhenObjectsActive>();
    int& disabledFired = counter(allDisabled.listeners);
    int& enabledFired = counter(allEnabled.listeners);
    int& inactiveFired = counter(allInactive.listeners);
    int& activeFired = counter(allActive.listeners);
    int& emptyFired = counter(empty.listeners);

    world.frame();
    EXPECT_EQ(emptyFired, 1) << "an empty list holds at once";
    // Counters only go up, so a sum of 0 means that each of the four is 0.
    EXPECT_EQ(disabledFired + enabledFired + inactiveFired + activeFired, 0);

    fan.setEnabled(true);
    gate.setActive(true);
    // Several frames in the same state show that a watcher fires when the state is reached and not
    // once per frame.
    world.frames(3);
    EXPECT_EQ(enabledFired, 1);
    EXPECT_EQ(activeFired, 1);
    EXPECT_TRUE(allEnabled.triggered);

    lamp.setEnabled(false);
    fan.setEnabled(false);
    door.setActive(false);
    gate.setActive(false);
    world.frames(3);
    EXPECT_EQ(disabledFired, 1);
    EXPECT_EQ(inactiveFired, 1);

    // The all-enabled and all-active states are reached a second time, after having been left in
    // between, and the watchers that already fired must stay quiet.
    lamp.setEnabled(true);
    fan.setEnabled(true);
    door.setActive(true);
    gate.setActive(true);
    world.frames(3);
    EXPECT_EQ(enabledFired, 1) << "fires once for its life";
    EXPECT_EQ(activeFired, 1);
    EXPECT_EQ(emptyFired, 1);
}

// Moves a goal's progress at a chosen pace and records each change of range the trigger reports:
// true on entering the fast range, false on leaving it.
class ProgressSpeedTest : public AuthoringFixture {
protected:
    // 32 frames a second: a 0.1 s tick every fourth frame (0.125 s).
    static constexpr float kFrame = 1.0f / 32.0f;

    ProgressSpeedTest() {
        // Progress starts at 1 and falls as the goal comes nearer, so movement is a decrease.
        provider.progress = 1;
        trigger.progressProvider = &provider;
        // Scaled to a tenth of a second, the pace of 0.001 a frame covers about 0.0032 and stays
        // below the limit, while 0.01 a frame covers about 0.032 and exceeds it.
        trigger.maxProgressPerTenthOfSecond = 0.02f;
        trigger.listeners.addListener([this](bool value) { heard.push_back(value); });
        // Switched on last, because the trigger needs its provider, its limit and its listener
        // from the first tick.
        trigger.sceneObject().setActive(true);
    }
    // The World's teardown disables the trigger after `heard` is gone.
    ~ProgressSpeedTest() override { trigger.listeners.removeAllListeners(); }
    /// Runs `seconds` of frames, covering `perFrame` of the goal each frame.
    void move(float perFrame, float seconds) {
        // Adding 0.5 rounds to the nearest whole frame: 0.25 s is 8 frames, and 0.6 s is 19.2, so
        // 19.
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame + 0.5f); ++frame) {
            // The progress changes before the frame runs, so a tick in that frame already sees it.
            provider.progress -= perFrame;
            world.frame(kFrame);
        }
    }

    CustomValueProgressProvider& provider =
        object("Goal").addComponent<CustomValueProgressProvider>();
    ProgressSpeedTrigger& trigger = inactive<ProgressSpeedTrigger>("Speed");
    std::vector<bool> heard;
};

TEST_F(ProgressSpeedTest, FastMovementIsInRangeAndTheFirstSlowTickLeavesItLater) {
    move(0.001f, 0.5f);
    EXPECT_TRUE(heard.empty()) << "slow";
    move(0.01f, 0.25f);
    EXPECT_EQ(heard, std::vector<bool>{true});
    move(0, 0.25f);
    EXPECT_TRUE(trigger.inRange) << "the reset waits 0.75 s";
    EXPECT_TRUE(trigger.isResetPending());
    // The first slow tick came about 0.875 s into the test, so its reset is due near 1.625 s. This
    // move ends at 1.5 s, just before it, and the next one at 1.75 s, just after.
    move(0.01f, 0.5f);
    EXPECT_EQ(heard, std::vector<bool>{true}) << "fast again while in range: the reset still waits";
    move(0.01f, 0.25f);
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true}))
        << "left 0.75 s after the slow tick, back at the next fast one";
}

TEST_F(ProgressSpeedTest, OneResetWaitsAtATimeSoAReturnStays) {
    move(0.01f, 0.5f);
    ASSERT_EQ(heard, std::vector<bool>{true});
    move(0, 0.6f);  // several slow ticks in range: one reset
    // Long enough to outlast a reset from each slow tick of the stop, had they all been scheduled.
    // Those after the first would fall due once the trigger is back in range and add another
    // false.
    move(0.01f, 1.5f);
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true}))
        << "no reset of a later slow tick puts it out again";
    EXPECT_FALSE(trigger.isResetPending());
}

TEST_F(ProgressSpeedTest, DisablingLeavesTheRangeAtOnce) {
    move(0.01f, 0.5f);
    ASSERT_TRUE(trigger.inRange);
    // The false arrives within this call, with no frame and no 0.75 s wait.
    trigger.setEnabled(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(EventTriggersTest, CountDistanceAndEnableTriggers) {
    auto& count = object("Count").addComponent<TriggerEventOnCount>();
    count.count = 3;
    int& counted = counter(count.listeners);
    for (int i = 0; i < 5; ++i) {
        count.increment();
        // The third increment, i = 2, reaches the count and fires; the fourth and fifth go past it
        // and must not fire again.
        EXPECT_EQ(counted, i >= 2 ? 1 : 0) << "increment " << i + 1;
    }

    auto& apart = inactive<TriggerEventOnDistanceExceeded>("Apart");
    apart.objA = &object("A").transform();
    apart.objB = &object("B").transform();
    apart.distance = 1;
    apart.fireOnlyOnce = false;
    int& far = counter(apart.listeners);
    apart.sceneObject().setActive(true);
    world.frame();
    EXPECT_EQ(far, 0);
    // Both objects began at the same point, distance 0. Now they are 2 apart, over the limit of 1,
    // and with fireOnlyOnce off each of the three frames fires.
    apart.objB->setPosition({0, 2, 0});
    world.frames(3);
    EXPECT_EQ(far, 3) << "every frame while too far apart";
    EXPECT_FLOAT_EQ(apart.lastDistance, 2);

    auto& once = inactive<TriggerEvent>("Once");
    once.disableThisRightAway = true;
    int& enabled = counter(once.listener);
    once.sceneObject().setActive(true);
    // Activation has fired the event and the component has then switched itself off. Enabling it
    // by hand is therefore a new enabling, which makes the second call.
    EXPECT_FALSE(once.enabled());
    once.setEnabled(true);
    EXPECT_EQ(enabled, 2);
}

TEST_F(EventTriggersTest, RendererVisibilityFollowsTheCameras) {
    engine::SceneObject& eye = object("Eye");
    auto& camera = eye.addComponent<engine::Camera>();
    engine::SceneObject& cube = object("Cube");
    cube.transform().setPosition({0, 0, 5});
    cube.addComponent<engine::MeshFilter>().setSharedMesh(
        engine::PrimitiveMeshes::create(engine::PrimitiveType::Cube));
    auto& renderer = cube.addComponent<engine::MeshRenderer>();
    auto& watch = object("Watch").addComponent<IsRendererVisible>();
    watch.renderer = &renderer;
    world.frame();
    EXPECT_TRUE(watch.isVisible);
    cube.transform().setPosition({0, 0, -5});
    world.frame();
    EXPECT_FALSE(watch.isVisible) << "behind the camera";
    // Back in front of the camera, so that the culling mask is the only thing left that can hide
    // the cube.
    cube.transform().setPosition({0, 0, 5});
    camera.setCullingMask(0);
    world.frame();
    EXPECT_FALSE(watch.isVisible) << "its layer is not drawn";
    // The mask draws every layer again, which leaves the disabled renderer as the only reason.
    camera.setCullingMask(~0u);
    renderer.setEnabled(false);
    world.frame();
    EXPECT_FALSE(watch.isVisible);
}

TEST_F(EventTriggersTest, AnItemsSceneShowsTheFirstTimeOnly) {
    auto& item = object("Item").addComponent<ItemModel>();
    // The order matters: both passes share one item, and the first sets DidDisplayItem, which
    // makes the second scene switch itself off.
    for (bool shownBefore : {false, true}) {
        SCOPED_TRACE(shownBefore ? "shown before" : "first time");
        auto& scene = inactive<PlayIfNotDisplayed>("Item Scene");
        scene.itemModel = &item;
        scene.sceneObject().setActive(true);
        world.frame();
        EXPECT_EQ(scene.sceneObject().activeSelf(), !shownBefore);
        EXPECT_TRUE(item.DidDisplayItem);
    }
    auto& orphan = object("Orphan").addComponent<PlayIfNotDisplayed>();
    world.frame();
    EXPECT_TRUE(orphan.sceneObject().activeSelf()) << "no item: warned, nothing done";
}

}  // namespace
}  // namespace posegame::testing
