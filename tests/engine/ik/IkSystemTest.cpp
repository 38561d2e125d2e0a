/*
 * Checks when an IK body is solved and which head effector the system picks for it, on the world
 * and humanoid of IkTest. One test moves a goal from a behaviour's update and reads the hand bone
 * after each frame, with the body enabled, disabled and enabled again. The other asks the world's
 * IkSystem directly, without running a frame.
 */
#include "engine/ik/IkSystem.h"

#include "engine/core/Behaviour.h"
#include "engine/ik/IkHeadEffector.h"
#include "tests/engine/ik/IkTestSupport.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

using E = EffectorType;

class IkSystemTest : public IkTest {};

// Writes the hand's goal in update, as a guide point does while dragged.
struct Dragger : Behaviour {
    Ref<IkBody> ik;
    Vec3 goal;
    void update() override {
        ik->effector(E::LeftHand).setPosition(goal);
        ik->effector(E::LeftHand).setPositionWeight(1);
    }
};

TEST_F(IkSystemTest, SolvesEnabledBodiesInTheFrameAfterUpdate) {
    auto& dragger = world.createObject("Guide").addComponent<Dragger>();
    dragger.ik = &ik;
    dragger.goal = {-0.3f, 1.2f, 0.3f};
    world.frame();
    EXPECT_LT(glm::distance(ik.leftHand->position(), dragger.goal), 1e-3f);

    // The new goal lies about 0.55 from the old one, so a hand left where it was misses it by far
    // more than 0.1.
    ik.setEnabled(false);
    dragger.goal = {-0.2f, 1.7f, 0.1f};
    world.frame();
    EXPECT_GT(glm::distance(ik.leftHand->position(), dragger.goal), 0.1f);

    ik.setEnabled(true);
    world.frame();
    EXPECT_LT(glm::distance(ik.leftHand->position(), dragger.goal), 1e-3f);
}

TEST_F(IkSystemTest, ABodyFollowsTheFirstEnabledHeadEffectorThatNamesIt) {
    IkSystem& system = world.service<IkSystem>();
    auto& first = world.createObject("Look A").addComponent<IkHeadEffector>();
    auto& second = world.createObject("Look B").addComponent<IkHeadEffector>();
    auto& stranger = world.createObject("Look C").addComponent<IkHeadEffector>();
    // Assigned in the reverse of creation order, so the order of assignment cannot be what makes
    // `first` win.
    second.ik = &ik;
    first.ik = &ik;
    EXPECT_EQ(system.headEffectorOf(ik), &first);

    first.setEnabled(false);
    EXPECT_EQ(system.headEffectorOf(ik), &second);
    second.sceneObject().setActive(false);
    EXPECT_EQ(system.headEffectorOf(ik), nullptr);
    EXPECT_EQ(stranger.ik, nullptr);
}

}  // namespace
}  // namespace engine::testing
