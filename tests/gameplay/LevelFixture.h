#pragma once
// The level tests' fixture: a booted test World (every type registered, preferences in memory,
// an 800 x 600 screen, a main camera at (0, 0, -10) looking along +Z) with helpers that build a
// playable level in code: a BlendShapeLevel root, its InputManager and a chain of steps.

#include "engine/core/SceneObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "gameplay/cutscenes/BlendShapeLevel.h"
#include "gameplay/cutscenes/CutScene.h"
#include "gameplay/cutscenes/GuideCutScene.h"
#include "gameplay/progress/CustomValueProgressProvider.h"
#include "shell/input/InputManager.h"
#include "tests/shell/ShellFixture.h"

#include <memory>
#include <string>

namespace posegame::testing {

class LevelFixture : public ShellFixture {
protected:
    LevelFixture() {
        world.screen().setSize(800, 600);
        engine::SceneObject& cameraObject = world.createObject("Main Camera");
        cameraObject.setTag("MainCamera");
        cameraObject.transform().setPosition({0, 0, -10});
        camera = &cameraObject.addComponent<engine::Camera>();
    }

    /// Starts a detached level tree: the root with a BlendShapeLevel, an "Input" child with
    /// the InputManager and an empty "Steps" child.
    BlendShapeLevel& beginLevel(const std::string& name = "Level") {
        tree_ = engine::SceneObject::create(name);
        BlendShapeLevel& built = tree_->addComponent<BlendShapeLevel>();
        tree_->addChild(engine::SceneObject::create("Input")).addComponent<InputManager>();
        steps_ = &tree_->addChild(engine::SceneObject::create("Steps"));
        return built;
    }
    engine::SceneObject& levelRoot() { return *tree_; }
    /// A new detached object under `parent` (the level root when nullptr).
    engine::SceneObject& addObject(const std::string& name, engine::SceneObject* parent = nullptr,
                                   bool active = true) {
        engine::SceneObject& object =
            (parent ? *parent : *tree_).addChild(engine::SceneObject::create(name));
        object.setActive(active);
        return object;
    }
    /// A step object under "Steps" carrying a T.
    template <class T>
    T& addStep(const std::string& name, bool active) {
        return addObject(name, steps_, active).addComponent<T>();
    }
    /// A guide step whose progress comes from a CustomValueProgressProvider child "Goal"
    /// (progress 1 until a test sets it).
    template <class T = GuideCutScene>
    T& addGuideStep(const std::string& name, bool active) {
        T& step = addStep<T>(name, active);
        engine::SceneObject& goalObject = addObject("Goal", &step.sceneObject());
        auto& goal = goalObject.addComponent<CustomValueProgressProvider>();
        goal.progress = 1;
        step.progressProvider = &goal;
        return step;
    }
    static CustomValueProgressProvider& goalOf(GuideCutScene& step) {
        return static_cast<CustomValueProgressProvider&>(*step.progressProvider);
    }

    /// Moves the tree into the World (its creation hooks run now).
    BlendShapeLevel& adoptLevel() {
        engine::SceneObject& adopted = world.adopt(std::move(tree_));
        auto& level = *adopted.getComponent<BlendShapeLevel>();
        if (GameManager* game = GameManager::Instance.get()) {
            game->adoptLevel(level);  // the controller plays the level built here
        }
        return level;
    }

    /// Finger 0 lands at frame 1 of the script and lifts `holdFrames` later, at the screen's
    /// centre; the script starts with the next frame.
    void tapAfter(int holdFrames) {
        engine::InputScript script;
        script.tap(0, {400, 300}, 1, holdFrames);
        world.service<engine::ScriptedInput>().play(script);
    }

    engine::Camera* camera = nullptr;

private:
    std::unique_ptr<engine::SceneObject> tree_;
    engine::SceneObject* steps_ = nullptr;
};

}  // namespace posegame::testing
