// Progress triggers, listeners and the events that follow progress: firing only on change,
// provider and blend-shape ranges, And/Or over mixed children, eased copies of progress,
// sudden changes and a tweened value.
#include "gameplay/progress/AndProgressTrigger.h"
#include "gameplay/progress/BlendShapeProgressTrigger.h"
#include "gameplay/progress/CustomValueProgressProvider.h"
#include "gameplay/progress/OrProgressTrigger.h"
#include "gameplay/progress/ProgressListener.h"
#include "gameplay/progress/ProgressProviderTrigger.h"
#include "gameplay/progress/TriggerEventOnSuddentProgressChange.h"
#include "gameplay/progress/TriggerEventWithEaseValue.h"
#include "tests/gameplay/BlendShapeFixture.h"

#include <gmock/gmock.h>

#include <vector>

namespace posegame::testing {
namespace {

using ::testing::ElementsAre;

class ProgressTriggerTest : public BlendShapeFixture {
protected:
    // The progress is set before any trigger watches the provider, so a test's starting value does
    // not itself count as a change.
    CustomValueProgressProvider& addProvider(float progress) {
        auto& provider = world.createObject("Provider").addComponent<CustomValueProgressProvider>();
        provider.progress = progress;
        return provider;
    }
    /// A trigger on `object` whose events are recorded in `fired`.
    template <class T>
    T& addTrigger(engine::SceneObject& object) {
        T& trigger = object.addComponent<T>();
        // Listens from creation, so events of the trigger's first frames are recorded too.
        trigger.listeners.addListener([this](bool value) { fired.push_back(value); });
        return trigger;
    }

