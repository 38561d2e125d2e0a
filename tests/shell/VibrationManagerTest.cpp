// Haptics: the switches every vibration honours, subtle haptics by SDK level, and the
// movement and progress components.

#include "engine/device/Device.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/ScriptedHapticsDevice.h"
#include "gameplay/progress/HapticBasedOnProgress.h"
#include "gameplay/progress/PredefinedHapticBasedOnProgress.h"
#include "gameplay/progress/ProgressProvider.h"
#include "shell/feedback/Constants.h"
#include "shell/feedback/HapticBasedOnMovementVelocity.h"
#include "shell/feedback/TriggerVibration.h"
#include "shell/feedback/VibrationManager.h"
#include "shell/input/InputManager.h"
#include "tests/shell/ScreenFixture.h"

#include <gmock/gmock.h>

namespace posegame::testing {
namespace {

using engine::HapticRequestKind;
using engine::HapticType;

/// A progress source the test sets.
class SetProgress : public ProgressProvider {
public:
    float value = 1;
    float getProgress() override { return value; }
};

class VibrationManagerTest : public ScreenFixture {
protected:
    VibrationManagerTest() {
        // The Haptics service takes ownership of the device; the pointer kept here is valid only
        // as long as the service holds that device.
        device = &world.service<engine::Haptics>().setDevice(
            std::make_unique<engine::ScriptedHapticsDevice>());
        flags = &world.createObject("FeatureFlags").addComponent<FeatureFlags>();
    }
    // Both values are static and would carry over into later tests, for instance the scale of 2
    // set further down.
    ~VibrationManagerTest() override {
        Constants::hapticsEnabled = true;
        Constants::hapticFeedbackScale = 1;
    }

    std::vector<HapticType> played() const {
        std::vector<HapticType> types;
        for (const auto& request : device->vibrations()) {
            types.push_back(request.type);
        }
        return types;
    }

