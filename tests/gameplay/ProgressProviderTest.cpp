/*
 * Checks the number each progress provider reports, on a scale where 1 means nothing done and 0
 * means solved; some providers go below 0 when overdone and others clamp. Stand-alone fixed
 * providers feed the composites, while the remaining providers are driven by scene state, frames
 * or direct calls. Reading is not always passive: the movement providers add up the change since
 * the last reading inside getProgress, so the order and number of calls matter there.
 */
#include "gameplay/progress/ProgressProvider.h"

#include "engine/physics/BoxCollider.h"
#include "gameplay/guidepoints/BlendShapeGuideLine.h"
#include "gameplay/guidepoints/BlendShapeGuidePoint.h"
#include "gameplay/progress/AccumulatedMovementProgressProvider.h"
#include "gameplay/progress/ActiveGameObjectConditionProgressProvider.h"
#include "gameplay/progress/AndProgressProvider.h"
#include "gameplay/progress/AutocompletedGuidePointsProgressProvider.h"
#include "gameplay/progress/BlendShapeAccumulatedMovementProgressProvider.h"
#include "gameplay/progress/BlendShapeProgressProvider.h"
#include "gameplay/progress/CollisionTriggerProgressProvider.h"
#include "gameplay/progress/CompositeProgressProviderChildrenSetter.h"
#include "gameplay/progress/CustomValueProgressProvider.h"
#include "gameplay/progress/EnabledComponentConditionProgressProvider.h"
#include "gameplay/progress/OrProgressProvider.h"
#include "gameplay/progress/P3dChannelProgressProvider.h"
#include "gameplay/progress/TimedProgressProvider.h"
#include "tests/gameplay/GuidePointFixture.h"

#include <vector>

