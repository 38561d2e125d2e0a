#pragma once
// A UTF-8 text laid out in a Font, in ems: its lines (split at "\n") and each glyph's pen
// position from its line's start, kerned against the glyph before it. Ill-formed UTF-8 lays
// out as U+FFFD. Built when a text is measured or drawn; it points into the Font, which must
// outlive it. Main thread.

#include "engine/render/Font.h"

#include <span>
#include <string_view>
#include <vector>

namespace engine {

class TextLayout {
public:
    struct PlacedGlyph {
        const Font::Glyph* glyph;
        float x;  // ems from the line's start to the glyph's pen position
    };
    struct Line {
        size_t first = 0;  // index of its first glyph
        size_t count = 0;
        float width = 0;  // ems from the start to the pen after the last glyph
    };

    TextLayout(Font& font, std::string_view text);

    Font& font() const { return *font_; }
    const std::vector<Line>& lines() const { return lines_; }
    std::span<const PlacedGlyph> glyphsOf(const Line& line) const {
        return std::span(glyphs_).subspan(line.first, line.count);
    }
    /// The longest line's width, in ems.
    float width() const;

private:
    Font* font_;
    std::vector<PlacedGlyph> glyphs_;
    std::vector<Line> lines_;
};

}  // namespace engine
