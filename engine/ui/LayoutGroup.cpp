/*
 * Lays out in two passes over the direct children. The first picks those that take part, settles
 * their sizes through childSize and adds up the length of the run; the second walks a cursor along
 * the run and gives each child its rectangle. Both index vectors by axis_, 0 for x and 1 for y,
 * with y pointing up. No result is kept between calls, so each arrange starts from the children's
 * present rectangles.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <vector>

namespace engine {

void LayoutGroup::describe(TypeBuilder<LayoutGroup>& type) {
    type.field("paddingLeft", &LayoutGroup::paddingLeft_)
        .field("paddingRight", &LayoutGroup::paddingRight_)
        .field("paddingTop", &LayoutGroup::paddingTop_)
        .field("paddingBottom", &LayoutGroup::paddingBottom_)
        .field("spacing", &LayoutGroup::spacing_)
        .field("childAlignment", &LayoutGroup::childAlignment_)
        .field("controlChildWidth", &LayoutGroup::controlChildWidth_)
        .field("controlChildHeight", &LayoutGroup::controlChildHeight_);
}

Vec2 LayoutGroup::childSize(const RectTransform& child, Vec2 room) const {
    Vec2 size = child.rect().size;
    const Text* text = child.getComponent<Text>();
    bool control[2] = {controlChildWidth_, controlChildHeight_};
    for (int axis = 0; axis < 2; ++axis) {
        if (!control[axis])
            continue;
        if (axis != axis_) {
            size[axis] = room[axis];
        } else if (text) {
            size[axis] = axis == 0 ? text->preferredWidth() : text->preferredHeight();
        }
    }
    return size;
}

void LayoutGroup::arrange() {
    auto* own = getComponent<RectTransform>();
    if (!own) {
        return;
    }
    Rect area = own->rect();
    Padding pad = padding();
    Rect inner(area.x() + pad.left, area.y() + pad.bottom, area.width() - pad.left - pad.right,
               area.height() - pad.top - pad.bottom);
    std::vector<RectTransform*> children;
    std::vector<Vec2> sizes;
    float total = 0;
    Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        SceneObject& child = t.child(i)->sceneObject();
        auto* rect = child.getComponent<RectTransform>();
        if (!rect || !child.activeSelf())
            continue;
        children.push_back(rect);
        sizes.push_back(childSize(*rect, inner.size));
        // Spacing counts from the second child on: widths 50 and 50 with spacing 10 make 110.
        total += sizes.back()[axis_] + (children.size() > 1 ? spacing_ : 0);
    }
    Vec2 align = anchorFraction(childAlignment_);
    int cross = 1 - axis_;
    // Along a row the run starts at the left; along a column, at the top.
    float cursor = axis_ == 0 ? inner.x() + (inner.width() - total) * align.x
                              : inner.max().y - (inner.height() - total) * (1 - align.y);
    // For a row with 200 of inner width, a total of 110 and align.x 0.5, the cursor starts 45 in
    // and the children land at 45 and 105. When the run is longer than the room, the leftover is
    // negative: with align.x 0 it passes the right edge, with 1 the left.
    for (size_t i = 0; i < children.size(); ++i) {
        Vec2 size = sizes[i];
        Vec2 position;
        position[cross] = inner.position[cross] + (inner.size[cross] - size[cross]) * align[cross];
        if (axis_ == 0) {
            position.x = cursor;
            cursor += size.x + spacing_;
        } else {
            // In a column the cursor marks the child's top edge, while a Rect is placed by its
            // lower-left corner.
            position.y = cursor - size.y;
            cursor -= size.y + spacing_;
        }
        children[i]->setRectInParent(Rect(position, size));
    }
}

}  // namespace engine