namespace posegame::testing {
namespace {

using engine::Vec3;

/// A provider reporting whatever the test sets.
class FixedProgress : public ProgressProvider {
public:
    float value = 1;
    float getProgress() override { return value; }
};

/// A blend-shape point whose progress the test sets.
class FixedBlendShapePoint : public BlendShapeGuidePoint {
public:
    // Overrides the point's own calculation, so a test can set progress without moving a handle.
    float value = 1;
    float getProgress() override { return value; }
};

class ProgressProviderTest : public GuidePointFixture {
protected:
    // The parent decides whether a composite can collect the child: one placed under the level
    // object reaches a composite elsewhere only through addProvider.
    FixedProgress& child(engine::Transform& parent, float value, const char* name = "Child") {
        auto& provider = world.createObject(name, &parent).addComponent<FixedProgress>();
        provider.value = value;
        return provider;
    }
    template <class T>
    T& provider(const char* name = "Provider") {
        // The component is added to an active object, so whatever it looks up on creation must
        // already exist. Tests that need to prepare the object first use addConfigured instead.
        return world.createObject(name, &levelObject->transform()).addComponent<T>();
    }
};

TEST_F(ProgressProviderTest, CompositesCombineTheirChildren) {
    struct Case {
        const char* name;
        bool isOr;
        std::vector<float> children;
        float expected;
    };
    // And gives the mean: (0.2 + 0.6) / 2 = 0.4, or 1 with no children. Or gives the smallest
    // value, starting from 1, less 0.1: 1 - 0.1 = 0.9 for none, 0.25 - 0.1 = 0.15 for one and 0.05
    // - 0.1 = -0.05 for the last, which is not clamped at 0.
    for (const Case& c :
         {Case{"and of none", false, {}, 1}, Case{"and", false, {0.2f, 0.6f}, 0.4f},
          Case{"or of none", true, {}, 0.9f}, Case{"or of one", true, {0.25f}, 0.15f},
          Case{"or below zero", true, {0.5f, 0.05f}, -0.05f}}) {
        SCOPED_TRACE(c.name);
        // The two branches have different pointer types, so one is cast to the common base for the
        // conditional to compile.
        CompositeProgressProvider* composite =
            c.isOr ? static_cast<CompositeProgressProvider*>(&provider<OrProgressProvider>())
                   : &provider<AndProgressProvider>();
        for (float value : c.children) {
            composite->addProvider(&child(levelObject->transform(), value));
        }
        EXPECT_NEAR(composite->getProgress(), c.expected, 1e-6f);
    }
}

TEST_F(ProgressProviderTest, ACompositeCollectsItsObjectAndDirectChildrenWhenCreatedEmpty) {
    auto& composite = addConfigured<AndProgressProvider>(
        "And", &levelObject->transform(), [this](AndProgressProvider& created) {
            // Three providers count: the children at 0.2 and 0.6 and the one on the composite's
            // own object at 0.4, whose mean is 0.4. Taking in the ignored 0.9 would give 0.525,
            // and taking in the grandchild at 0 would give 0.3.
            engine::Transform& parent = created.transform();
            child(parent, 0.2f);
            child(parent, 0.9f, "Ignored").ignoredByParentCompositeProgressProvider = true;
            child(child(parent, 0.6f).transform(), 0.0f, "Grandchild");
            created.sceneObject().addComponent<FixedProgress>().value = 0.4f;
        });
    EXPECT_EQ(composite.providers.size(), 3u);  // itself, the ignored one and depth 2 left out
    EXPECT_NEAR(composite.getProgress(), 0.4f, 1e-6f);

    auto& preset = addConfigured<OrProgressProvider>(
        "Or", &levelObject->transform(), [this](OrProgressProvider& created) {
            // A list that already has an entry switches collecting off. The result is 0.5 - 0.1 =
            // 0.4; had the child at 0 been collected, it would be -0.1.
            created.addProvider(&child(levelObject->transform(), 0.5f, "Elsewhere"));
            child(created.transform(), 0.0f);
        });
    EXPECT_EQ(preset.providers.size(), 1u);
    EXPECT_NEAR(preset.getProgress(), 0.4f, 1e-6f);
}

TEST_F(ProgressProviderTest, TheChildrenSetterHandsItsListItselfToTheCompositeWhenEnabled) {
    auto& composite = provider<AndProgressProvider>();
    composite.addProvider(&child(levelObject->transform(), 0.9f));
    EXPECT_NEAR(composite.getProgress(), 0.9f, 1e-6f);
    // Adding the setter replaces the composite's list at once, so the 0.9 added before no longer
    // counts.
    auto& setter = composite.sceneObject().addComponent<CompositeProgressProviderChildrenSetter>();
    EXPECT_EQ(composite.getProgress(), 1.0f);  // its own, still empty, list

    // The list itself, not a copy: later changes on either side are the other's too.
    setter.progressProviders.push_back(&child(levelObject->transform(), 0.3f));
    EXPECT_NEAR(composite.getProgress(), 0.3f, 1e-6f);
    setter.progressProviders.push_back(&child(levelObject->transform(), 0.7f));
    EXPECT_NEAR(composite.getProgress(), 0.5f, 1e-6f);
    // Adding through the composite grows the setter's list too, to 0.3, 0.7 and 0.2.
    composite.addProvider(&child(levelObject->transform(), 0.2f));
    EXPECT_EQ(setter.progressProviders.size(), 3u);

    composite.setProgressProviders({});  // a list set later ends the sharing
    EXPECT_EQ(composite.getProgress(), 1.0f);
    // The replacement affects the composite alone; the setter's three entries survive.
    EXPECT_EQ(setter.progressProviders.size(), 3u);
}

TEST_F(ProgressProviderTest, AutocompletedGuidePointsCountTheSolvedShare) {
    auto& solved = provider<AutocompletedGuidePointsProgressProvider>();
    // With no points there is no share to compute, so the provider reports 1 and logs a message
    // naming itself and its object.
    EXPECT_EQ(solved.getProgress(), 1.0f);
    EXPECT_TRUE(log.mentions("AutocompletedGuidePointsProgressProvider 'Provider'"));
    for (int i = 0; i < 3; ++i) {
        solved.guidePoints.emplace_back(&addPoint<GuidePoint>("Point"));
    }
    // One solved point out of three leaves 2/3 of the progress.
    solved.guidePoints[1]->autocompleted = true;
    EXPECT_NEAR(solved.getProgress(), 2.0f / 3.0f, 1e-6f);
}

TEST_F(ProgressProviderTest, ConditionProvidersAreSolvedWhileTheirConditionHolds) {
    auto& active = provider<ActiveGameObjectConditionProgressProvider>();
    engine::SceneObject& a = world.createObject("A");
    engine::SceneObject& b = world.createObject("B");
    EXPECT_EQ(active.getProgress(), 1.0f);  // a missing object fails
    active.obj = &a;
    EXPECT_EQ(active.getProgress(), 0.0f);
    // The additional objects must meet the condition as well: b is inactive, so the result returns
    // to 1 although a is active.
    active.additionalGameObjects = {&b};
    b.setActive(false);
    EXPECT_EQ(active.getProgress(), 1.0f);
    // Reversed, the condition asks for inactive objects, and now both are.
    active.reverse = true;
    a.setActive(false);
    EXPECT_EQ(active.getProgress(), 0.0f);
    // A null entry fails in either direction, so reversing does not turn a missing object into a
    // solved one.
    active.additionalGameObjects.emplace_back(nullptr);
    EXPECT_EQ(active.getProgress(), 1.0f);

    auto& enabled = provider<EnabledComponentConditionProgressProvider>();
    // A provider with no component to watch is unsolved, like the one above with no object.
    EXPECT_EQ(enabled.getProgress(), 1.0f);
    auto& target = world.createObject("Target").addComponent<FixedProgress>();
    enabled.component = &target;
    EXPECT_EQ(enabled.getProgress(), 0.0f);
    target.setEnabled(false);
    EXPECT_EQ(enabled.getProgress(), 1.0f);
    // Forcing reports solved although the target was disabled just before and nothing here enables
    // it again.
    enabled.setForceEnabled(true);
    EXPECT_EQ(enabled.getProgress(), 0.0f);
}

TEST_F(ProgressProviderTest, ATriggerProviderIsSolvedWhileSomethingIsInside) {
    auto& trigger = provider<CollisionTriggerProgressProvider>();
    auto& other = world.createObject("Other").addComponent<engine::BoxCollider>();
    EXPECT_EQ(trigger.getProgress(), 1.0f);
    // The same collider enters twice and leaves once, and the provider is unsolved again, so
    // repeated entries must not pile up. The callbacks are called directly, without running
    // physics.
    trigger.onTriggerEnter(other);
    trigger.onTriggerEnter(other);
    EXPECT_EQ(trigger.getProgress(), 0.0f);
    trigger.onTriggerExit(other);
    EXPECT_EQ(trigger.getProgress(), 1.0f);
}

TEST_F(ProgressProviderTest, TimeCountersAndCustomValues) {
    auto& timed = provider<TimedProgressProvider>("Timed");
    timed.requiredDuration = 2;
    world.frame();  // starts it
    runSeconds(1);
    // 1 s of the required 2 s leaves 1 - 1/2 = 0.5; after 3 s in all it is 1 - 3/2 = -0.5.
    EXPECT_NEAR(timed.getProgress(), 0.5f, 0.01f);
    runSeconds(2);
    EXPECT_NEAR(timed.getProgress(), -0.5f, 0.01f);  // unclamped
    // A duration of 0 cannot be divided by, so progress falls back to 1 and a warning names the
    // object.
    timed.requiredDuration = 0;
    EXPECT_EQ(timed.getProgress(), 1.0f);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                             "TimedProgressProvider 'Timed': requiredDuration is 0, but it must "
                             "be positive; progress stays 1"));

