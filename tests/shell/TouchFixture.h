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

struct ScreenToggle {
    bool down;
    engine::Vec2 position;
};
struct ScreenMove {
    engine::Vec2 delta;
    engine::Vec2 position;
};
struct PlaneToggle {
    engine::Vec3 position;
    bool down;
    engine::Vec3 rawPosition;
};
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

        connections.push_back(
            input->touchToggleListeners.connect([this](bool down, engine::Vec2 at) {
                toggles.push_back({down, at});
            }));
        connections.push_back(
            input->touchMovementListeners.connect([this](engine::Vec2 d, engine::Vec2 at) {
                screenMoves.push_back({d, at});
            }));
        connections.push_back(plane->touchToggleListeners.connect(
            [this](engine::Vec3 p, bool down, engine::Vec3 raw) {
                planeToggles.push_back({p, down, raw});
            }));
        connections.push_back(
            plane->touchMovementListeners.connect([this](engine::Vec3 p, engine::Vec3 d) {
                planeMoves.push_back({p, d});
            }));
    }

    /// The InputManager's toggles, finger down or up, in order.
    std::vector<bool> downs() const {
        std::vector<bool> result;
        for (const ScreenToggle& toggle : toggles) {
            result.push_back(toggle.down);
        }
        return result;
    }
    /// The InputManager's move deltas, in order.
    std::vector<engine::Vec2> screenDeltas() const {
        std::vector<engine::Vec2> result;
        for (const ScreenMove& move : screenMoves) {
            result.push_back(move.delta);
        }
        return result;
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
    std::vector<engine::Connection> connections;
    std::vector<ScreenToggle> toggles;
    std::vector<ScreenMove> screenMoves;
    std::vector<PlaneToggle> planeToggles;
    std::vector<PlaneMove> planeMoves;
};

}  // namespace posegame::testing
