/*
 * Wraps one FreeType face and turns its results into ems and coverage masks. The constructor opens
 * the library and the face and converts the line metrics; the const queries then read font units,
 * whatever pixel size the face is set to. mask() is the caching entrance to rasterise(), which
 * changes state in the face (its current size and its one glyph slot), so each result is copied
 * out before another glyph is loaded.
 */
#include "engine/render/FontFace.h"

#include "engine/assets/ContentError.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <cstdlib>
#include <cstring>

namespace engine {

// Holds the FreeType handles, so that they are released even when the FontFace constructor throws
// half-way; a handle not yet opened is null and is skipped.
struct FontFace::FreeType {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    int pixelSize = 0;  // the size the face is set to, 0 before the first mask

    ~FreeType() {
        // The face goes first, because closing the library also destroys the faces it still holds.
        if (face) {
            FT_Done_Face(face);
        }
        if (library) {
            FT_Done_FreeType(library);
        }
    }
};

FontFace::FontFace(const std::filesystem::path& file)
    : file_(file), freeType_(std::make_unique<FreeType>()) {
    auto fail = [&](const std::string& reason) { throw ContentError(file.string(), "", reason); };
    if (FT_Error error = FT_Init_FreeType(&freeType_->library)) {
        fail(fmt::format("FreeType could not start (error {})", error));
    }
    if (FT_Error error = FT_New_Face(freeType_->library, file.c_str(), 0, &freeType_->face)) {
        fail(fmt::format("FreeType cannot open it as a font (error {})", error));
    }
    FT_Face face = freeType_->face;
    // Refusing a zero em here lets advance() and kerning() divide by it unchecked.
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
        fail("it is not a scalable (outline) font");
    }
    auto ems = [face](long units) {
        return static_cast<float>(units) / static_cast<float>(face->units_per_EM);
    };
    ascender_ = ems(face->ascender);
    // FreeType counts the descender negative below the baseline; with 2048 units to the em, -512
    // becomes 0.25.
    descender_ = ems(-face->descender);
    lineHeight_ = ems(face->height);
}

FontFace::~FontFace() = default;

uint32_t FontFace::glyphIndex(char32_t codePoint) const {
    return FT_Get_Char_Index(freeType_->face, codePoint);
}

float FontFace::advance(uint32_t glyph) const {
    FT_Fixed units = 0;
    if (FT_Get_Advance(freeType_->face, glyph, FT_LOAD_NO_SCALE, &units) != 0) {
        return 0;
    }
    return static_cast<float>(units) / static_cast<float>(freeType_->face->units_per_EM);
}

float FontFace::kerning(uint32_t left, uint32_t right) const {
    FT_Face face = freeType_->face;
    FT_Vector delta{0, 0};
    if (!FT_HAS_KERNING(face) ||
        FT_Get_Kerning(face, left, right, FT_KERNING_UNSCALED, &delta) != 0) {
        return 0;
    }
    return static_cast<float>(delta.x) / static_cast<float>(face->units_per_EM);
}

const GlyphMask& FontFace::mask(uint32_t glyph, int pixelSize) {
    // Widened before the shift, so the size fills the upper half: size 16 and glyph 5 give 16 ×
    // 2^32 + 5.
    uint64_t key = static_cast<uint64_t>(pixelSize) << 32 | glyph;
    auto found = masks_.find(key);
    if (found == masks_.end()) {
        // A failed glyph's empty mask is stored too, so it is not tried and logged again at this
        // size. Rehashing an unordered_map moves no elements, so references given out earlier
        // hold.
        found = masks_.emplace(key, rasterise(glyph, pixelSize)).first;
    }
    return found->second;
}

GlyphMask FontFace::rasterise(uint32_t glyph, int pixelSize) {
    FT_Face face = freeType_->face;
    auto failed = [&](const char* what, FT_Error error) {
        Log::warning(
            fmt::format("Glyph {} of {} at {} pixels was not {} (FreeType error {}); "
                        "it is left out of the texts that use it",
                        glyph, file_.string(), pixelSize, what, error));
        return GlyphMask{};
    };
    if (freeType_->pixelSize != pixelSize) {
        if (FT_Error error = FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize))) {
            return failed("sized", error);
        }
        // Recorded only once FreeType accepts the size, so a refused one is tried again for the
        // next glyph.
        freeType_->pixelSize = pixelSize;
    }
    // Light hinting snaps outlines to the pixel grid vertically only, so that horizontal
    // strokes and the baseline are sharp while advances keep the outline's widths.
    if (FT_Error error = FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP)) {
        return failed("loaded", error);
    }
    FT_GlyphSlot slot = face->glyph;
    if (FT_Error error = FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT)) {
        return failed("rasterised", error);
    }
    const FT_Bitmap& bitmap = slot->bitmap;
    GlyphMask mask;
    mask.width = static_cast<int>(bitmap.width);
    mask.height = static_cast<int>(bitmap.rows);
    mask.left = slot->bitmap_left;
    mask.top = slot->bitmap_top;
    mask.coverage.resize(static_cast<size_t>(mask.width) * mask.height);
    for (int row = 0; row < mask.height; ++row) {
        // A negative pitch lists the rows from the bottom up.
        int source = bitmap.pitch >= 0 ? row : mask.height - 1 - row;
        // Copied row by row because FreeType may pad its rows: with width 5 and pitch 8, row 2 is
        // read at byte 16 and written at byte 10.
        std::memcpy(mask.coverage.data() + static_cast<size_t>(row) * mask.width,
                    bitmap.buffer + static_cast<ptrdiff_t>(source) * std::abs(bitmap.pitch),
                    static_cast<size_t>(mask.width));
    }
    return mask;
}

}  // namespace engine