    auto& paint = provider<P3dChannelProgressProvider>("Paint");
    auto& counter = world.createObject("Counter").addComponent<PaintChangeCounter>();
    paint.counter = &counter;
    // A target of 0 likewise means no progress instead of a division by zero.
    EXPECT_EQ(paint.getProgress(), 1.0f);  // target 0
    paint.targetCount = 10;
    counter.count = 5;
    EXPECT_FLOAT_EQ(paint.getProgress(), 0.5f);
    // 25 of 10 stays at 0, where the timed provider above would go negative.
    counter.count = 25;
    EXPECT_FLOAT_EQ(paint.getProgress(), 0.0f);

    auto& custom = provider<CustomValueProgressProvider>("Custom");
    custom.progress = 0.5f;
    // addProgress clamps to the range 0 to 1: 0.5 + 2 becomes 1, then 1 - 2 becomes 0.
    custom.addProgress(2);
    EXPECT_EQ(custom.getProgress(), 1.0f);
    custom.addProgress(-2);
    EXPECT_EQ(custom.getProgress(), 0.0f);
}

TEST_F(ProgressProviderTest, AccumulatedMovementCountsThePathTravelledInAnyDirection) {
    engine::Transform& moved = world.createObject("Moved").transform();
    auto& movement = provider<AccumulatedMovementProgressProvider>();
    movement.movedTransform = &moved;
    // Lets the provider start with the transform at the origin, from which the distances below are
    // measured.
    world.frame();
    EXPECT_EQ(movement.getProgress(), 1.0f);  // required distance 0
    movement.requiredDistance = 4;
    for (float x : {1.0f, 0.0f}) {
        moved.setPosition({x, 0, 0});
        // Each reading adds the distance from the last position read. Without the one at x = 1,
        // the way out and back would look like no movement at all. Here 1 + 1 = 2 of 4 units gives
        // 0.5.
        movement.getProgress();
    }
    EXPECT_FLOAT_EQ(movement.getProgress(), 0.5f);
    // Three more units make 5 of 4, so the result is 1 - 5/4 = -0.25, unclamped.
    moved.setPosition({0, 3, 0});
    EXPECT_FLOAT_EQ(movement.getProgress(), -0.25f);
}

