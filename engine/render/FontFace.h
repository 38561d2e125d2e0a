#pragma once
// One font file opened with FreeType: which characters it has, their advances and kerning in
// ems, its line metrics, and its glyphs' masks, each rasterised once per pixel size and kept
// for the face's life. Owned by the FontLibrary; main thread.

#include "engine/render/GlyphMask.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>

namespace engine {

class FontFace {
public:
    /// Throws ContentError naming `file` when FreeType cannot open it as a scalable font.
    explicit FontFace(const std::filesystem::path& file);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::filesystem::path& file() const { return file_; }

    /// The face's glyph for `codePoint`; 0, the face's box for a missing character, when it
    /// has none.
    uint32_t glyphIndex(char32_t codePoint) const;
    /// How far a glyph moves the pen, in ems.
    float advance(uint32_t glyph) const;
    /// The change to the advance between two neighbouring glyphs, in ems (negative: closer).
    float kerning(uint32_t left, uint32_t right) const;

    /// Ems from the baseline up to the top of the tallest glyphs and down to the lowest.
    float ascender() const { return ascender_; }
    float descender() const { return descender_; }
    /// Ems from one line's baseline to the next.
    float lineHeight() const { return lineHeight_; }

    /// The mask of `glyph` with an em of `pixelSize` pixels (1 or more), rasterised on first
    /// use; the reference stays valid while the face lives. A glyph FreeType cannot rasterise
    /// is logged once and has an empty mask.
    const GlyphMask& mask(uint32_t glyph, int pixelSize);
    /// Masks rasterised so far.
    int rasterisedCount() const { return static_cast<int>(masks_.size()); }

private:
    struct FreeType;

    GlyphMask rasterise(uint32_t glyph, int pixelSize);

    std::filesystem::path file_;
    std::unique_ptr<FreeType> freeType_;
    float ascender_ = 0;
    float descender_ = 0;
    float lineHeight_ = 0;
    std::unordered_map<uint64_t, GlyphMask> masks_;  // by pixel size << 32 | glyph
};

}  // namespace engine
