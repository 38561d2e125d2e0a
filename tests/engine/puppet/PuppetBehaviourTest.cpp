/*
 * Knocks a pinned humanoid over through its PuppetBehaviour and follows it through lying down,
 * getting up and standing again. FallScene builds the world, lets one frame start the components,
 * then sets the state to Unpinned. Its run() steps frame by frame and returns the state changes
 * with their frame numbers and the hips' heights, which the tests check against the behaviour's
 * time constants.
 */
#include "engine/puppet/PuppetBehaviour.h"
#include "tests/engine/puppet/PuppetTestSupport.h"

#include <string>
#include <vector>

namespace engine::testing {
namespace {

using State = PuppetBehaviour::State;

/// A puppet with a behaviour on a child of its object, knocked over at the start.
struct FallScene : PuppetScene {
    FallScene()
        : puppet(addPuppet()),
          behaviour(world.createObject("Behaviour", &character.transform())
                        .addComponent<PuppetBehaviour>()) {
        // The puppet builds its muscles in its first frame, so this must come before the
        // knock-over.
        frames(1);
        behaviour.setState(State::Unpinned);
    }

    /// The frame numbers at which the behaviour's state changed, and the hips' heights then.
    struct Trace {
        std::vector<std::pair<int, State>> states;
        std::vector<float> hips;
    };
    // Frames are numbered from 1 within a run, but hips is indexed from 0: frame n is hips[n - 1].
    Trace run(int count) {
        Trace trace;
        State last = behaviour.state();
        for (int frame = 1; frame <= count; ++frame) {
            frames(1);
            if (behaviour.state() != last) {
                last = behaviour.state();
                trace.states.emplace_back(frame, last);
            }
            trace.hips.push_back(puppet.muscles()[0].rigidbody->position().y);
        }
        return trace;
    }

    Puppet& puppet;
    PuppetBehaviour& behaviour;
};

TEST(PuppetBehaviourTest, UnpinnedItFallsSettlesGetsUpAndIsAPuppetAgain) {
    FallScene scene;
    EXPECT_EQ(scene.behaviour.puppet, &scene.puppet) << "found above its object";
    EXPECT_EQ(scene.behaviour.pinFactor(), 0);
    EXPECT_EQ(scene.behaviour.muscleFactor(), PuppetBehaviour::kUnpinnedMuscleFactor);
    // 400 frames of 0.02 s are 8 s, room for the fall, the settling and the blend.
    FallScene::Trace trace = scene.run(400);
    ASSERT_EQ(trace.states.size(), 2u);
    auto [getUpFrame, getUp] = trace.states[0];
    auto [puppetFrame, puppet] = trace.states[1];
    EXPECT_EQ(getUp, State::GetUp);
    EXPECT_EQ(puppet, State::Puppet);
    // The last frame before the change: for a get-up at frame 60, hips[58] holds frame 59.
    EXPECT_LT(trace.hips[getUpFrame - 2], 0.3f) << "it lay on the ground before getting up";
    // Settling takes at least kSettleSeconds; the get-up blend kGetUpSeconds.
    EXPECT_GE(getUpFrame, static_cast<int>(PuppetBehaviour::kSettleSeconds / PuppetScene::kStep));
    EXPECT_EQ(puppetFrame - getUpFrame,
              static_cast<int>(PuppetBehaviour::kGetUpSeconds / PuppetScene::kStep));
    EXPECT_NEAR(trace.hips.back(), 0.95f, 0.05f) << "pinned back into its standing pose";
}

TEST(PuppetBehaviourTest, TheSameFallPlaysTheSameEveryTime) {
    FallScene first;
    FallScene second;
    FallScene::Trace a = first.run(300);
    FallScene::Trace b = second.run(300);
    // Each scene has its own world, and the heights are compared exactly: any difference in the
    // simulation between runs fails here.
    EXPECT_EQ(a.states, b.states);
    EXPECT_EQ(a.hips, b.hips);
}

TEST(PuppetBehaviourTest, ADisabledBehaviourNoLongerUnpinsThePuppet) {
    FallScene scene;
    scene.behaviour.setEnabled(false);
    // With the behaviour off, the puppet's own full pin weight holds it up for these 2 s, although
    // the state still says Unpinned.
    scene.frames(100);
    EXPECT_NEAR(scene.puppet.muscles()[0].rigidbody->position().y, 0.95f, 0.03f);
    EXPECT_EQ(scene.behaviour.state(), State::Unpinned) << "its state waits for it";
}

}  // namespace
}  // namespace engine::testing
