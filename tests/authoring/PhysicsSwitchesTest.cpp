// The kit components that act on colliders or on contacts: collider switches, the trigger
// switch and the contact monitor, in a small physics scene.

#include "authoring/activation/EnableByCollisionTrigger.h"
#include "authoring/activation/EnableCollider.h"
#include "authoring/activation/SetColliderEnabled.h"
#include "authoring/timed/KeepComponentEnabledWhenColliding.h"
#include "tests/authoring/ContactFixture.h"

namespace posegame::testing {
namespace {

/// A small physics scene: the fixture's trigger zone and kinematic balls.
class PhysicsSwitchesTest : public ContactFixture {};

TEST_F(PhysicsSwitchesTest, ColliderSwitchesSetTheEnabledFlag) {
    auto& wall = object("Wall").addComponent<engine::BoxCollider>();
    auto& floor = object("Floor").addComponent<engine::BoxCollider>();
    wall.setEnabled(false);
    floor.setEnabled(false);
    auto& enabler = inactive<EnableCollider>("Enabler");
    // The null in the middle must be skipped without ending the loop, which the floor behind it
    // proves.
    enabler.colliders = {&wall, nullptr, &floor};
    enabler.sceneObject().setActive(true);
    EXPECT_TRUE(wall.enabled());
    EXPECT_TRUE(floor.enabled());

    auto& setter = inactive<SetColliderEnabled>("Setter");
    setter.collider = &wall;
    setter.sceneObject().setActive(true);
    EXPECT_FALSE(wall.enabled()) << "shouldEnable is false by default";
    setter.shouldEnable = true;
    // The flag is read at enabling, so the new value takes effect after switching the setter off
    // and on.
    setter.setEnabled(false);
    setter.setEnabled(true);
    EXPECT_TRUE(wall.enabled());
}

TEST_F(PhysicsSwitchesTest, EveryEntryIntoTheTriggerEnablesTheComponentEvenWhenDisabled) {
    Switchable& lamp = switchable("Lamp", false);
    auto& trigger = zone().addComponent<EnableByCollisionTrigger>();
    trigger.component = &lamp;
    // The component is disabled on purpose: contact callbacks still reach it, so entries count all
    // the same.
    trigger.setEnabled(false);
    engine::SceneObject& mover = ball();
    steps(2);
    EXPECT_FALSE(lamp.enabled());
    mover.transform().setPosition({0, 0, 0});
    steps(2);
    EXPECT_TRUE(lamp.enabled());

    lamp.setEnabled(false);
    steps(2);
    EXPECT_FALSE(lamp.enabled()) << "staying inside is no new entry";
    // The ball has to leave and be seen outside for two steps before its return counts as a new
    // entry.
    mover.transform().setPosition({-5, 0, 0});
    steps(2);
    mover.transform().setPosition({0.5f, 0, 0});
    steps(2);
    EXPECT_TRUE(lamp.enabled());
}

// The parameter is the monitor's `reverse` flag. Straight keeps the component on while something
// touches, reverse keeps it on while nothing does.
class ContactMonitorTest : public PhysicsSwitchesTest,
                           public ::testing::WithParamInterface<bool> {};

TEST_P(ContactMonitorTest, EachTickShowsWhetherAnythingTouchedSinceTheLast) {
    bool reverse = GetParam();
    Switchable& lamp = switchable("Lamp");
    engine::SceneObject& area = zone();
    // The zone is off while the monitor is set up, so its period starts with the fields filled in
    // and the ball in place.
    area.setActive(false);
    auto& monitor = area.addComponent<KeepComponentEnabledWhenColliding>();
    monitor.reverse = reverse;
    monitor.componentToEnable = &lamp;
    // With physics steps of 0.02 s, 24 steps make 0.48 s and 25 make 0.5 s, so a period slightly
    // below 0.5 falls due on the 25th step despite rounding.
    monitor.monitorPeriod = 0.49f;  // a tick every 25 frames of one physics step
    engine::SceneObject& mover = ball();
    area.setActive(true);
    const int tick = 25;

    steps(tick);
    EXPECT_EQ(lamp.enabled(), reverse) << "first tick, untouched";
    mover.transform().setPosition({0, 0, 0});
    steps(tick);
    EXPECT_EQ(lamp.enabled(), !reverse) << "touched during the second tick";
    mover.transform().setPosition({-5, 0, 0});
    steps(tick);
    EXPECT_EQ(lamp.enabled(), reverse) << "left before the third";

    monitor.setEnabled(false);  // stops the ticks
    // The ball goes back in and time for two ticks passes. A monitor still running would flip the
    // lamp, so an unchanged lamp shows that the ticks have ended.
    mover.transform().setPosition({0, 0, 0});
    steps(2 * tick);
    EXPECT_EQ(lamp.enabled(), reverse);
}

INSTANTIATE_TEST_SUITE_P(Directions, ContactMonitorTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Reverse" : "Straight"; });

}  // namespace
}  // namespace posegame::testing