TEST_F(ProgressProviderTest, BlendShapeProvidersReadTheLevelsPointsAndLines) {
    auto& counted = addPoint<FixedBlendShapePoint>("Counted");
    counted.value = 0.2f;
    auto& ignored = addPoint<FixedBlendShapePoint>("Ignored");
    ignored.ignoreProgress = true;
    auto& mean = provider<BlendShapeProgressProvider>();
    // The provider gathers its points when it is created, which is why both are added first; the
    // one with ignoreProgress is left out.
    ASSERT_EQ(mean.points.size(), 1u);
    EXPECT_FLOAT_EQ(mean.getProgress(), 0.2f);
    // With no points left it reports 1, not the mean of nothing.
    mean.points.clear();
    EXPECT_EQ(mean.getProgress(), 1.0f);

    // The provider starts first: it finds the line with its progress still at the start's 1.
    auto& worked = provider<BlendShapeAccumulatedMovementProgressProvider>("Worked");
    auto& line =
        world.createObject("Line", &counted.transform()).addComponent<BlendShapeGuideLine>();
    worked.targetAccumulateProgress = 2;
    world.frame();
    ASSERT_EQ(worked.lines.size(), 1u);
    EXPECT_FLOAT_EQ(worked.initialAccumulatedProgress, 1.0f);
    // Changes count in both directions: from 1 to 0.5 and back to 1 adds up to 1, half of the
    // target of 2. As with movement, each step must be read to be counted.
    for (float progress : {0.5f, 1.0f}) {
        line.progress = progress;
        worked.getProgress();
    }
    EXPECT_FLOAT_EQ(worked.getProgress(), 0.5f);
    // A target of 0 gives 1, whatever has been accumulated.
    worked.targetAccumulateProgress = 0;
    EXPECT_EQ(worked.getProgress(), 1.0f);
}

}  // namespace
}  // namespace posegame::testing
