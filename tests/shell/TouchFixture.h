#pragma once
// The touch-input tests' fixture: an 800 x 600 screen, a main camera at (0, 0, -10) looking
// along +Z, and a level holding an InputManager and a TouchPlane through the origin facing the
// camera. Touches go through the real path (ScriptedInput -> Input -> InputManager).

#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "gameplay/guidepoints/TouchPlane.h"
#include "shell/input/InputManager.h"
#include "shell/level/Level.h"
#include "tests/shell/VectorNear.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace posegame::testing {

struct PlaneMove {
    engine::Vec3 position;
    engine::Vec3 delta;
};

class TouchFixture : public ::testing::Test {
protected:
    TouchFixture() {
        world.screen().setSize(800, 600);
        engine::SceneObject& cameraObject = world.createObject("Main Camera");
        cameraObject.setTag("MainCamera");
        cameraObject.transform().setPosition({0, 0, -10});
        camera = &cameraObject.addComponent<engine::Camera>();

        engine::SceneObject& levelObject = world.createObject("Level");
        engine::SceneObject& inputObject = world.createObject("Input", &levelObject.transform());
        input = &inputObject.addComponent<InputManager>();
        level = &levelObject.addComponent<Level>();
        planeObject = &world.createObject("Plane", &levelObject.transform());
        plane = &planeObject->addComponent<TouchPlane>();

        input->touchToggleListeners.add([this](bool down) { toggles.push_back(down); });
        input->touchMovementListeners.add([this](engine::Vec2 d) { screenMoves.push_back(d); });
        plane->touchToggleListeners.add(
            [this](engine::Vec3 p, bool down) { planeToggles.emplace_back(p, down); });
        plane->touchMovementListeners.add([this](engine::Vec3 p, engine::Vec3 d) {
            planeMoves.push_back({p, d});
        });
    }

    /// The screen point (pixels) of a world point.
    engine::Vec2 screenOf(engine::Vec3 world) const {
        return engine::Vec2(camera->worldToScreenPoint(world));
    }
    /// Plays `script` from the next frame and runs `frames` frames.
    void play(const engine::InputScript& script, int frames) {
        world.service<engine::ScriptedInput>().play(script);
        world.frames(frames);
    }
    /// Finger 0 lands on `from`, moves to `to` (world points on the plane) in `moves` steps,
    /// one frame apart, and lifts; everything has run when this returns.
    void drag(engine::Vec3 from, engine::Vec3 to, int moves) {
        engine::InputScript script;
        script.drag(0, screenOf(from), screenOf(to), 1, moves);
        play(script, moves + 3);
    }

    engine::testing::TestWorld world;
    engine::LogCapture log;
    engine::Camera* camera = nullptr;
    InputManager* input = nullptr;
    Level* level = nullptr;
    engine::SceneObject* planeObject = nullptr;
    TouchPlane* plane = nullptr;
    std::vector<bool> toggles;
    std::vector<engine::Vec2> screenMoves;
    std::vector<std::pair<engine::Vec3, bool>> planeToggles;
    std::vector<PlaneMove> planeMoves;
};

}  // namespace posegame::testing
