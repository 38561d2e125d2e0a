#pragma once
// Draws a TextLayout into a FrameBuffer as a block of lines aligned in a box: each glyph's
// anti-aliased mask, taken from its face's cache (rasterised there on first use), blended in
// one colour. Stateless; main thread.

#include "engine/core/Math.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/TextLayout.h"

#include <cmath>
#include <cstdint>

namespace engine {

class TextPainter {
public:
    /// The largest em glyphs are rasterised at, in pixels; larger texts are drawn at it.
    static constexpr int kMaxPixelSize = 1024;

    /// One glyph's mask and the picture pixel its top-left coverage goes to.
    struct PlacedMask {
        const GlyphMask* mask;
        int left;
        int top;
    };

    /// The pixel size glyphs are drawn at for an em of `emPixels`: rounded, at most
    /// kMaxPixelSize; 0 (nothing to draw) below half a pixel and for NaN.
    static int pixelSizeOf(float emPixels);

    /// Calls `visit(const PlacedMask&)` for each glyph of `layout` with an em of `pixelSize`
    /// pixels (1..kMaxPixelSize), its lines one line height of the font apart: the block of
    /// lines and each line within it are placed in the box from `min` of `size` (pixels from
    /// the picture's lower left) at `anchor` (0: left or bottom .. 1: right or top). Lines
    /// start and baselines lie on whole pixels, which keeps the glyphs as sharp as rasterised.
    template <class Visit>
    static void place(const TextLayout& layout, Vec2 min, Vec2 size, Vec2 anchor, int pixelSize,
                      Visit visit);

    /// Blends the glyphs `place` puts in the box into `target` in `color`, by its alpha.
    static void draw(FrameBuffer& target, const TextLayout& layout, Vec2 min, Vec2 size,
                     Vec2 anchor, int pixelSize, uint32_t color);
};

template <class Visit>
void TextPainter::place(const TextLayout& layout, Vec2 min, Vec2 size, Vec2 anchor, int pixelSize,
                        Visit visit) {
    auto em = static_cast<float>(pixelSize);
    float lineHeight = layout.font().lineHeight() * em;
    float blockHeight = static_cast<float>(layout.lines().size()) * lineHeight;
    float top = min.y + anchor.y * (size.y - blockHeight) + blockHeight;
    float baseline = top - layout.font().ascender() * em;
    for (const TextLayout::Line& line : layout.lines()) {
        float start = std::round(min.x + anchor.x * (size.x - line.width * em));
        auto row = static_cast<int>(std::lround(baseline));
        for (const TextLayout::PlacedGlyph& placed : layout.glyphsOf(line)) {
            const GlyphMask& mask = placed.glyph->face->mask(placed.glyph->index, pixelSize);
            if (!mask.coverage.empty()) {
                auto pen = static_cast<int>(std::lround(start + placed.x * em));
                // The mask's top row lies `top` rows above the baseline.
                visit(PlacedMask{&mask, pen + mask.left, row + mask.top - 1});
            }
        }
        baseline -= lineHeight;
    }
}

}  // namespace engine
