#pragma once
// The kit tests' fixture: a test World with a log capture, components that journal their
// switching, and a way to run code inside the update phase of the next frame.

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace posegame::testing {

/// A component that notes "<object> on" and "<object> off" in a journal as it is switched.
class Switchable : public engine::Component {
public:
    std::vector<std::string>* journal = nullptr;

    void onEnable() override { note("on"); }
    void onDisable() override { note("off"); }

private:
    void note(const char* what) {
        if (journal) {
            journal->push_back(name() + " " + what);
        }
    }
};

/// Runs its call once, in the update phase of its first frame.
class UpdateCall : public engine::Component {
public:
    std::function<void()> call;

    void update() override {
        if (call) {
            std::exchange(call, nullptr)();
        }
    }
};

class AuthoringFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    /// A frame length that adds up exactly, for timing tests.
    static constexpr float kEighth = 0.125f;

    engine::SceneObject& object(const std::string& name, engine::Transform* parent = nullptr) {
        return world.createObject(name, parent);
    }
    /// A component of a new object named `name`, journalling into `journal`.
    Switchable& switchable(const std::string& name, bool enabled = true) {
        Switchable& made = object(name).addComponent<Switchable>();
        made.setEnabled(enabled);
        made.journal = &journal;
        return made;
    }
    /// A new object that holds T, created inactive so that fields can be set before the
    /// component's first enabling; activate it with setActive(true).
    template <class T>
    T& inactive(const std::string& name) {
        engine::SceneObject& made = object(name);
        made.setActive(false);
        return made.addComponent<T>();
    }
    /// Runs `call` in the update phase of the next frame (the caller then steps the frame).
    void inNextUpdate(std::function<void()> call) {
        object("Update call").addComponent<UpdateCall>().call = std::move(call);
    }

    // The journal outlives the World, whose teardown still switches components off.
    std::vector<std::string> journal;
    engine::LogCapture log;
    engine::testing::TestWorld world;
};

}  // namespace posegame::testing
