#pragma once
// A World with an 800 x 600 screen, an overlay canvas of the same size and helpers that build
// UI elements and tap the screen through the real input path (ScriptedInput -> Input ->
// UiEventSystem).

#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::testing {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        world.screen().setSize(800, 600);
        SceneObject& root = world.createObject("Canvas");
        canvas = &root.addComponent<Canvas>();
    }

    /// An object with a RectTransform under `parent` (the canvas when null), anchored at the
    /// parent's centre with its own centre at `center` from there.
    SceneObject& element(const std::string& name, Vec2 center, Vec2 size,
                         SceneObject* parent = nullptr) {
        SceneObject& parentObject = parent ? *parent : canvas->sceneObject();
        SceneObject& object = world.createObject(name, &parentObject.transform());
        auto& rect = object.addComponent<RectTransform>();
        rect.setSizeDelta(size);
        rect.setAnchoredPosition(center);
        return object;
    }
    SceneObject& image(const std::string& name, Vec2 center, Vec2 size,
                       SceneObject* parent = nullptr) {
        SceneObject& object = element(name, center, size, parent);
        object.addComponent<Image>();
        return object;
    }

    /// Lands finger 0 at `screenPoint` in the next frame and lifts it in the one after.
    void tap(Vec2 screenPoint) {
        InputScript script;
        script.tap(0, screenPoint, 1);
        world.service<ScriptedInput>().play(script);
        world.frames(2);
    }

    TestWorld world;
    Canvas* canvas = nullptr;
};

}  // namespace engine::testing
