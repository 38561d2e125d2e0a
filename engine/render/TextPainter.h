#pragma once
// Draws the lines of a TextLayout into a FrameBuffer: each glyph's anti-aliased mask, taken
// from its face's cache (rasterised there on first use), blended in one colour. Stateless;
// main thread.

#include "engine/core/Math.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/TextLayout.h"

#include <cstdint>

namespace engine {

class TextPainter {
public:
    /// The largest em glyphs are rasterised at, in pixels; larger texts are drawn at it.
    static constexpr int kMaxPixelSize = 1024;

    /// The pixel size glyphs are drawn at for an em of `emPixels`: rounded, at most
    /// kMaxPixelSize; 0 (nothing to draw) below half a pixel and for NaN.
    static int pixelSizeOf(float emPixels);

    /// Draws `line` of `layout` with its pen starting at `origin` on the baseline (pixels from
    /// the picture's lower left; whole ones keep the glyphs sharp) and an em of `pixelSize`
    /// pixels (1..kMaxPixelSize), in `color` blended by its alpha.
    static void drawLine(FrameBuffer& target, const TextLayout& layout,
                         const TextLayout::Line& line, Vec2 origin, int pixelSize, uint32_t color);
};

}  // namespace engine