    engine::ScriptedHapticsDevice* device = nullptr;
    FeatureFlags* flags = nullptr;
};

TEST_F(VibrationManagerTest, EveryVibrationHonoursTheHapticsSwitchAndTheFlag) {
    engine::SceneObject& buzz = world.createObject("Buzz");
    // Inactive at first, because activating the object makes the trigger vibrate by itself; the
    // end of the test counts on that for its HeavyImpact.
    buzz.setActive(false);
    auto& trigger = buzz.addComponent<TriggerVibration>();
    trigger.type = HapticType::HeavyImpact;
    // Turns off one switch at a time and restores it before the next pass, so each has to block
    // all the calls on its own. The device's list is not cleared in between, so the two entries at
    // the end are the only ones it got.
    for (bool* off : {&Constants::hapticsEnabled, &flags->vibrationEnabled}) {
        *off = false;
        VibrationManager::vibrateSuccess();
        VibrationManager::vibrateMediumImpact();
        VibrationManager::vibrateGuidePointImpact();
        VibrationManager::vibrateTransient(0.5f, 0.5f);
        trigger.vibrate();
        buzz.setActive(true);
        buzz.setActive(false);
        EXPECT_TRUE(device->vibrations().empty());
        *off = true;
    }
    buzz.setActive(true);
    VibrationManager::vibrateSuccess();
    EXPECT_THAT(played(), ::testing::ElementsAre(HapticType::HeavyImpact, HapticType::Success));
    EXPECT_TRUE(VibrationManager::shouldAllowHaptics());
}

TEST_F(VibrationManagerTest, SubtleHapticsNeedAnSdkLevelAboveTwentyFive) {
    // Stays on for both calls, so the SDK level is the one thing that differs between them.
    flags->extraHaptics = true;
    world.service<engine::Device>().setAndroidSdkLevel(25);
    world.createObject("Buzz").addComponent<TriggerVibration>();
    // At level 25 the new trigger and this call leave one vibration between them; at 26 the same
    // call adds a MediumImpact.
    VibrationManager::vibrateGuidePointImpact();
    EXPECT_THAT(played(), ::testing::ElementsAre(HapticType::LightImpact));
    world.service<engine::Device>().setAndroidSdkLevel(26);
    VibrationManager::vibrateGuidePointImpact();
    EXPECT_EQ(played().back(), HapticType::MediumImpact);
}

TEST_F(VibrationManagerTest, MovementHapticsFollowVerticalSpeedOnly) {
    engine::SceneObject& levelObject = world.createObject("Level");
    levelObject.addComponent<Level>();
    auto& input =
        world.createObject("Input", &levelObject.transform()).addComponent<InputManager>();
    auto& haptic = world.createObject("Haptic", &levelObject.transform())
                       .addComponent<HapticBasedOnMovementVelocity>();
    // The component is never handed its input manager; it has to find the one under the same
    // Level.
    ASSERT_EQ(haptic.inputManager.get(), &input);
    world.frames(10);
    for (int i = 0; i < 5; ++i) {
        input.touchMovementListeners.emit({800, 0}, {800, 0});
        world.frame();
    }
    EXPECT_TRUE(world.service<engine::Haptics>().requests().empty());

    // The request is made during the emit itself, as no frame runs before it is checked.
    input.touchMovementListeners.emit({0, 200}, {800, 200});
    const auto& requests = world.service<engine::Haptics>().requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, HapticRequestKind::Transient);
    // Only the vertical 200 counts, not the 800 sideways: 200 * 0.000775 = 0.155, so f = (0.155 -
    // 0.05) / 0.15 = 0.7, which gives an intensity of 0.1 + 0.21 = 0.31 and a sharpness of 0.2 +
    // 0.14 = 0.34.
    float f = (200 * 0.000775f - 0.05f) / 0.15f;
    EXPECT_NEAR(requests[0].intensity, 0.1f + f * 0.3f, 1e-5f);
    EXPECT_NEAR(requests[0].sharpness, 0.2f + f * 0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(haptic.accumulatedDistanceSinceLastHapticHit, 0);
}

TEST_F(VibrationManagerTest, ProgressSnapshotClimbsOneDeltaAtATimeAndDropsWithTheProgress) {
    engine::SceneObject& object = world.createObject("Progress");
    auto& progress = object.addComponent<SetProgress>();
    auto& haptic = object.addComponent<HapticBasedOnProgress>();
    progress.value = 0.5f;
    world.frames(3);
    // Three frames climb 0.01 each, however far ahead the 0.5 is. A fall is not stepped: one frame
    // takes the snapshot straight to 0.02.
    EXPECT_NEAR(haptic.hapticLastProgressHitSnapshot, 0.03f, 1e-5f);
    progress.value = 0.02f;
    world.frame();
    EXPECT_FLOAT_EQ(haptic.hapticLastProgressHitSnapshot, 0.02f);
    // Nothing cleared the list, so the three climbing steps made no request either.
    EXPECT_TRUE(world.service<engine::Haptics>().requests().empty());
}

TEST_F(VibrationManagerTest, PredefinedTypesTuneAnAddedProgressHaptic) {
    Constants::hapticFeedbackScale = 2;
    struct Case {
        PredefinedHapticType type;
        float delta, intensity, sharpness, intensityRange, sharpnessRange;
    };
    // These are the values expected under the scale of 2 set above. The last row casts a bare 12:
    // the component is still added, with a delta of 0.01 and zero for the rest.
    const Case cases[] = {
        {PredefinedHapticType::Cereal, 0.005f, 1.0f, 1.2f, 0, 0},
        {PredefinedHapticType::Rolling, 0.01f, 1.0f, 0.7f, 0.6f, 0.4f},
        {static_cast<PredefinedHapticType>(12), 0.01f, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        auto& predefined =
            world.createObject("Gesture").addComponent<PredefinedHapticBasedOnProgress>();
        predefined.type = c.type;
        world.frame();
        auto* haptic = predefined.getComponent<HapticBasedOnProgress>();
        ASSERT_NE(haptic, nullptr);
        EXPECT_FLOAT_EQ(haptic->hapticProgressChangeDelta, c.delta);
        EXPECT_FLOAT_EQ(haptic->hapticIntensity, c.intensity);
        EXPECT_FLOAT_EQ(haptic->hapticSharpness, c.sharpness);
        EXPECT_FLOAT_EQ(haptic->hapticLinearIntensityRange, c.intensityRange);
        EXPECT_FLOAT_EQ(haptic->hapticLinearSharpnessRange, c.sharpnessRange);
    }
    engine::SceneObject& tuned = world.createObject("Tuned");
    // This object has its own HapticBasedOnProgress before the predefined one arrives, which must
    // then neither add a second nor overwrite the 0.9.
    tuned.addComponent<HapticBasedOnProgress>().hapticIntensity = 0.9f;
    tuned.addComponent<PredefinedHapticBasedOnProgress>();
    world.frame();
    EXPECT_EQ(tuned.getComponents<HapticBasedOnProgress>().size(), 1u);
    EXPECT_FLOAT_EQ(tuned.getComponent<HapticBasedOnProgress>()->hapticIntensity, 0.9f);
}

}  // namespace
}  // namespace posegame::testing