    // Shared by the triggers made with addTrigger in one test, in order of firing. A test with
    // several cases must clear it between them.
    std::vector<bool> fired;
};

TEST_F(ProgressTriggerTest, ATriggerFiresOnlyWhenItsStateChanges) {
    auto& trigger = addTrigger<ProgressTrigger>(world.createObject("Trigger"));
    trigger.setInRange(false);  // an initial "out of range" never fires
    trigger.setInRange(true);
    // Repeating the current state is silent, so four calls give just two events.
    trigger.setInRange(true);
    trigger.setInRange(false);
    EXPECT_THAT(fired, ElementsAre(true, false));
    EXPECT_FALSE(trigger.isInRange());
}

// The trigger compares 1 - progress with its threshold, and looks only when progress changes. In
// the first case progress 0.6 is 0.4 done and out of range, 0.5 and 0.2 are in range, and 0.7 is
// 0.3 done and out again, hence true then false.
TEST_F(ProgressTriggerTest, AProviderTriggerWatchesTheDoneFractionWhileProgressChanges) {
    struct Case {
        const char* what;
        bool reverse;
        std::vector<float> progress;
        std::vector<bool> expected;
    };
    const Case cases[] = {
        {"enters at 0.5 done", false, {0.9f, 0.6f, 0.5f, 0.2f, 0.7f}, {true, false}},
        {"reversed: true at the first change above 0.5", true, {0.9f, 0.6f, 0.4f}, {true, false}},
        {"a provider at 0 from the start never fires", false, {0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fired.clear();
        // Starting at the case's first value makes the first frame show no change. That is why the
        // provider resting at 0 never fires, though it is fully done. Triggers from earlier cases
        // remain in the world, but their own providers no longer change, so they add nothing to
        // fired.
        CustomValueProgressProvider& provider = addProvider(c.progress.front());
        auto& trigger = addTrigger<ProgressProviderTrigger>(world.createObject(c.what));
        trigger.progress = 0.5f;
        trigger.progressProvider = &provider;
        trigger.reverse = c.reverse;
        for (float value : c.progress) {
            provider.progress = value;
            world.frame();
        }
        EXPECT_EQ(fired, c.expected);
    }
}

TEST_F(ProgressTriggerTest, ABlendShapeTriggerWatchesALinesRatio) {
    BlendShapeGuidePoint& mouth = addFacePoint("Mouth");
    BlendShapeGuideLine& smile = addLine(mouth, "Smile");
    auto& trigger = addTrigger<BlendShapeProgressTrigger>(world.createObject("Smiling"));
    trigger.blendShapeGuide = &smile;
    trigger.progress = 0.6f;
    // The accepted ratios are 0.6 plus or minus 0.2, so overshooting the target leaves the range
    // again.
    trigger.variance = 0.2f;
    world.frame();
    for (float x : {0.2f, 0.4f, 0.45f, -0.1f}) {
        // Moving the handle is enough to update the trigger; no frame runs in between. The last
        // position is out of range like the one before it, so it adds no second false.
        placeHandle(mouth, {x, 0, 0});
    }
    EXPECT_THAT(fired, ElementsAre(true, false));  // ratio 0.4 and 0.8 in range, 0.9 out
}

TEST_F(ProgressTriggerTest, AndAndOrCombineMixedChildrenAsTheyChange) {
    BlendShapeGuidePoint& mouth = addFacePoint("Mouth");
    BlendShapeGuideLine& smile = addLine(mouth, "Smile");
    CustomValueProgressProvider& provider = addProvider(1);
    // The argument serves only to name the composite's type; the returned reference is to a new
    // component on an object of its own.
    auto build = [&](auto tag) -> decltype(tag)& {
        using Composite = std::remove_reference_t<decltype(tag)>;
        engine::SceneObject& object = world.createObject("Composite");
        // Kept inactive until both child triggers are set up and the composite is added, so that
        // it starts with its two children in place.
        object.setActive(false);
        auto& byProvider = world.createObject("By provider", &object.transform())
                               .addComponent<ProgressProviderTrigger>();
        byProvider.progress = 0.5f;
        byProvider.progressProvider = &provider;
        auto& byLine = world.createObject("By line", &object.transform())
                           .addComponent<BlendShapeProgressTrigger>();
        byLine.blendShapeGuide = &smile;
        // Accepts ratios within 0.1 of 1; the handle at x = 0.5 below brings the line to 1.
        byLine.progress = 1;
        byLine.variance = 0.1f;
        Composite& composite = object.addComponent<Composite>();
        object.setActive(true);
        return composite;
    };
    AndProgressTrigger& both = build(AndProgressTrigger{});
    OrProgressTrigger& either = build(OrProgressTrigger{});
    EXPECT_EQ(both.triggerCount, 2);
    // Separate records, since both composites watch the same provider and line and their events
    // would mix in fired.
    std::vector<bool> andFired, orFired;
    both.listeners.addListener([&andFired](bool value) { andFired.push_back(value); });
    either.listeners.addListener([&orFired](bool value) { orFired.push_back(value); });
    // Lets the provider triggers see the starting progress of 1, so that 0.3 counts as a change.
    world.frame();

    // Progress 0.3 is 0.7 done, past the threshold of 0.5. One child in range is enough for Or,
    // which fires true, while And waits for the line.
    provider.progress = 0.3f;  // provider in range
    world.frame();
    placeHandle(mouth, {0.5f, 0, 0});  // line in range too
    // Only 0.2 done, so And fires false. Or stays silent because the line still holds it in range;
    // it fires false only once the handle goes back.
    provider.progress = 0.8f;          // provider out
    world.frame();
    placeHandle(mouth, {0, 0, 0});  // both out
    EXPECT_THAT(andFired, ElementsAre(true, false));
    EXPECT_THAT(orFired, ElementsAre(true, false));
    EXPECT_FALSE(both.allInRange());
    EXPECT_FALSE(either.someInRange());
}

TEST_F(ProgressTriggerTest, AListenerForwardsAnEasedScaledCopyOfChangedProgress) {
    CustomValueProgressProvider& provider = addProvider(0.5f);
    auto& listener = world.createObject("Listener").addComponent<ProgressListener>();
    listener.progressProvder = &provider;
    // The value sent is offset + multiplier * eased progress: 10 + 2 * 0.5 = 11 at first. With
    // InQuad, 0.4 becomes 0.16, giving 10 + 2 * 0.16 = 10.32.
    listener.offset = 10;
    listener.multiplier = 2;
    std::vector<float> heard;
    listener.listeners.addListener([&heard](float value) { heard.push_back(value); });
    world.frames(2);  // the first frame always fires, an unchanged one never
    listener.ease = engine::Ease::InQuad;
    provider.progress = 0.4f;
    world.frame();
    EXPECT_THAT(heard, ElementsAre(11, ::testing::FloatEq(10.32f)));
}

TEST_F(ProgressTriggerTest, ASuddenChangeFiresOnceWithinItsPeriodAndCooldown) {
    CustomValueProgressProvider& provider = addProvider(1);
    auto& sudden = world.createObject("Sudden").addComponent<TriggerEventOnSuddentProgressChange>();
    sudden.progressProvider = &provider;
    sudden.progressAmountPerSecondToTrigger = 0.3f;
    sudden.cooldownDelay = 1;
    int count = 0;
    sudden.listeners.addListener([&count] { ++count; });
    // 70 frames are about 1.17 s, longer than the cooldown of 1 s, so the drop below is free to
    // fire.
    world.frames(70);  // the cooldown also runs from the game's start
    sudden.onEnable();
    // The total drop of 0.4 passes the limit of 0.3 within a fraction of a second. Progress may
    // still be falling after the event, but the cooldown keeps the count at 1.
    for (float value : {0.9f, 0.8f, 0.7f, 0.6f}) {  // 0.4 in four frames
        provider.progress = value;
        world.frame();
    }
    EXPECT_EQ(count, 1);
    provider.progress = 0;  // within the cooldown
    world.frame();
    EXPECT_EQ(count, 1);
    // Another second lets the cooldown run out, so the silence that follows comes from the slow
    // change and not from the cooldown.
    world.frames(60);
    for (int step = 0; step < 60; ++step) {  // slow: 0.1 per 0.5 s period
        // 30 frames add 0.1, so a whole second brings 0.2, below the 0.3 needed.
        provider.progress += 0.1f / 30;
        world.frame();
    }
    EXPECT_EQ(count, 1);
}

TEST_F(ProgressTriggerTest, AnEaseValueTweensIntoItsEventAndGoesOnFromWhereItStopped) {
    engine::SceneObject& object = world.createObject("Ease");
    // Activation starts the tween, so the object stays inactive until the listener is attached and
    // no early value is missed.
    object.setActive(false);
    auto& ease = object.addComponent<TriggerEventWithEaseValue>();
    std::vector<float> heard;
    ease.listeners.addListener([&heard](float value) { heard.push_back(value); });
    object.setActive(true);
    runSeconds(0.6f);
    ASSERT_GT(heard.size(), 10u);
    EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end()));
    EXPECT_FLOAT_EQ(heard.back(), 1);
    // The tween carries its start value along with it, so from ends at the 1 it reached.
    EXPECT_FLOAT_EQ(ease.from, 1);

    heard.clear();
    ease.to = 3;
    // Switching the object off and on starts a second tween towards 3. Its first value is above 1,
    // which shows that it continues from the stored from and not from 0.
    object.setActive(false);
    object.setActive(true);
    runSeconds(0.6f);
    EXPECT_GT(heard.front(), 1);
    EXPECT_FLOAT_EQ(heard.back(), 3);
}

}  // namespace
}  // namespace posegame::testing
