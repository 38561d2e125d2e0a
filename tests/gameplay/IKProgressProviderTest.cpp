/*
 * Checks how the distances between bones and their cached goals become one progress value, 1 at
 * the start pose and 0 on the goal. Each entry divides its present distance by its start distance,
 * and the provider averages the entries. Entries exist only after four frames, and until then, or
 * if they cannot be built, the value stays 1. The measuring tests therefore wait first, then often
 * change a bone or a condition and read again without another frame.
 */
#include "gameplay/progress/IKProgressProvider.h"

#include "engine/ik/IkBody.h"
#include "gameplay/progress/AndProgressProvider.h"
#include "tests/gameplay/GuidePointFixture.h"

#include <algorithm>

namespace posegame::testing {
namespace {

using engine::EffectorType;
using engine::Vec3;

/// A condition the test switches.
class FixedCondition : public ProgressCondition {
public:
    bool holds = true;
    bool checkProgressCondition() override { return holds; }
};

class IKProgressProviderTest : public GuidePointFixture {
protected:
    engine::IkBody& body = addCharacter("Girl");

    Vec3 bone(EffectorType type) { return body.boneOf(type)->position(); }
    // Moves the bone itself and not its effector, so the measured distance changes at once,
    // without a frame for the solver.
    void moveBone(EffectorType type, Vec3 by) {
        body.boneOf(type)->translate(by, engine::Space::World);
    }
};

TEST_F(IKProgressProviderTest, EntriesAppearAfterTwoFramesAndTwoEndsOfFrame) {
    IKProgressProvider& provider =
        addIkStep(body, {EffectorType::LeftHand, EffectorType::RightHand}, {0, 0, 2});
    world.frames(3);
    EXPECT_TRUE(provider.orientationProgreses.empty());
    EXPECT_EQ(provider.getProgress(), 1.0f);
    EXPECT_EQ(provider.findOrientationProgress(EffectorType::RightHand), nullptr);
    world.frame();
    ASSERT_EQ(provider.orientationProgreses.size(), 2u);
    auto right = provider.findOrientationProgress(EffectorType::RightHand);
    ASSERT_NE(right, nullptr);
    EXPECT_FLOAT_EQ(right->originalPositionDelta, 2.0f);
    EXPECT_EQ(right->boneTransform.get(), body.boneOf(EffectorType::RightHand));
    EXPECT_EQ(provider.cachedBodyOrientation->type, EffectorType::Body);
    EXPECT_EQ(provider.getProgress(), 1.0f);

    // The goal was 2 away and 0.5 is left, so the entry reads 0.5 / 2 = 0.25. The left hand still
    // reads 1, which makes the average 0.625.
    moveBone(EffectorType::RightHand, {0, 0, 1.5f});  // a quarter left for the right hand
    EXPECT_FLOAT_EQ(right->getProgress(), 0.25f);
    // Recorded by the getProgress() call just above; no frame has run that could have updated it.
    EXPECT_FLOAT_EQ(right->lastProgressDistanceToTarget, 0.5f);
    EXPECT_FLOAT_EQ(provider.getProgress(), (1.0f + 0.25f) / 2);
    // Now 4.5 from the goal, which would be 2.25 times the start distance.
    moveBone(EffectorType::RightHand, {0, 0, -4});  // further than at the start: clamped
    EXPECT_FLOAT_EQ(right->getProgress(), 1.0f);
}

TEST_F(IKProgressProviderTest, AShortStartDistanceCountsAsHalfAUnit) {
    IKProgressProvider& provider = addIkStep(body, {EffectorType::LeftFoot}, {0.1f, 0, 0});
    world.frames(4);
    auto foot = provider.findOrientationProgress(EffectorType::LeftFoot);
    ASSERT_NE(foot, nullptr);
    // The foot starts only 0.1 from its goal. Divided by the minimum of 0.5 this gives 0.2 at the
    // start, so a nearly matching pose does not begin at 1.
    EXPECT_FLOAT_EQ(foot->originalPositionDelta, 0.5f);
    EXPECT_NEAR(provider.getProgress(), 0.2f, 1e-5f);
}

TEST_F(IKProgressProviderTest, ACacheWithoutABodyOrientationIsReportedAndReadsOne) {
    IKProgressProvider& provider = addIkStep(body, {EffectorType::RightHand}, {0, 0, 1});
    auto& cache = *provider.sceneObject().getComponentInChildren<IKBoneOrientationCache>();
    // Destroyed before the first frame, so the provider never sees the orientation when it tries
    // to build its entries.
    world.destroyImmediate(cache.getCachedOrientation(EffectorType::Body)->sceneObject());
    // Two frames more than a working provider needs, so the single error also shows that the
    // report is not repeated in each frame.
    world.frames(6);
    EXPECT_TRUE(provider.orientationProgreses.empty());
    EXPECT_EQ(provider.getProgress(), 1.0f);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "IKProgressProvider 'Goal': the orientation cache 'Cache' holds no "
                             "Body orientation; its progress stays 1"));
}

