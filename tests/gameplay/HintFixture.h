#pragma once
// The hint tests' fixture: the guide-point fixture's level with an 800 x 600 screen, a main
// camera at (0, 0, -10) looking along +Z and a screen-space canvas "HUD", plus hint circles
// made the way the HUD makes them (fields set before the creation hook runs).

#include "engine/core/Gradient.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/guidepoints/GuidePoint.h"
#include "gameplay/hints/GuidePointSprite.h"
#include "shell/flags/FeatureFlags.h"
#include "tests/gameplay/GuidePointFixture.h"

#include <string>

namespace posegame::testing {

/// A guide point whose progress the test sets.
class FixedProgressPoint : public GuidePoint {
public:
    float progress = 1;
    float getProgress() override { return progress; }
};

/// Green at the goal, white far away.
inline engine::Gradient greenToWhite() {
    return engine::Gradient({{0, engine::Color(0, 1, 0, 1)}, {1, engine::Color::white()}});
}

class HintFixture : public GuidePointFixture {
protected:
    HintFixture() {
        world.screen().setSize(800, 600);
        engine::SceneObject& cameraObject = world.createObject("Main Camera");
        cameraObject.setTag("MainCamera");
        cameraObject.transform().setPosition({0, 0, -10});
        camera = &cameraObject.addComponent<engine::Camera>();
        hud = &world.createObject("HUD");
        canvas = &hud->addComponent<engine::Canvas>();
    }

    /// A hint circle under `parent` (the HUD when nullptr) following `point`'s control point.
    GuidePointSprite& addSprite(GuidePoint& point, engine::Transform* parent = nullptr) {
        engine::Transform* under = parent ? parent : &hud->transform();
        return addConfigured<GuidePointSprite>("Hint", under, [&](GuidePointSprite& s) {
            s.sceneObject().addComponent<engine::RectTransform>();
            s.sceneObject().addComponent<engine::Image>();
            s.progressGradient = greenToWhite();
            s.guidePoint = &point;
            s.followedTransform = point.controlPoint;
        });
    }

    /// The game's feature flags, created on first use.
    FeatureFlags& flags() {
        if (!flags_) {
            flags_ = &world.createObject("FeatureFlags").addComponent<FeatureFlags>();
        }
        return *flags_;
    }

    /// `world` seen by the main camera, in the HUD canvas's units.
    engine::Vec2 canvasPositionOf(engine::Vec3 worldPosition) const {
        return canvas->worldToCanvasPosition(*camera, worldPosition);
    }

    engine::Camera* camera = nullptr;
    engine::SceneObject* hud = nullptr;
    engine::Canvas* canvas = nullptr;

private:
    FeatureFlags* flags_ = nullptr;
};

}  // namespace posegame::testing
