#include "engine/image/CanvasPainter.h"

#include "engine/core/World.h"
#include "engine/image/SpriteLibrary.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextPainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>

namespace engine {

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

// The pixels of a picture's rectangle that an image shows: those whose centres lie from `min`
// (included) to `max` (excluded) and, for a radial fill, that `radial` accepts.
struct ShownPart {
    Vec2 min;
    Vec2 max;
    std::optional<RadialFill> radial;
};

/// The part of `box` a (possibly filled) image shows; nothing when its fill amount is 0.
std::optional<ShownPart> shownPart(const Image& image, const Rect& box) {
    ShownPart part{box.min(), box.max(), std::nullopt};
    float amount = image.fillAmount();
    if (image.type() != Image::Type::Filled || amount >= 1) {
        return part;
    }
    if (amount <= 0) {
        return std::nullopt;
    }
    bool fromFarEnd = image.fillOrigin() == 1;  // right, or top
    switch (image.fillMethod()) {
        case Image::FillMethod::Horizontal:
            if (fromFarEnd) {
                part.min.x = part.max.x - box.width() * amount;
            } else {
                part.max.x = part.min.x + box.width() * amount;
            }
            break;
        case Image::FillMethod::Vertical:
            if (fromFarEnd) {
                part.min.y = part.max.y - box.height() * amount;
            } else {
                part.max.y = part.min.y + box.height() * amount;
            }
            break;
        default:
            part.radial = radialFill(image, box);
            break;
    }
    return part;
}

/// `box` narrowed to the aspect ratio of `sprite`, centred in it.
Rect fitted(const Rect& box, const Texture2D& sprite) {
    if (!(box.width() > 0 && box.height() > 0)) {
        return box;
    }
    float aspect = static_cast<float>(sprite.width()) / static_cast<float>(sprite.height());
    Vec2 size = box.size;
    if (size.x > size.y * aspect) {
        size.x = size.y * aspect;
    } else {
        size.y = size.x / aspect;
    }
    return Rect(box.center() - size * 0.5f, size);
}

/// Texel `x` of a row of RGBA bytes, packed as FrameBuffer packs pixels.
uint32_t texelAt(const uint8_t* row, int x) {
    uint32_t texel;
    std::memcpy(&texel, row + static_cast<size_t>(x) * 4, sizeof texel);
    return texel;
}

// A texel's red, green and blue times its alpha, and its alpha times 255 (0..255 × 255 each),
// two channels to a word in lanes of 32 bits.
struct Texel {
    uint64_t redBlue;
    uint64_t greenAlpha;

    uint32_t red() const { return static_cast<uint32_t>(redBlue); }
    uint32_t green() const { return static_cast<uint32_t>(greenAlpha); }
    uint32_t blue() const { return static_cast<uint32_t>(redBlue >> 32); }
    uint32_t alpha() const { return static_cast<uint32_t>(greenAlpha >> 32); }
};

Texel premultiplied(uint32_t texel) {
    uint64_t alpha = texel >> 24;
    return {((texel & 0xFF) | uint64_t{texel >> 16 & 0xFF} << 32) * alpha,
            ((texel >> 8 & 0xFF) | uint64_t{255} << 32) * alpha};
}

/// `p` moved towards `q` by `weight` 256ths.
Texel mix(const Texel& p, const Texel& q, uint32_t weight) {
    constexpr uint64_t kLanes = 0x00FFFFFF00FFFFFFu;  // each lane's value after the shift
    uint64_t keep = 256 - weight;
    return {((p.redBlue * keep + q.redBlue * weight) >> 8) & kLanes,
            ((p.greenAlpha * keep + q.greenAlpha * weight) >> 8) & kLanes};
}

// The two texels either side of a sampling point along one axis, and the second one's weight
// in 256ths; clamped to the picture's edge.
struct TexelSpan {
    int first;
    int second;
    uint32_t weight;
};

/// `at`: the point in texels (16.16 fixed point), texel centres at whole numbers.
TexelSpan spanAt(int64_t at, int size) {
    if (at <= 0) {
        return {0, 0, 0};
    }
    int64_t index = at >> 16;
    if (index >= size - 1) {
        return {size - 1, size - 1, 0};
    }
    return {static_cast<int>(index), static_cast<int>(index) + 1,
            static_cast<uint32_t>((at >> 8) & 0xFF)};
}

/// `value` texels in 16.16 fixed point, rounded.
int64_t fixedPoint(double value) {
    return std::llround(value * 65536.0);
}

// Turns sampled texels into sources for FrameBuffer's blending: times the tint, then blended
// by the result's alpha (an opaque white texel blends exactly as the tint alone does).
class TintedSource {
public:
    explicit TintedSource(Color tint) {
        uint32_t packed = FrameBuffer::pack(tint);
        uint32_t alpha = packed >> 24;
        for (int channel = 0; channel < 3; ++channel) {
            factors_[channel] = (packed >> (channel * 8) & 0xFF) * alpha;
        }
        factors_[3] = 255 * alpha;
    }

