/*
 * Checks that haptic calls are recorded and that only deliverable ones reach the device. A
 * scripted device stands in for the motor, so a test can compare two lists: the requests kept by
 * the service and the vibrations the device received. A request that is not delivered still
 * appears in the first list.
 */
#include "engine/haptics/Haptics.h"

#include "engine/haptics/HapticsTypes.h"
#include "engine/haptics/ScriptedHapticsDevice.h"
#include "engine/reflect/TypeRegistry.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

class HapticsTest : public ::testing::Test {
protected:
    testing::TestWorld world;
    Haptics& haptics = world.service<Haptics>();
    // The service takes ownership of the device and hands back a reference, through which the
    // tests switch support off and read the vibrations.
    ScriptedHapticsDevice& device = haptics.setDevice(std::make_unique<ScriptedHapticsDevice>());
};

TEST_F(HapticsTest, RecordsTypesIntensitiesAndSharpnessInOrder) {
    // Lets the clock advance before the first request, whose time is compared with the world's
    // below.
    world.frames(6);
    haptics.play(HapticType::Success);
    haptics.playTransient(0.4f, 0.35f);
    haptics.playPattern({{0, 0.1f, 1, 0.5f}, {0.05f, 0.2f, 0.3f, 0.2f}});

    const auto& requests = haptics.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].kind, HapticRequestKind::Predefined);
    EXPECT_EQ(requests[0].type, HapticType::Success);
    EXPECT_DOUBLE_EQ(requests[0].time, world.time().time());
    EXPECT_EQ(requests[1].kind, HapticRequestKind::Transient);
    EXPECT_FLOAT_EQ(requests[1].intensity, 0.4f);
    EXPECT_FLOAT_EQ(requests[1].sharpness, 0.35f);
    ASSERT_EQ(requests[2].pulses.size(), 2u);
    EXPECT_FLOAT_EQ(requests[2].pulses[1].delay, 0.05f);
    for (const auto& request : requests) {
        EXPECT_TRUE(request.delivered);
    }
    EXPECT_EQ(device.vibrations().size(), 3u);
}

TEST_F(HapticsTest, SwitchOffOrUnsupportedDeviceRecordsButNeverVibrates) {
    haptics.setEnabled(false);
    haptics.play(HapticType::MediumImpact);
    // Each obstacle is lifted before the next one is set, so every request fails for a single
    // reason: switch off, no support, the None type, or a pattern without pulses.
    haptics.setEnabled(true);
    device.setSupported(false);
    haptics.playTransient(0.5f, 0.5f);
    device.setSupported(true);
    haptics.play(HapticType::None);
    haptics.playPattern({});

    ASSERT_EQ(haptics.requests().size(), 4u);
    for (const auto& request : haptics.requests()) {
        EXPECT_FALSE(request.delivered);
    }
    EXPECT_TRUE(device.vibrations().empty());
}

TEST_F(HapticsTest, OutOfRangeValuesAreRecordedAsAskedAndClampedForTheDevice) {
    haptics.playTransient(1.26f, -0.2f);
    haptics.playTransient(std::nanf(""), 0.5f);
    // The record keeps 1.26 while the device receives 1.0, and a sharpness of -0.2 arrives as 0.
    // NaN arrives as intensity 0; a plain std::clamp would let it through, since comparisons with
    // NaN are false.
    EXPECT_FLOAT_EQ(haptics.requests()[0].intensity, 1.26f);
    ASSERT_EQ(device.vibrations().size(), 2u);
    EXPECT_EQ(device.vibrations()[0].intensity, 1.0f);
    EXPECT_EQ(device.vibrations()[0].sharpness, 0.0f);
    EXPECT_EQ(device.vibrations()[1].intensity, 0.0f);
}

TEST(HapticsDesktopTest, DesktopHasNoMotor) {
    testing::TestWorld world;
    // No scripted device is set here, so this exercises the one the service starts with.
    Haptics& haptics = world.service<Haptics>();
    EXPECT_FALSE(haptics.isSupported());
    haptics.play(HapticType::Success);
    ASSERT_EQ(haptics.requests().size(), 1u);
    EXPECT_FALSE(haptics.requests()[0].delivered);
}

TEST(HapticsTypesTest, TypesAreKnownToContentByNameWithTheLibraryNumbers) {
    TypeRegistry types;
    registerHapticsTypes(types);
    const EnumInfo* info = types.findEnum(typeid(HapticType));
    ASSERT_NE(info, nullptr);
    // Content refers to these values by name, so renumbering the enum or renaming an entry breaks
    // this test.
    EXPECT_EQ(info->valueOf("RigidImpact"), 7);
    EXPECT_EQ(info->valueOf("None"), 9);
    EXPECT_EQ(*info->nameOf(0), "Selection");
}

}  // namespace
}  // namespace engine
