/*
 * Turns anchors, pivot and size delta into a rectangle and keeps the Transform matching. The
 * rectangle is not stored: rect() derives it from the parent's rect(), and so on up the chain.
 * Once placed, the anchored position is not stored either, but read back from the Transform's
 * local x and y against anchorReference. An edit therefore notes the old position and rectangle,
 * changes the fields, rewrites the Transform, and then passes the old rectangle down through
 * carryToChildren and followParent.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Drops z; a rotated rectangle gets the larger upright box around its corners.
Rect boxAround(const std::array<Vec3, 4>& points) {
    Vec2 min(points[0]);
    Vec2 max(points[0]);
    for (const Vec3& point : points) {
        min = glm::min(min, Vec2(point));
        max = glm::max(max, Vec2(point));
    }
    return Rect::fromMinMax(min, max);
}

}  // namespace

// The offset and the old rectangle are taken before edit runs, as both depend on the fields it
// changes. It reads localXY, not anchoredPosition, so a content position still waiting is left
// alone and later placed against the new anchors.
template <class Edit>
void RectTransform::reshape(Edit edit) {
    Rect parent = parentRect();
    Vec2 anchored = localXY() - anchorReference(parent);
    Rect oldRect = rectIn(parent);
    edit();
    setLocalXY(anchorReference(parent) + anchored);
    carryToChildren(oldRect);
}

void RectTransform::setAnchorMin(Vec2 anchor) {
    reshape([&] { anchorMin_ = anchor; });
}

void RectTransform::setAnchorMax(Vec2 anchor) {
    reshape([&] { anchorMax_ = anchor; });
}

void RectTransform::setPivot(Vec2 pivot) {
    reshape([&] { pivot_ = pivot; });
}

void RectTransform::setSizeDelta(Vec2 size) {
    reshape([&] { sizeDelta_ = size; });
}

Vec2 RectTransform::anchoredPosition() const {
    // Until placement the Transform does not hold the content position, so the waiting numbers are
    // the answer.
    if (contentAnchoredPosition_.size() == 2) {
        return {contentAnchoredPosition_[0], contentAnchoredPosition_[1]};
    }
    return localXY() - anchorReference(parentRect());
}

void RectTransform::setAnchoredPosition(Vec2 position) {
    // A position set by code wins: dropping the waiting one keeps awake from moving the rectangle
    // back. Children need no update, since this rectangle's size and pivot stay the same.
    contentAnchoredPosition_.clear();
    setLocalXY(anchorReference(parentRect()) + position);
}

// Moves the lower-left corner and leaves the upper-right one in place. With size delta 100, pivot
// 0.5 and anchored position 0, the offsets are -50 and 50; setting -30 gives change 20, size delta
// 80 and anchored position 10, so the offsets become -30 and 50.
void RectTransform::setOffsetMin(Vec2 offset) {
    Vec2 change = offset - offsetMin();
    Vec2 anchored = anchoredPosition() + change * (Vec2(1) - pivot_);
    reshape([&] { sizeDelta_ -= change; });
    setAnchoredPosition(anchored);
}

void RectTransform::setOffsetMax(Vec2 offset) {
    Vec2 change = offset - offsetMax();
    // Worked out before reshape, because offsetMax depends on the size delta. The pivot moves by
    // its own fraction of the change, which keeps the lower-left corner still.
    Vec2 anchored = anchoredPosition() + change * pivot_;
    reshape([&] { sizeDelta_ += change; });
    setAnchoredPosition(anchored);
}

void RectTransform::setRectInParent(const Rect& rect) {
    contentAnchoredPosition_.clear();
    Rect parent = parentRect();
    Rect oldRect = rectIn(parent);
    // The anchors' span already supplies part of the size: in a parent 400 wide with anchors 0.25
    // and 0.75 it gives 200, so a width of 150 needs a size delta of -50.
    sizeDelta_ = rect.size - parent.size * (anchorMax_ - anchorMin_);
    setLocalXY(rect.position + pivot_ * rect.size);
    carryToChildren(oldRect);
}

void RectTransform::describe(TypeBuilder<RectTransform>& type) {
    type.field("anchorMin", &RectTransform::anchorMin_)
        .field("anchorMax", &RectTransform::anchorMax_)
        .field("pivot", &RectTransform::pivot_)
        .field("sizeDelta", &RectTransform::sizeDelta_)
        .field("anchoredPosition", &RectTransform::contentAnchoredPosition_);
}

void RectTransform::awake() {
    placeFromContent();
    // Active objects below awake in this same activation; inactive ones are placed now, so
    // that a hidden panel has its rectangle where content put it before it is shown.
    Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        if (!t.child(i)->sceneObject().activeInHierarchy()) {
            placeInactiveBelow(*t.child(i));
        }
    }
}

void RectTransform::placeInactiveBelow(Transform& transform) {
    if (auto* rect = transform.sceneObject().getComponent<RectTransform>()) {
        rect->placeFromContent();
    }
    // Goes on below objects without a RectTransform too. No activity test is needed, as everything
    // under an inactive object is inactive in the hierarchy.
    for (int i = 0; i < transform.childCount(); ++i) {
        placeInactiveBelow(*transform.child(i));
    }
}

void RectTransform::placeFromContent() {
    // Also ends a repeated call: a rectangle placed while hidden comes here again from its own
    // awake and must not be moved back.
    if (contentAnchoredPosition_.empty()) {
        return;
    }
    if (contentAnchoredPosition_.size() != 2) {
        Log::error("RectTransform on '" + name() + "': anchoredPosition must be [x, y], not " +
                   std::to_string(contentAnchoredPosition_.size()) + " numbers; it stays put");
        contentAnchoredPosition_.clear();
        return;
    }
    setAnchoredPosition({contentAnchoredPosition_[0], contentAnchoredPosition_[1]});
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
    Rect local = rect();
    Vec2 min = local.min();
    Vec2 max = local.max();
    const Transform& t = transform();
    return {t.transformPoint({min.x, min.y, 0}), t.transformPoint({min.x, max.y, 0}),
            t.transformPoint({max.x, max.y, 0}), t.transformPoint({max.x, min.y, 0})};
}

Rect RectTransform::canvasRect() const {
    Canvas* canvas = rootCanvas();
    RectTransform* canvasRect = canvas ? canvas->getComponent<RectTransform>() : nullptr;
    if (!canvasRect) {
        return rect();
    }
    std::array<Vec3, 4> corners = worldCorners();
    for (Vec3& corner : corners) {
        corner = canvasRect->transform().inverseTransformPoint(corner);
    }
    Rect box = boxAround(corners);
    // The corners are relative to the canvas's pivot; this moves the origin to its lower-left
    // corner. On a canvas 800 wide with pivot 0.5, x -350 becomes 50.
    box.position -= canvasRect->rect().position;
    return box;
}

Rect RectTransform::screenRect() const {
    std::array<Vec3, 4> corners = worldCorners();
    Canvas* canvas = rootCanvas();
    // In the other modes, and without a canvas, world x and y are taken as screen pixels directly.
    if (canvas && canvas->renderMode() == CanvasRenderMode::WorldSpace) {
        Camera* camera = canvas->eventCamera();
        if (!camera) {
            return {};
        }
        for (Vec3& corner : corners) {
            corner = camera->worldToScreenPoint(corner);
        }
    }
    return boxAround(corners);
}

std::optional<Vec2> RectTransform::screenPointToLocalPoint(Vec2 screenPoint) const {
    Canvas* canvas = rootCanvas();
    Vec3 origin(screenPoint, 0);
    Vec3 direction = math::kForward;
    bool throughCamera = canvas && canvas->renderMode() == CanvasRenderMode::WorldSpace;
    if (throughCamera) {
        Camera* camera = canvas->eventCamera();
        if (!camera) {
            return std::nullopt;
        }
        Ray ray = camera->screenPointToRay(screenPoint);
        origin = ray.origin;
        direction = ray.direction;
    }
    const Transform& t = transform();
    Vec3 normal = t.forward();
    float along = glm::dot(direction, normal);
    if (std::abs(along) < 1e-6f) {
        return std::nullopt;
    }
    // Solves for the step along the ray that reaches the plane through the pivot. Without a camera
    // the ray starts at z 0 and a negative step is accepted, so planes at lower z are reached as
    // well.
    float distance = glm::dot(t.position() - origin, normal) / along;
    if (throughCamera && distance < 0) {
        return std::nullopt;  // behind the camera
    }
    Vec3 local = t.inverseTransformPoint(origin + direction * distance);
    if (!math::isFinite(local)) {
        return std::nullopt;  // a rectangle scaled to nothing
    }
    return Vec2(local);
}

bool RectTransform::containsScreenPoint(Vec2 screenPoint) const {
    std::optional<Vec2> local = screenPointToLocalPoint(screenPoint);
    // Tested in the rectangle's own space, so a rotated one is hit by its true shape, not by its
    // screenRect box.
    return local && rect().contains(*local);
}

RectTransform* RectTransform::parentRectTransform() const {
    Transform* parent = transform().parent();
    return parent ? parent->sceneObject().getComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    for (SceneObject* object = &sceneObject(); object; object = object->parent()) {
        if (Canvas* canvas = object->getComponent<Canvas>()) {
            // Overwritten at each canvas on the way up, so the outermost remains.
            found = canvas;
        }
    }
    return found;
}

Rect RectTransform::parentRect() const {
    RectTransform* parent = parentRectTransform();
    return parent ? parent->rect() : Rect{};
}

Rect RectTransform::rectIn(const Rect& parentRect) const {
    // With a parent 400 wide, anchors 0 and 1, size delta -20 and pivot 0.5, the width is 380 and
    // the rectangle runs from -190 to 190. An empty parent rectangle leaves the size delta alone
    // as the size.
    Vec2 size = parentRect.size * (anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_ * size, size};
}

Vec2 RectTransform::anchorReference(const Rect& parentRect) const {
    // For a parent from -200 to 200, anchors 0 and 1 and pivot 0.25, the reference is -100.
    return parentRect.position + parentRect.size * glm::mix(anchorMin_, anchorMax_, pivot_);
}

Vec2 RectTransform::localXY() const {
    return Vec2(transform().localPosition());
}

void RectTransform::setLocalXY(Vec2 xy) {
    Vec3 local = transform().localPosition();
    // Skips the write when nothing moved, as when a LayoutGroup repeats the same layout each
    // frame; z is kept.
    if (local.x != xy.x || local.y != xy.y) {
        transform().setLocalPosition({xy.x, xy.y, local.z});
    }
}

// The parent has already changed when this runs, so the old state must come from oldParentRect. If
// its right edge goes from 200 to 300, a child anchored there at local x 190 keeps its offset of
// -10 and moves to 290.
void RectTransform::followParent(const Rect& oldParentRect) {
    Vec2 anchored = localXY() - anchorReference(oldParentRect);
    Rect oldRect = rectIn(oldParentRect);
    setLocalXY(anchorReference(parentRect()) + anchored);
    carryToChildren(oldRect);
}

void RectTransform::carryToChildren(const Rect& oldRect) {
    // Ends the walk down where a rectangle came out the same, for instance when its two anchors
    // coincide and the parent only grew. A pivot change alone still passes, because it shifts the
    // rectangle's position.
    if (rect() == oldRect) {
        return;
    }
    Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        if (auto* child = t.child(i)->sceneObject().getComponent<RectTransform>()) {
            child->followParent(oldRect);
        }
    }
}

}  // namespace engine
