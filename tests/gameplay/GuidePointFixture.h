#pragma once
// The guide-point tests' fixture: a level (with its InputManager and a touch plane) in a test
// World, humanoid IK characters, IK steps with goal snapshots, and touches fed to the plane's
// listeners the way the plane itself emits them.

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ik/HumanoidSkeleton.h"
#include "engine/ik/IkBody.h"
#include "engine/log/Log.h"
#include "gameplay/cutscenes/IKCutScene.h"
#include "gameplay/guidepoints/IKBoneOrientationCache.h"
#include "gameplay/guidepoints/TouchPlane.h"
#include "gameplay/progress/IKProgressProvider.h"
#include "shell/input/InputManager.h"
#include "shell/level/Level.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace posegame::testing {

inline void expectNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class GuidePointFixture : public ::testing::Test {
protected:
    GuidePointFixture() {
        levelObject = &world.createObject("Level");
        world.createObject("Input", &levelObject->transform()).addComponent<InputManager>();
        level = &levelObject->addComponent<Level>();
        plane = &world.createObject("Touch Plane", &levelObject->transform())
                     .addComponent<TouchPlane>();
    }

    /// A point `T` under the touch plane at `position`, with a child "Control Point".
    template <class T>
    T& addPoint(const std::string& name, engine::Vec3 position = engine::Vec3(0)) {
        engine::SceneObject& object = world.createObject(name, &plane->transform());
        object.transform().setPosition(position);
        engine::SceneObject& handle = world.createObject("Control Point", &object.transform());
        T& point = object.addComponent<T>();
        point.controlPoint = &handle.transform();
        return point;
    }

    /// A bound humanoid IK character under the level, feet at `position`.
    engine::IkBody& addCharacter(const std::string& name, engine::Vec3 position = engine::Vec3(0)) {
        engine::SceneObject& root =
            engine::HumanoidSkeleton::build(world, name, &levelObject->transform());
        root.transform().setPosition(position);
        engine::IkBody& body = root.addComponent<engine::IkBody>();
        EXPECT_TRUE(body.bindBones(root.transform()));
        return body;
    }

    /// An active IK step "Step" with a goal "Goal" measuring `types` of `body`: the goal pose
    /// is the body's present pose with each measured bone shifted by `offset`.
    IKProgressProvider& addIkStep(engine::IkBody& body, std::vector<engine::EffectorType> types,
                                  engine::Vec3 offset) {
        engine::SceneObject& step = world.createObject("Step", &levelObject->transform());
        auto& cutScene = step.addComponent<IKCutScene>();
        cutScene.allowAdvanceByProgressProvider = false;  // the tests decide what is solved
        engine::SceneObject& goal = world.createObject("Goal", &step.transform());
        auto& provider = goal.addComponent<IKProgressProvider>();
        provider.types = types;
        auto& cache =
            world.createObject("Cache", &goal.transform()).addComponent<IKBoneOrientationCache>();
        cache.ik = &body;
        cache.createType(engine::EffectorType::Body);
        for (engine::EffectorType type : types) {
            cache.createType(type).transform().translate(offset, engine::Space::World);
        }
        cutScene.progressProvider = &provider;
        return provider;
    }

    /// A component created as a template would bring it: `configure` sets its fields before
    /// its creation hook runs.
    template <class T, class Configure>
    T& addConfigured(const std::string& name, engine::Transform* parent, Configure configure) {
        engine::SceneObject& object = world.createObject(name, parent);
        object.setActive(false);
        T& component = object.addComponent<T>();
        configure(component);
        object.setActive(true);
        return component;
    }

    void touchDown(engine::Vec3 at) {
        plane->lastRawTouchPosition = at;
        plane->lastTouchPosition = at;
        plane->touchToggleListeners.emit(at, true, at);
    }
    /// A move of the finger to `at`, with the delta since the last touch position.
    void dragTo(engine::Vec3 at) {
        engine::Vec3 delta = at - plane->lastTouchPosition;
        plane->lastRawTouchPosition = at;
        plane->lastTouchPosition = at;
        plane->touchMovementListeners.emit(at, delta);
    }
    void touchUp() {
        plane->touchToggleListeners.emit(plane->lastTouchPosition, false,
                                         plane->lastRawTouchPosition);
    }

    /// Runs frames until `seconds` of game time have passed (1/60 s each).
    void runSeconds(float seconds) { world.frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    engine::testing::TestWorld world;
    engine::LogCapture log;
    engine::SceneObject* levelObject = nullptr;
    Level* level = nullptr;
    TouchPlane* plane = nullptr;
};

}  // namespace posegame::testing
