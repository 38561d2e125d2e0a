/*
 * Chooses the pixel size for an em and draws by handing place a visitor that blends each mask.
 */
#include "engine/render/TextPainter.h"

namespace engine {

int TextPainter::pixelSizeOf(float emPixels) {
    // The negated test also catches NaN.
    if (!(emPixels >= 0.5f)) {
        return 0;
    }
    // Capping before rounding keeps huge values out of the integer conversion.
    return emPixels >= kMaxPixelSize ? kMaxPixelSize : static_cast<int>(std::lround(emPixels));
}

void TextPainter::draw(FrameBuffer& target, const TextLayout& layout, Vec2 min, Vec2 size,
                       Vec2 anchor, int pixelSize, uint32_t color) {
    place(layout, min, size, anchor, pixelSize, [&](const PlacedMask& placed) {
        const GlyphMask& mask = *placed.mask;
        target.blendMask(placed.left, placed.top, mask.width, mask.height, mask.coverage.data(),
                         color);
    });
}

}  // namespace engine
