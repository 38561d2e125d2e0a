#pragma once
// The camera tests' fixture: an 800 x 600 screen and a main camera (field of view 60) carrying
// a CameraMultiTarget, with helpers that place targets and give the closed-form framing.

#include "engine/core/Math.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "gameplay/camera/CameraMultiTarget.h"
#include "tests/shell/VectorNear.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace posegame::testing {

class CameraFixture : public ::testing::Test {
protected:
    CameraFixture() {
        world.screen().setSize(800, 600);
        cameraObject = &world.createObject("Main Camera");
        cameraObject->setTag("MainCamera");
        camera = &cameraObject->addComponent<engine::Camera>();
        framing = &cameraObject->addComponent<CameraMultiTarget>();
    }

    /// A scene root named `name` at `position`.
    engine::SceneObject& target(const std::string& name, engine::Vec3 position) {
        engine::SceneObject& object = world.createObject(name);
        object.transform().setPosition(position);
        return object;
    }
    /// Targets at `positions`, handed to the framing.
    void setTargets(const std::vector<engine::Vec3>& positions) {
        std::vector<engine::Ref<engine::SceneObject>> targets;
        for (size_t i = 0; i < positions.size(); ++i) {
            targets.emplace_back(&target("Target " + std::to_string(i), positions[i]));
        }
        framing->SetTargets(std::move(targets));
    }

    /// tan of half the horizontal and vertical fields of view.
    float tanHalfHorizontal() const { return tanHalfVertical() * camera->aspect(); }
    float tanHalfVertical() const {
        return std::tan(camera->fieldOfView() * 0.5f * engine::math::kDegToRad);
    }

    engine::testing::TestWorld world;
    engine::LogCapture log;
    engine::SceneObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
    CameraMultiTarget* framing = nullptr;
};

}  // namespace posegame::testing
