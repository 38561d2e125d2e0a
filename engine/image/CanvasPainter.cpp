#include "engine/image/CanvasPainter.h"

#include "engine/core/World.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/FrameBuffer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace engine {

static_assert(BitmapFont::kAdvancePerEm == Text::kAdvancePerEm,
              "texts are laid out with the metric the font draws with");

namespace {

// The part of a radially filled image that is shown: pixels whose direction from `centre`
// lies within `sweep` radians of `start`, turning clockwise or anticlockwise. Tested with
// cross products against the sweep's first and last directions.
struct RadialFill {
    Vec2 centre;
    Vec2 start;
    float sweep;
    bool clockwise;
    Vec2 end{0};

    void finish() {
        float turn = clockwise ? -sweep : sweep;  // anticlockwise is positive
        end = Vec2(start.x * std::cos(turn) - start.y * std::sin(turn),
                   start.x * std::sin(turn) + start.y * std::cos(turn));
    }
    bool shows(Vec2 point) const {
        Vec2 d = point - centre;
        // Positive when `to` lies on the sweeping side of `from`.
        auto ahead = [this](Vec2 from, Vec2 to) {
            float cross = from.x * to.y - from.y * to.x;
            return clockwise ? -cross : cross;
        };
        if (sweep <= math::kPi) {
            return ahead(start, d) >= 0 && ahead(d, end) >= 0;
        }
        return !(ahead(end, d) > 0 && ahead(d, start) > 0);  // outside the part not swept
    }
};

// Turns a direction a quarter turn clockwise.
Vec2 clockwiseQuarter(Vec2 v) {
    return {v.y, -v.x};
}

RadialFill radialFill(const Image& image, const Rect& box) {
    int origin = std::clamp(image.fillOrigin(), 0, 3);
    Vec2 min = box.min(), max = box.max(), mid = box.center();
    RadialFill fill{};
    fill.clockwise = image.fillClockwise();
    float full = 0;
    switch (image.fillMethod()) {
        case Image::FillMethod::Radial90: {  // from a corner: lower left, upper left, ...
            const Vec2 corners[4] = {min, {min.x, max.y}, max, {max.x, min.y}};
            fill.centre = corners[origin];
            fill.start = Vec2(0, 1);
            full = math::kPi / 2;
            break;
        }
        case Image::FillMethod::Radial180: {  // from an edge: bottom, left, top, right
            const Vec2 edges[4] = {{mid.x, min.y}, {min.x, mid.y}, {mid.x, max.y}, {max.x, mid.y}};
            fill.centre = edges[origin];
            fill.start = Vec2(-1, 0);
            full = math::kPi;
            break;
        }
        default: {  // Radial360 from the bottom, right, top or left
            const Vec2 starts[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
            fill.centre = mid;
            fill.start = starts[origin];
            full = 2 * math::kPi;
            break;
        }
    }
    if (image.fillMethod() != Image::FillMethod::Radial360) {
        for (int turn = 0; turn < origin; ++turn) {  // origins go round clockwise
            fill.start = clockwiseQuarter(fill.start);
        }
        if (!fill.clockwise) {  // start from the other end of the quarter or half
            int quarters = image.fillMethod() == Image::FillMethod::Radial90 ? 1 : 2;
            for (int turn = 0; turn < quarters; ++turn) {
                fill.start = clockwiseQuarter(fill.start);
            }
        }
    }
    fill.sweep = full * image.fillAmount();
    fill.finish();
    return fill;
}

Color tintOf(const Graphic& graphic) {
    auto material = graphic.sharedMaterial();
    return material ? graphic.color() * material->color() : graphic.color();
}

}  // namespace

void CanvasPainter::paint(World& world, FrameBuffer& target) {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : world.findObjectsOfType<Canvas>()) {
        if (canvas->enabled() && canvas->renderMode() == CanvasRenderMode::ScreenSpaceOverlay &&
            canvas->isRootCanvas()) {
            canvases.push_back(canvas);
        }
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    const Screen& screen = world.screen();
    float scaleX = static_cast<float>(target.width()) / static_cast<float>(screen.width());
    float scaleY = static_cast<float>(target.height()) / static_cast<float>(screen.height());
    for (Canvas* canvas : canvases) {
        paintCanvas(*canvas, target, scaleX, scaleY);
    }
}

void CanvasPainter::paintCanvas(Canvas& canvas, FrameBuffer& target, float scaleX, float scaleY) {
    canvas.refresh();  // laid out for the screen as it is now
    for (const Graphic* graphic : canvas.sceneObject().getComponentsInChildren<Graphic>()) {
        const RectTransform* rect = graphic->rectTransform();
        if (!graphic->enabled() || !rect) {
            continue;
        }
        Rect screen = rect->screenRect();
        Rect box(screen.position * Vec2(scaleX, scaleY), screen.size * Vec2(scaleX, scaleY));
        if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            paintImage(*image, box, target);
        } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
            float pixelsPerUnit = std::abs(graphic->transform().lossyScale().y) * scaleY;
            paintText(*text, box, pixelsPerUnit, target);
        }
    }
}

void CanvasPainter::paintImage(const Image& image, const Rect& box, FrameBuffer& target) {
    Color tint = tintOf(image);
    if (tint.a <= 0) {
        return;
    }
    uint32_t color = FrameBuffer::pack(tint);
    float amount = image.fillAmount();
    if (image.type() != Image::Type::Filled || amount >= 1) {
        target.blendRect(box.min(), box.max(), color);
        return;
    }
    if (amount <= 0) {
        return;
    }
    Vec2 min = box.min(), max = box.max();
    bool fromFarEnd = image.fillOrigin() == 1;  // right, or top
    switch (image.fillMethod()) {
        case Image::FillMethod::Horizontal:
            if (fromFarEnd) {
                min.x = max.x - box.width() * amount;
            } else {
                max.x = min.x + box.width() * amount;
            }
            target.blendRect(min, max, color);
            break;
        case Image::FillMethod::Vertical:
            if (fromFarEnd) {
                min.y = max.y - box.height() * amount;
            } else {
                max.y = min.y + box.height() * amount;
            }
            target.blendRect(min, max, color);
            break;
        default: {
            RadialFill fill = radialFill(image, box);
            target.blendRectWhere(min, max, color, [&](Vec2 p) { return fill.shows(p); });
            break;
        }
    }
}

void CanvasPainter::paintText(const Text& text, const Rect& box, float pixelsPerUnit,
                              FrameBuffer& target) {
    Color tint = tintOf(text);
    if (tint.a <= 0 || text.text().empty()) {
        return;
    }
    uint32_t color = FrameBuffer::pack(tint);
    float em = static_cast<float>(text.fontSize()) * pixelsPerUnit;
    std::string_view rest = text.text();
    int lines = static_cast<int>(std::count(rest.begin(), rest.end(), '\n')) + 1;
    Vec2 anchor = anchorFraction(text.alignment());
    float blockHeight = static_cast<float>(lines) * em;
    float top = box.y() + anchor.y * (box.height() - blockHeight) + blockHeight;
    for (int line = 0; line < lines; ++line) {
        size_t end = rest.find('\n');
        std::string_view content = rest.substr(0, end);
        float width = static_cast<float>(BitmapFont::cellCount(content)) * Text::kAdvancePerEm * em;
        // Whole-pixel origins keep the glyphs' pixels even.
        Vec2 origin(std::round(box.x() + anchor.x * (box.width() - width)),
                    std::round(top - static_cast<float>(line + 1) * em));
        BitmapFont::drawLine(target, content, origin, em, color);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
}

}  // namespace engine
