/*
 * Converts between a normalized position and the place of the content's Transform. Reading and
 * writing both measure the content's box in the view's space through contentInView and compare it
 * with the view's own rectangle. The scroll position is not stored, so moving the content by other
 * means shows up in the next reading.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ScrollRect::describe(TypeBuilder<ScrollRect>& type) {
    type.field("content", &ScrollRect::content_)
        .field("viewport", &ScrollRect::viewport_)
        .field("horizontal", &ScrollRect::horizontal_)
        .field("vertical", &ScrollRect::vertical_);
}

RectTransform* ScrollRect::viewRect() const {
    RectTransform* view = viewport_.get();
    return view ? view : getComponent<RectTransform>();
}

// Takes all four corners through world space, so scale or rotation between content and view is
// counted.
Rect ScrollRect::contentInView(const RectTransform& view, const RectTransform& content) const {
    auto corners = content.worldCorners();
    Vec2 min(math::kInfinity);
    Vec2 max(-math::kInfinity);
    for (const Vec3& corner : corners) {
        Vec2 local(view.transform().inverseTransformPoint(corner));
        min = glm::min(min, local);
        max = glm::max(max, local);
    }
    return Rect::fromMinMax(min, max);
}

Vec2 ScrollRect::normalizedPosition() const {
    RectTransform* view = viewRect();
    RectTransform* content = content_.get();
    if (!view || !content) {
        return Vec2(0);
    }
    Rect shown = view->rect();
    Rect box = contentInView(*view, *content);
    Vec2 result(0);
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = box.size[axis] - shown.size[axis];
        // Also keeps the division from meeting zero. The result is not clamped: content moved past
        // an edge reads below 0 or above 1.
        if (hidden > 0) {
            result[axis] = (shown.position[axis] - box.position[axis]) / hidden;
        }
    }
    return result;
}

void ScrollRect::setNormalizedPosition(Vec2 position) {
    RectTransform* view = viewRect();
    RectTransform* content = content_.get();
    if (!view || !content) {
        return;
    }
    Rect shown = view->rect();
    Rect box = contentInView(*view, *content);
    bool scrolls[2] = {horizontal_, vertical_};
    Vec2 shift(0);
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = box.size[axis] - shown.size[axis];
        if (scrolls[axis] && hidden > 0) {
            // With a view from 0 to 100 and content 300 wide, 200 is hidden; position 0.25 puts
            // the content's left edge at -50, which reads back as 50 / 200.
            float wantedMin = shown.position[axis] - math::clamp01(position[axis]) * hidden;
            shift[axis] = wantedMin - box.position[axis];
        }
    }
    Transform& moved = content->transform();
    // The shift is in the view's space, so it is turned into a world offset before it is added to
    // a world position.
    moved.setPosition(moved.position() + view->transform().transformVector(Vec3(shift, 0)));
}

}  // namespace engine
