/*
 * Fits a root overlay canvas to the screen and works out the scale between canvas units and
 * pixels. The layout setters bring a value into range, store it and call refresh(), which takes
 * its scale from scaleFactorFor() and writes the result to the RectTransform and Transform.
 * Reflection binds the fields directly, so awake() sends them through the clamping setters again.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

void Canvas::setRenderMode(CanvasRenderMode mode) {
    renderMode_ = mode;
    refresh();
}

void Canvas::setScaleMode(CanvasScaleMode mode) {
    scaleMode_ = mode;
    refresh();
}

void Canvas::setReferenceResolution(Vec2 resolution) {
    referenceResolution_ = glm::max(resolution, Vec2(1));
    refresh();
}

void Canvas::setMatchWidthOrHeight(float match) {
    matchWidthOrHeight_ = math::clamp01(match);
    refresh();
}

// refresh() divides by this factor, so zero must not get through; NaN fails the comparison and
// becomes 1 too.
void Canvas::setConstantScaleFactor(float factor) {
    constantScaleFactor_ = factor > 0 ? factor : 1;
    refresh();
}

float Canvas::scaleFactor() const {
    const Screen& screen = world().screen();
    return scaleFactorFor(
        {static_cast<float>(screen.width()), static_cast<float>(screen.height())});
}

float Canvas::scaleFactorFor(Vec2 screenSize) const {
    if (renderMode_ == CanvasRenderMode::WorldSpace) {
        return 1;
    }
    if (scaleMode_ == CanvasScaleMode::ConstantPixelSize) {
        return constantScaleFactor_;
    }
    // Blend in log space, so that a screen twice as wide and half as high as the reference
    // keeps scale 1 at a match of 0.5.
    Vec2 ratio = glm::max(screenSize, Vec2(1)) / referenceResolution_;
    // For a reference of 800 x 600 and a screen of 1600 x 600 the logs are 1 and 0; a match of 0.5
    // gives 2^0.5, a scale of about 1.41.
    float logWidth = std::log2(ratio.x);
    float logHeight = std::log2(ratio.y);
    return std::exp2(math::lerp(logWidth, logHeight, matchWidthOrHeight_));
}

Camera* Canvas::eventCamera() const {
    if (renderMode_ != CanvasRenderMode::WorldSpace) {
        return nullptr;
    }
    if (Camera* camera = worldCamera_.get()) {
        return camera;
    }
    return Camera::main(world());
}

RectTransform& Canvas::rectTransform() const {
    auto* rect = getComponent<RectTransform>();
    if (!rect) {
        throw std::logic_error("Canvas '" + name() + "' has no RectTransform");
    }
    return *rect;
}

// The walk starts at the parent, so the canvas's own object is not counted. An outer canvas of
// either render mode makes this one nested.
bool Canvas::isRootCanvas() const {
    for (SceneObject* object = sceneObject().parent(); object; object = object->parent()) {
        if (object->getComponent<Canvas>()) {
            return false;
        }
    }
    return true;
}

void Canvas::describe(TypeBuilder<Canvas>& type) {
    type.field("renderMode", &Canvas::renderMode_)
        .field("scaleMode", &Canvas::scaleMode_)
        .field("referenceResolution", &Canvas::referenceResolution_)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight_)
        .field("constantScaleFactor", &Canvas::constantScaleFactor_)
        .field("sortingOrder", &Canvas::sortingOrder_)
        .field("worldCamera", &Canvas::worldCamera_);
}

// Without a RectTransform the refreshes in these setters return early; the fit then comes from
// onEnable().
void Canvas::awake() {
    setReferenceResolution(referenceResolution_);
    setMatchWidthOrHeight(matchWidthOrHeight_);
    setConstantScaleFactor(constantScaleFactor_);
    if (!getComponent<RectTransform>()) {
        sceneObject().addComponent<RectTransform>();
    }
    world().service<UiEventSystem>();
}

void Canvas::refresh() {
    SceneObject& object = sceneObject();
    // Setters may run before the object belongs to a World, when there is no screen to fit.
    if (renderMode_ != CanvasRenderMode::ScreenSpaceOverlay || !object.world()) {
        return;
    }
    auto* found = getComponent<RectTransform>();
    if (!found || !isRootCanvas()) {
        return;
    }
    const Screen& screen = object.world()->screen();
    Vec2 screenSize(static_cast<float>(screen.width()), static_cast<float>(screen.height()));
    float scale = scaleFactorFor(screenSize);
    RectTransform& rect = *found;
    // With both anchors on one point, sizeDelta below is the full size, not an addition to a
    // parent's. Each write is guarded because refresh() runs every update and usually finds
    // nothing changed.
    if (rect.anchorMin() != Vec2(0) || rect.anchorMax() != Vec2(0)) {
        rect.setAnchorMin(Vec2(0));
        rect.setAnchorMax(Vec2(0));
    }
    if (rect.pivot() != Vec2(0.5f))
        rect.setPivot(Vec2(0.5f));
    // A 1600 x 1200 screen at scale 2 gives 800 x 600 units, which the local scale set below turns
    // back into 1600 x 1200 pixels.
    if (rect.sizeDelta() != screenSize / scale)
        rect.setSizeDelta(screenSize / scale);
    Transform& t = transform();
    Vec3 centre(screenSize * 0.5f, 0);
    if (t.position() != centre)
        t.setPosition(centre);
    if (t.rotation() != math::kIdentity)
        t.setRotation(math::kIdentity);
    if (t.localScale() != Vec3(scale))
        t.setLocalScale(Vec3(scale));
}

Vec2 Canvas::worldToCanvasPosition(const Camera& camera, Vec3 worldPoint) const {
    Vec3 viewport = camera.worldToViewportPoint(worldPoint);
    const RectTransform& rect = rectTransform();
    Vec2 size = rect.rect().size;
    // With a width of 800, a pivot of 0.5 and a viewport x of 0.75, the result is 600 - 400 = 200
    // units right of the pivot.
    return Vec2(viewport) * size - size * rect.pivot();
}

}  // namespace engine
