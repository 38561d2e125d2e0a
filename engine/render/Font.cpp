/*
 * Resolves characters to glyphs by trying the faces in order and caching each answer, including
 * failed searches.
 */
#include "engine/render/Font.h"

#include <stdexcept>

namespace engine {

Font::Font(std::string name, std::vector<FontFace*> faces)
    : name_(std::move(name)), faces_(std::move(faces)) {
    // Checks the member because the parameter has been moved from; glyph() and the line metrics
    // call front(), which needs a face.
    if (faces_.empty()) {
        throw std::invalid_argument("A font needs at least one face");
    }
}

const Font::Glyph& Font::glyph(char32_t codePoint) {
    auto found = glyphs_.find(codePoint);
    if (found != glyphs_.end()) {
        return found->second;
    }
    Glyph glyph{faces_.front(), 0, 0};
    for (FontFace* face : faces_) {
        // Index 0 means the face lacks the character.
        if (uint32_t index = face->glyphIndex(codePoint)) {
            glyph = {face, index, 0};
            break;
        }
    }
    glyph.advance = glyph.face->advance(glyph.index);
    // unordered_map keeps element references valid when it rehashes, so earlier glyphs survive
    // later insertions.
    return glyphs_.emplace(codePoint, glyph).first->second;
}

float Font::kerning(const Glyph& left, const Glyph& right) {
    return left.face == right.face ? left.face->kerning(left.index, right.index) : 0;
}

}  // namespace engine
