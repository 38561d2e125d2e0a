// The crate prop and the crate-challenge foot that lands on it.

#include "engine/haptics/Haptics.h"
#include "engine/haptics/ScriptedHapticsDevice.h"
#include "engine/physics/BoxCollider.h"
#include "gameplay/guidepoints/CrateFootKGuidePoint.h"
#include "gameplay/props/Crate.h"
#include "tests/gameplay/GuidePointFixture.h"

#include <memory>

namespace posegame {
namespace {

using engine::Vec3;

// Sets up a recording haptics device and an inactive effect object. A step on a crate can then be
// counted in two ways: by effect copies under that crate and by vibrations across all crates.
class CrateFootKGuidePointTest : public testing::GuidePointFixture {
protected:
    CrateFootKGuidePointTest() {
        // The service takes ownership of the device; the plain pointer kept here is only for
        // reading what was recorded.
        haptics = &world.service<engine::Haptics>().setDevice(
            std::make_unique<engine::ScriptedHapticsDevice>());
        effect = &world.createObject("Dust");
        effect->setActive(false);
    }

    /// A crate whose top face is at height `top`, 1 wide, centred at `x` on the floor plan.
    Crate& addCrate(const std::string& name, float x, float top) {
        engine::SceneObject& object = world.createObject(name, &levelObject->transform());
        // The box is 1 high and centred on its object, so a top of 1 puts the centre at 0.5 and
        // the bottom at 0.
        object.transform().setPosition({x, top - 0.5f, 0});
        object.addComponent<engine::BoxCollider>().setSize(Vec3(1));
        engine::SceneObject& lid = world.createObject("Lid", &object.transform());
        // The Crate sits on a child while the collider is on the parent, so a foot landing on the
        // box has to reach the component through the hierarchy.
        Crate& crate = lid.addComponent<Crate>();
        crate.crateStepEffectPrefab = effect;
        return crate;
    }

    /// Copies of the effect shown under the crate.
    int effectsOf(const Crate& crate) const {
        // Counting children works because the lid is created without any.
        return static_cast<int>(crate.transform().childCount());
    }

    CrateFootKGuidePoint& addFoot() {
        // The character stands at x = 5, clear of the crates that the tests put at x = 0 and x =
        // 2.
        engine::IkBody& body = addCharacter("Girl", {5, 0, 0});
        CrateFootKGuidePoint& foot = addPoint<CrateFootKGuidePoint>("Right Foot");
        foot.ik = &body;
        foot.effectorType = engine::EffectorType::RightFoot;
        foot.allowSnapControlPointBackToBoneOnTouchUp = false;
        world.frames(4);
        return foot;
    }

    /// Grabs the foot, carries its handle to `at` and lets go.
    void drop(CrateFootKGuidePoint& foot, Vec3 at) {
        // The touch must land on the handle's present position to grab it, so it comes before the
        // move.
        touchDown(foot.controlPoint->position());
        foot.controlPoint->setPosition(at);
        world.frame();
        touchUp();
    }

    engine::ScriptedHapticsDevice* haptics = nullptr;
    engine::SceneObject* effect = nullptr;
};

TEST_F(CrateFootKGuidePointTest, ACrateReactsOnlyToTheFirstStep) {
    Crate& crate = addCrate("Crate", 0, 1);
    crate.handleSteppedOn({0.2f, 1, 0});
    crate.handleSteppedOn({-0.2f, 1, 0});
    EXPECT_TRUE(crate.hasBeenSteppedOn);
    ASSERT_EQ(effectsOf(crate), 1);
    // The effect lies at the first contact point, x = 0.2, which shows that the second step
    // neither added nor moved one.
    testing::expectNear(crate.transform().child(0)->position(), {0.2f, 1, 0});
    EXPECT_EQ(haptics->vibrations().size(), 1u);
}

TEST_F(CrateFootKGuidePointTest, AReleasedFootSinksByHalvesAndStepsOnTheCrateOnce) {
    Crate& crate = addCrate("Crate", 0, 1);
    CrateFootKGuidePoint& foot = addFoot();
    foot.gravitySpeedMultiplier = 1000;  // the half-height limit decides
    drop(foot, {0, 3, 0});
    float height = foot.controlPoint->position().y - 1;
    // Each frame may cover at most half the remaining height, so 2 would become 1, then 0.5. The
    // loop stops once the height is within the ray length.
    for (int frame = 0; frame < 4 && height > foot.gravityRaycastLength; ++frame) {
        world.frame();
        float now = foot.controlPoint->position().y - 1;
        EXPECT_NEAR(now, height * 0.5f, 1e-3f);
        height = now;
    }
    world.frames(10);
    // The last halving started above the ray length, so its result cannot be below half of it. The
    // ten frames above do not change this stored value.
    EXPECT_GE(height, foot.gravityRaycastLength * 0.5f);
    EXPECT_TRUE(foot.hasLandedOnGroundSinceLastTouch);
    EXPECT_EQ(effectsOf(crate), 1);
}

TEST_F(CrateFootKGuidePointTest, EachOwnDropStepsOnceAndOtherFingersDoNotCount) {
    Crate& first = addCrate("First", 0, 1);
    // The crates span x from -0.5 to 0.5 and from 1.5 to 2.5, so a drop can land on only one of
    // them.
    Crate& second = addCrate("Second", 2, 1);
    CrateFootKGuidePoint& foot = addFoot();
    foot.gravitySpeedMultiplier = 1000;
    drop(foot, {0, 1.5f, 0});
    world.frames(10);
    EXPECT_EQ(effectsOf(first), 1);

    // Another finger lifting elsewhere does not make the resting foot step again.
    touchUp();
    EXPECT_TRUE(foot.hasLandedOnGroundSinceLastTouch);

    drop(foot, {2, 1.5f, 0});
    world.frames(10);
    EXPECT_EQ(effectsOf(second), 1);
    EXPECT_EQ(haptics->vibrations().size(), 2u);
}

// The crate gives the foot something to sink towards; with no touch-up in ten frames, the height
// must stay at 3.
TEST_F(CrateFootKGuidePointTest, AHeldFootDoesNotSink) {
    addCrate("Crate", 0, 1);
    CrateFootKGuidePoint& foot = addFoot();
    touchDown(foot.controlPoint->position());
    foot.controlPoint->setPosition({0, 3, 0});
    world.frames(10);
    EXPECT_FLOAT_EQ(foot.controlPoint->position().y, 3);
}

}  // namespace
}  // namespace posegame
