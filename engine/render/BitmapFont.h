#pragma once
// The engine's built-in font: fixed-advance 5 × 9 glyphs for printable ASCII, and a box for any
// other character, drawn into a FrameBuffer. A glyph sits in a cell of 6 × 12 font pixels, so
// every character advances kAdvancePerEm of the em and a line is one em high. Main thread.

#include "engine/core/Math.h"
#include "engine/render/FrameBuffer.h"

#include <cstdint>
#include <string_view>

namespace engine {

class BitmapFont {
public:
    static constexpr int kGlyphWidth = 5;
    static constexpr int kGlyphHeight = 9;
    static constexpr int kCellWidth = 6;
    static constexpr int kCellHeight = 12;
    static constexpr float kAdvancePerEm = static_cast<float>(kCellWidth) / kCellHeight;

    /// Cells a line of UTF-8 text takes: one per code point.
    static int cellCount(std::string_view line);

    /// Draws one line of UTF-8 text, one cell per code point, the first cell's lower-left
    /// corner at `origin` (pixels from the picture's lower left) and `emPixels` high; the
    /// colour is blended by its alpha. A picture pixel is inked when its centre lies in an
    /// inked font pixel.
    static void drawLine(FrameBuffer& target, std::string_view line, Vec2 origin, float emPixels,
                         uint32_t color);
};

}  // namespace engine