TEST_F(IKProgressProviderTest, RelativeMeasuringFollowsTheBodyAndRecordsTheDistance) {
    IKProgressProvider& provider = addConfigured<IKProgressProvider>(
        "Relative", &levelObject->transform(), [](IKProgressProvider& created) {
            created.types = {EffectorType::RightHand};
            created.measureOrientationRelativeToBody = true;
        });
    auto& cache =
        world.createObject("Cache", &provider.transform()).addComponent<IKBoneOrientationCache>();
    cache.ik = &body;
    cache.createType(EffectorType::Body);
    cache.createType(EffectorType::RightHand)
        .transform()
        .translate({0, 0, 1}, engine::Space::World);
    world.frames(4);
    auto right = provider.findOrientationProgress(EffectorType::RightHand);
    ASSERT_NE(right, nullptr);
    ASSERT_NE(provider.bodyBoneTransform.get(), nullptr);
    EXPECT_EQ(provider.bodyBoneTransform->name(), "Body Bone Followed");
    // In this mode the start distance runs from the Body bone to the goal, not from the hand to
    // the goal. The hand itself is 1 away from the goal, so the progress starts at 1 /
    // startDistance and not at 1.
    float startDistance =
        glm::length(bone(EffectorType::RightHand) + Vec3(0, 0, 1) - bone(EffectorType::Body));
    EXPECT_NEAR(right->originalPositionDelta, startDistance, 1e-4f);
    EXPECT_NEAR(provider.getProgress(), 1.0f / startDistance, 1e-4f);

    // The whole body moves on: the goal moves with it, so nothing changes.
    body.transform().translate({2, 0, 0}, engine::Space::World);
    // A goal fixed in the world would now be 2 aside and 1 ahead of the hand, about 2.24 away.
    // Measured relative to the body, the distance is still 1.
    EXPECT_NEAR(provider.getProgress(), 1.0f / startDistance, 1e-4f);
    EXPECT_NEAR(right->lastProgressDistanceToTarget, 1.0f, 1e-4f);
}

TEST_F(IKProgressProviderTest, AFailingConditionReadsZero) {
    IKProgressProvider& provider = addIkStep(body, {EffectorType::RightHand}, {0, 0, 1});
    auto& condition = provider.sceneObject().addComponent<FixedCondition>();
    provider.condition = &condition;
    world.frames(4);
    EXPECT_EQ(provider.getProgress(), 1.0f);
    // No frame runs between the two reads, so the condition is asked on each getProgress() call.
    // The result drops to 0 although the hand is no nearer to its goal.
    condition.holds = false;
    EXPECT_EQ(provider.getProgress(), 0.0f);
}

TEST_F(IKProgressProviderTest, AnAutoAssignedProviderJoinsItsCompositeOnce) {
    auto& composite = addConfigured<AndProgressProvider>(
        "All", &levelObject->transform(), [this](AndProgressProvider& created) {
            for (const char* name : {"First", "Second"}) {
                auto& child = world.createObject(name, &created.transform())
                                  .addComponent<IKProgressProvider>();
                child.autoAssignToParentCompositeProvider = true;
            }
            // "Deep" has no provider of its own, so "Deeper" has to find the composite past a
            // parent that is not one.
            auto& deep = world.createObject("Deep", &created.transform());
            world.createObject("Deeper", &deep.transform())
                .addComponent<IKProgressProvider>()
                .autoAssignToParentCompositeProvider = true;
        });
    // Exactly three, so no provider has been added twice. The last one is the grandchild, which
    // was created last.
    ASSERT_EQ(composite.providers.size(), 3u);
    EXPECT_EQ(composite.providers[2]->name(), "Deeper");
}

TEST_F(IKProgressProviderTest, AutocompletionTweensEveryEffectorOntoItsStoredPose) {
    IKProgressProvider& provider =
        addIkStep(body, {EffectorType::LeftHand, EffectorType::RightHand}, {0, 0.2f, 0.1f});
    world.frames(4);
    for (auto type : {EffectorType::LeftHand, EffectorType::RightHand}) {
        // No guide point exists here to raise the weights, as one does when it initialises, so the
        // test sets them itself.
        body.effector(type).setPositionWeight(1);
    }
    provider.autocomplete(0.5f);
    // Slightly longer than the 0.5 s tween, so both effectors have arrived when they are compared
    // with their targets.
    runSeconds(0.6f);
    for (auto type : {EffectorType::LeftHand, EffectorType::RightHand}) {
        expectNear(body.effector(type).position(),
                   provider.findOrientationProgress(type)->getTargetPosition());
    }
}

}  // namespace
}  // namespace posegame::testing
