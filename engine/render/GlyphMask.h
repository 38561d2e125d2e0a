#pragma once
// One glyph rasterised at one pixel size: its anti-aliased coverage and where it sits against
// the pen on the baseline. Made and kept by a FontFace; a value otherwise.

#include <cstdint>
#include <vector>

namespace engine {

struct GlyphMask {
    int width = 0;
    int height = 0;
    /// Pixels from the pen to the mask's left column, and from the baseline up to its top row.
    int left = 0;
    int top = 0;
    /// width × height coverages (0 none .. 255 full), the top row first.
    std::vector<uint8_t> coverage;
};

}  // namespace engine
