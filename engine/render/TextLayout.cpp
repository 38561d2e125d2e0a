/*
 * Walks the text once with a pen that restarts at each line; the first line exists before any
 * glyph, so an empty text still has one.
 */
#include "engine/render/TextLayout.h"

#include "engine/render/Utf8.h"

#include <algorithm>

namespace engine {

TextLayout::TextLayout(Font& font, std::string_view text) : font_(&font) {
    // UTF-8 never holds more code points than bytes.
    glyphs_.reserve(text.size());
    lines_.emplace_back();
    float pen = 0;
    const Font::Glyph* previous = nullptr;
    for (size_t at = 0; at < text.size();) {
        char32_t codePoint = Utf8::next(text, at);
        if (codePoint == U'\n') {
            lines_.back().width = pen;
            // "ab\ncd" gives lines starting at glyphs 0 and 2.
            lines_.push_back({glyphs_.size(), 0, 0});
            pen = 0;
            previous = nullptr;
            continue;
        }
        const Font::Glyph& glyph = font.glyph(codePoint);
        if (previous) {
            pen += Font::kerning(*previous, glyph);
        }
        // Keeps the glyph's address, so it must stay valid while later glyphs are looked up.
        glyphs_.push_back({&glyph, pen});
        ++lines_.back().count;
        pen += glyph.advance;
        previous = &glyph;
    }
    lines_.back().width = pen;
}

float TextLayout::width() const {
    float widest = 0;
    for (const Line& line : lines_) {
        widest = std::max(widest, line.width);
    }
    return widest;
}

}  // namespace engine
