#pragma once
// A view onto a larger content rectangle: code moves the content (a rectangle below the
// viewport) by a normalized position, 0 showing its left or bottom edge and 1 its right or
// top edge. No dragging or inertia. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;
template <class T>
class TypeBuilder;

class ScrollRect : public Component {
public:
    Ref<RectTransform> content() const { return content_; }
    void setContent(Ref<RectTransform> content) { content_ = content; }
    /// The visible window; this object's RectTransform when empty.
    Ref<RectTransform> viewport() const { return viewport_; }
    void setViewport(Ref<RectTransform> viewport) { viewport_ = viewport; }
    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool scrolls) { horizontal_ = scrolls; }
    bool vertical() const { return vertical_; }
    void setVertical(bool scrolls) { vertical_ = scrolls; }

    /// Per axis, how far the content is scrolled, 0..1; 0 on an axis where the content fits
    /// inside the viewport, and (0, 0) without content or viewport.
    Vec2 normalizedPosition() const;
    /// Moves the content along the axes that scroll; values are kept within [0, 1].
    void setNormalizedPosition(Vec2 position);

    static void describe(TypeBuilder<ScrollRect>& type);

private:
    RectTransform* viewRect() const;
    /// The content's box in the viewport's space.
    Rect contentInView(const RectTransform& view, const RectTransform& content) const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
};

}  // namespace engine
