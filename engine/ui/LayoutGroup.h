#pragma once
// Base of HorizontalLayoutGroup and VerticalLayoutGroup: places the active child rectangles
// of its object in a row (left to right) or a column (top to bottom) inside its own rectangle
// less the padding, `spacing` apart, the whole run aligned by childAlignment. With
// controlChildWidth or controlChildHeight it sizes them too: along the run to their preferred
// size (a Text's preferred width or height, else their present size), across it to the room
// inside the padding. Arranges when enabled, in every lateUpdate and on arrange(). Main thread.

#include "engine/core/Component.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;
template <class T>
class TypeBuilder;

/// Room kept free inside a rectangle's edges, in its units.
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

class LayoutGroup : public Component {
public:
    Padding padding() const { return {paddingLeft_, paddingRight_, paddingTop_, paddingBottom_}; }
    void setPadding(Padding padding) {
        paddingLeft_ = padding.left;
        paddingRight_ = padding.right;
        paddingTop_ = padding.top;
        paddingBottom_ = padding.bottom;
    }
    float spacing() const { return spacing_; }
    void setSpacing(float spacing) { spacing_ = spacing; }
    TextAnchor childAlignment() const { return childAlignment_; }
    void setChildAlignment(TextAnchor alignment) { childAlignment_ = alignment; }
    bool controlChildWidth() const { return controlChildWidth_; }
    void setControlChildWidth(bool control) { controlChildWidth_ = control; }
    bool controlChildHeight() const { return controlChildHeight_; }
    void setControlChildHeight(bool control) { controlChildHeight_ = control; }

    /// Places (and sizes) the children now.
    void arrange();

    void onEnable() override { arrange(); }
    void lateUpdate() override { arrange(); }

    /// Content names the padding "paddingLeft", "paddingRight", "paddingTop", "paddingBottom".
    static void describe(TypeBuilder<LayoutGroup>& type);

protected:
    /// `axis` 0 lays out a row, 1 a column.
    explicit LayoutGroup(int axis) : axis_(axis) {}

private:
    Vec2 childSize(const RectTransform& child, Vec2 room) const;

    int axis_;
    float paddingLeft_ = 0;
    float paddingRight_ = 0;
    float paddingTop_ = 0;
    float paddingBottom_ = 0;
    float spacing_ = 0;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    bool controlChildWidth_ = false;
    bool controlChildHeight_ = false;
};

}  // namespace engine
