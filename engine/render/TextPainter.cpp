#include "engine/render/TextPainter.h"

#include <cmath>

namespace engine {

int TextPainter::pixelSizeOf(float emPixels) {
    if (!(emPixels >= 0.5f)) {
        return 0;
    }
    return emPixels >= kMaxPixelSize ? kMaxPixelSize : static_cast<int>(std::lround(emPixels));
}

void TextPainter::drawLine(FrameBuffer& target, const TextLayout& layout,
                           const TextLayout::Line& line, Vec2 origin, int pixelSize,
                           uint32_t color) {
    auto size = static_cast<float>(pixelSize);
    auto baseline = static_cast<int>(std::lround(origin.y));
    for (const TextLayout::PlacedGlyph& placed : layout.glyphsOf(line)) {
        const GlyphMask& mask = placed.glyph->face->mask(placed.glyph->index, pixelSize);
        if (mask.coverage.empty()) {
            continue;
        }
        auto pen = static_cast<int>(std::lround(origin.x + placed.x * size));
        // The mask's top row lies `top` rows above the baseline: picture row baseline+top-1.
        target.blendMask(pen + mask.left, baseline + mask.top - 1, mask.width, mask.height,
                         mask.coverage.data(), color);
    }
}

}  // namespace engine
