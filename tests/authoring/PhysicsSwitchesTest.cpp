// The kit components that act on colliders or on contacts: collider switches, the trigger
// switch and the contact monitor, in a small physics scene.

#include "authoring/activation/EnableByCollisionTrigger.h"
#include "authoring/activation/EnableCollider.h"
#include "authoring/activation/SetColliderEnabled.h"
#include "authoring/timed/KeepComponentEnabledWhenColliding.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/authoring/AuthoringFixture.h"

namespace posegame::testing {
namespace {

class PhysicsSwitchesTest : public AuthoringFixture {
protected:
    /// A static trigger box of size 2 at the origin.
    engine::SceneObject& zone() {
        engine::SceneObject& made = object("Zone");
        auto& box = made.addComponent<engine::BoxCollider>();
        box.setSize(engine::Vec3(2));
        box.setIsTrigger(true);
        return made;
    }
    /// A kinematic ball of radius 0.25, moved by its transform, starting far from the zone.
    engine::SceneObject& ball() {
        engine::SceneObject& made = object("Ball");
        made.transform().setPosition({-5, 0, 0});
        made.addComponent<engine::SphereCollider>().setRadius(0.25f);
        made.addComponent<engine::Rigidbody>().setIsKinematic(true);
        return made;
    }
    /// Runs `count` frames of one physics step each.
    void steps(int count) { world.frames(count, world.time().fixedDeltaTime()); }
};

TEST_F(PhysicsSwitchesTest, ColliderSwitchesSetTheEnabledFlag) {
    auto& wall = object("Wall").addComponent<engine::BoxCollider>();
    auto& floor = object("Floor").addComponent<engine::BoxCollider>();
    wall.setEnabled(false);
    floor.setEnabled(false);
    auto& enabler = inactive<EnableCollider>("Enabler");
    enabler.colliders = {&wall, nullptr, &floor};
    enabler.sceneObject().setActive(true);
    EXPECT_TRUE(wall.enabled());
    EXPECT_TRUE(floor.enabled());

    auto& setter = inactive<SetColliderEnabled>("Setter");
    setter.collider = &wall;
    setter.sceneObject().setActive(true);
    EXPECT_FALSE(wall.enabled()) << "shouldEnable is false by default";
    setter.shouldEnable = true;
    setter.setEnabled(false);
    setter.setEnabled(true);
    EXPECT_TRUE(wall.enabled());
}

TEST_F(PhysicsSwitchesTest, EveryEntryIntoTheTriggerEnablesTheComponentEvenWhenDisabled) {
    Switchable& lamp = switchable("Lamp", false);
    auto& trigger = zone().addComponent<EnableByCollisionTrigger>();
    trigger.component = &lamp;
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
    mover.transform().setPosition({-5, 0, 0});
    steps(2);
    mover.transform().setPosition({0.5f, 0, 0});
    steps(2);
    EXPECT_TRUE(lamp.enabled());
}

class ContactMonitorTest : public PhysicsSwitchesTest,
                           public ::testing::WithParamInterface<bool> {};

TEST_P(ContactMonitorTest, EachTickShowsWhetherAnythingTouchedSinceTheLast) {
    bool reverse = GetParam();
    Switchable& lamp = switchable("Lamp");
    engine::SceneObject& area = zone();
    area.setActive(false);
    auto& monitor = area.addComponent<KeepComponentEnabledWhenColliding>();
    monitor.reverse = reverse;
    monitor.componentToEnable = &lamp;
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
    mover.transform().setPosition({0, 0, 0});
    steps(2 * tick);
    EXPECT_EQ(lamp.enabled(), reverse);
}

INSTANTIATE_TEST_SUITE_P(Directions, ContactMonitorTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Reverse" : "Straight"; });

}  // namespace
}  // namespace posegame::testing
