#pragma once
// A scene for the IK and puppet scene actions: a ground, a humanoid with an IkBody, a head
// effector, a Puppet (Kinematic, disabled) and a PuppetBehaviour (disabled), and a holder
// object on which each test places the action under test. Frames of 1/60 s.

#include "engine/ik/HumanoidSkeleton.h"
#include "engine/ik/IkBody.h"
#include "engine/ik/IkHeadEffector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/puppet/Puppet.h"
#include "engine/puppet/PuppetBehaviour.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace posegame::testing {

class IkPuppetActionTest : public ::testing::Test {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    IkPuppetActionTest()
        : character(engine::HumanoidSkeleton::build(world, "Character")),
          ik(character.addComponent<engine::IkBody>()),
          head(world.createObject("Head Goal").addComponent<engine::IkHeadEffector>()),
          puppet(character.addComponent<engine::Puppet>()),
          behaviour(character.addComponent<engine::PuppetBehaviour>()),
          holder(world.createObject("Action")) {
        engine::SceneObject& ground = world.createObject("Ground");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<engine::BoxCollider>().setSize({20, 1, 20});
        EXPECT_TRUE(ik.bindBones(character.transform()));
        head.ik = &ik;
        puppet.mode = engine::Puppet::Mode::Kinematic;
        puppet.setEnabled(false);
        behaviour.setEnabled(false);
        world.frame();
    }

    /// The action on the holder, whose object is inactive until `activate`: fill its fields
    /// first. It acts when activated, or starts in the frame after.
    template <class T>
    T& add() {
        holder.setActive(false);
        return holder.addComponent<T>();
    }
    void activate() { holder.setActive(true); }

    void frames(int count) { world.frames(count, kFrame); }

    engine::testing::TestWorld world;
    engine::SceneObject& character;
    engine::IkBody& ik;
    engine::IkHeadEffector& head;
    engine::Puppet& puppet;
    engine::PuppetBehaviour& behaviour;
    engine::SceneObject& holder;
};

}  // namespace posegame::testing