    detail::Premultiplied of(const Texel& texel) const {
        detail::Premultiplied source(0);
        uint32_t alpha = scaled(texel.alpha(), 3);
        source.redBlue = scaled(texel.red(), 0) | scaled(texel.blue(), 2) << 16;
        source.greenAlpha = scaled(texel.green(), 1) | alpha << 16;
        source.keep = 255 - (alpha + 127) / 255;
        return source;
    }

private:
    /// A premultiplied channel (0..255 × 255) times the tint's, in the same scale.
    uint32_t scaled(uint32_t channel, int index) const {
        return (channel * factors_[index] + 32512) / 65025;  // at most 65025² + 32512 < 2³²
    }

    uint32_t factors_[4];
};

// The source of the last texel met inside a flat area of the picture, kept while it repeats.
struct FlatTexel {
    uint32_t texel = 0;  // transparent black: nothing to draw
    bool visible = false;
    detail::Premultiplied source{0};
};

// Draws a sprite's picture stretched over a rectangle of the target: bilinear samples of the
// premultiplied texels, clamped at the picture's edges, times a tint.
class SpriteDrawing {
public:
    SpriteDrawing(const Texture2D& sprite, const Rect& picture, Color tint)
        : sprite_(sprite),
          picture_(picture),
          scale_(sprite.width() / static_cast<double>(picture.width()),
                 sprite.height() / static_cast<double>(picture.height())),
          tinted_(tint) {}

    /// False for a rectangle without area or with a coordinate that is not finite.
    static bool canDraw(const Rect& picture) {
        return picture.width() > 0 && picture.height() > 0 &&
               std::isfinite(picture.x() + picture.y() + picture.width() + picture.height());
    }

    void draw(const ShownPart& part, FrameBuffer& target) const {
        Vec2 min = glm::max(part.min, picture_.min()), max = glm::min(part.max, picture_.max());
        int x0 = FrameBuffer::firstPixelFrom(min.x, target.width());
        int x1 = FrameBuffer::firstPixelFrom(max.x, target.width());
        int y0 = FrameBuffer::firstPixelFrom(min.y, target.height());
        int y1 = FrameBuffer::firstPixelFrom(max.y, target.height());
        for (int y = y0; y < y1; ++y) {
            drawRow(y, x0, x1, part, target.colorRow(y));
        }
    }

private:
    void drawRow(int y, int x0, int x1, const ShownPart& part, uint32_t* row) const {
        TexelSpan v =
            spanAt(fixedPoint((y + 0.5 - picture_.y()) * scale_.y - 0.5), sprite_.height());
        size_t rowBytes = static_cast<size_t>(sprite_.width()) * 4;
        const uint8_t* below = sprite_.pixels().data() + rowBytes * v.first;
        const uint8_t* above = sprite_.pixels().data() + rowBytes * v.second;
        int64_t u = fixedPoint((x0 + 0.5 - picture_.x()) * scale_.x - 0.5);
        int64_t step = fixedPoint(scale_.x);
        float centreY = static_cast<float>(y) + 0.5f;
        FlatTexel flat;
        for (int x = x0; x < x1; ++x, u += step) {
            if (part.radial && !part.radial->shows(Vec2(static_cast<float>(x) + 0.5f, centreY))) {
                continue;
            }
            TexelSpan h = spanAt(u, sprite_.width());
            uint32_t lowerLeft = texelAt(below, h.first), lowerRight = texelAt(below, h.second);
            uint32_t upperLeft = texelAt(above, h.first), upperRight = texelAt(above, h.second);
            // Inside a flat area of the picture (the common case) the four texels are one.
            if (lowerLeft == lowerRight && lowerLeft == upperLeft && lowerLeft == upperRight) {
                if (lowerLeft != flat.texel) {
                    flat = {lowerLeft, lowerLeft >> 24 != 0, tinted_.of(premultiplied(lowerLeft))};
                }
                if (flat.visible) {
                    row[x] = flat.source.over(row[x]);
                }
            } else if (((lowerLeft | lowerRight | upperLeft | upperRight) >> 24) != 0) {
                Texel texel = mix(
                    mix(premultiplied(lowerLeft), premultiplied(lowerRight), h.weight),
                    mix(premultiplied(upperLeft), premultiplied(upperRight), h.weight), v.weight);
                row[x] = tinted_.of(texel).over(row[x]);
            }
        }
    }

