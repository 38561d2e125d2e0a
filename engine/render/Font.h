#pragma once
// A font as texts name it: faces tried in turn for each character, the first that has it
// drawing it (none: the first face's box), with the first face's line metrics. Owned by the
// FontLibrary; main thread.

#include "engine/render/FontFace.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Font {
public:
    /// The glyph that draws one character.
    struct Glyph {
        FontFace* face = nullptr;
        uint32_t index = 0;
        float advance = 0;  // ems
    };

    /// `faces` in the order they are tried; at least one.
    Font(std::string name, std::vector<FontFace*> faces);

    const std::string& name() const { return name_; }
    const std::vector<FontFace*>& faces() const { return faces_; }

    /// The glyph for `codePoint`, looked up once per character; the reference stays valid
    /// while the font lives.
    const Glyph& glyph(char32_t codePoint);
    /// Kerning between two neighbouring glyphs in ems; none between glyphs of two faces.
    static float kerning(const Glyph& left, const Glyph& right);

    float ascender() const { return faces_.front()->ascender(); }
    float lineHeight() const { return faces_.front()->lineHeight(); }

private:
    std::string name_;
    std::vector<FontFace*> faces_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