    const Texture2D& sprite_;
    Rect picture_;
    glm::dvec2 scale_;  // texels per target pixel
    TintedSource tinted_;
};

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
    auto& sprites = world.service<SpriteLibrary>();
    for (Canvas* canvas : canvases) {
        paintCanvas(*canvas, sprites, target, scaleX, scaleY);
    }
}

void CanvasPainter::paintCanvas(Canvas& canvas, SpriteLibrary& sprites, FrameBuffer& target,
                                float scaleX, float scaleY) {
    canvas.refresh();  // laid out for the screen as it is now
    for (const Graphic* graphic : canvas.sceneObject().getComponentsInChildren<Graphic>()) {
        const RectTransform* rect = graphic->rectTransform();
        if (!graphic->enabled() || !rect) {
            continue;
        }
        Rect screen = rect->screenRect();
        Rect box(screen.position * Vec2(scaleX, scaleY), screen.size * Vec2(scaleX, scaleY));
        if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            paintImage(*image, box, sprites, target);
        } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
            float pixelsPerUnit = std::abs(graphic->transform().lossyScale().y) * scaleY;
            paintText(*text, box, pixelsPerUnit, target);
        }
    }
}

void CanvasPainter::paintImage(const Image& image, const Rect& box, SpriteLibrary& sprites,
                               FrameBuffer& target) {
    Color tint = tintOf(image);
    if (tint.a <= 0) {
        return;
    }
    std::shared_ptr<const Texture2D> sprite;
    if (!image.sprite().empty()) {
        sprite = sprites.load(image.sprite());
    }
    Rect picture = sprite && image.preserveAspect() ? fitted(box, *sprite) : box;
    std::optional<ShownPart> part = shownPart(image, picture);
    if (!part) {
        return;
    }
    if (sprite) {
        if (SpriteDrawing::canDraw(picture)) {
            SpriteDrawing(*sprite, picture, tint).draw(*part, target);
        }
    } else if (part->radial) {
        target.blendRectWhere(part->min, part->max, FrameBuffer::pack(tint),
                              [&](Vec2 p) { return part->radial->shows(p); });
    } else {
        target.blendRect(part->min, part->max, FrameBuffer::pack(tint));
    }
}

void CanvasPainter::paintText(const Text& text, const Rect& box, float pixelsPerUnit,
                              FrameBuffer& target) {
    Color tint = tintOf(text);
    int pixelSize = TextPainter::pixelSizeOf(static_cast<float>(text.fontSize()) * pixelsPerUnit);
    if (tint.a <= 0 || text.text().empty() || pixelSize == 0) {
        return;
    }
    TextLayout layout(text.world().service<FontLibrary>().font(text.font()), text.text());
    TextPainter::draw(target, layout, box.min(), box.size, anchorFraction(text.alignment()),
                      pixelSize, FrameBuffer::pack(tint));
}

}  // namespace engine
