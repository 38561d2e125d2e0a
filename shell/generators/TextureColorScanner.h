#pragma once
// Walks one colour-coded picture of a side-view level and cuts it into shapes for the level
// generator's plugins: column by column from x = 1 (column 0 holds the legend), each column
// bottom-up, stopping at every visible pixel not yet taken by a fill. Reads the picture's RGBA8
// pixels in place (it shares the picture); which pixels are visible is noted once, when the
// scanner is made. One per picture and run; main thread.

#include "engine/core/Color.h"
#include "engine/render/Texture2D.h"
#include "shell/generators/LevelGenerator.h"
#include "shell/utils/IntVec2.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace posegame {

class TextureColorScanner {
public:
    /// A pixel as r | g << 8 | b << 16 | a << 24.
    using Rgba8 = uint32_t;

    /// Reads the legend (column 0 from the bottom up to the first transparent pixel).
    /// Throws std::invalid_argument for no picture.
    explicit TextureColorScanner(std::shared_ptr<const engine::Texture2D> texture);

    /// The legend read from column 0.
    const std::vector<engine::Color>& indexedColor() const { return indexedColor_; }
    int width() const { return width_; }
    int height() const { return height_; }

    /// Moves to the next visible pixel that no fill has taken; false after the last column.
    /// Every pixel from (1, 0) on is visited.
    bool next();
    int x() const { return xOffset_; }
    int y() const { return yOffset_; }
    IntVec2 coord() const { return {xOffset_, yOffset_}; }
    /// The colour of the pixel `next` stopped on.
    engine::Color color() const { return toColor(currentColor_); }
    Rgba8 color8() const { return currentColor_; }

    /// Appends the 4-connected region of the current colour around the current pixel (each
    /// pixel once) and marks it. Iterative: any size of region is safe.
    void fill(std::vector<IntVec2>& out);
    /// Appends the straight run of unmarked pixels of the current colour through the current
    /// pixel and marks it: horizontal when a left or right neighbour matches, else vertical.
    void fillLine(std::vector<IntVec2>& out);

    /// The shape that owns a pixel; nullptr when none does or (x, y) lies outside.
    LevelGenerator::ScannedShape* getTag(int x, int y) const;
    /// Throws std::out_of_range outside the picture.
    void tag(int x, int y, LevelGenerator::ScannedShape* shape);
    void mark(int x, int y);
    bool isMarked(int x, int y) const;
    bool withinBounds(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    /// The pixel's colour, or nothing when it is transparent or outside the picture.
    std::optional<engine::Color> recognizeColor(int x, int y) const;
    std::optional<Rgba8> recognizeColor8(int x, int y) const;
    /// A visible pixel whose red, green and blue equal `color`'s.
    bool isColorSameAsCurrentColor(int x, int y, Rgba8 color) const;
    /// Red, green and blue equal; alpha ignored.
    static bool compareColor(Rgba8 a, Rgba8 b) { return ((a ^ b) & 0x00FFFFFFu) == 0; }
    static bool compareColor(engine::Color a, engine::Color b) {
        return compareColor(toRgba8(a), toRgba8(b));
    }

    /// `color` rounded to bytes, channels clamped to [0, 1].
    static Rgba8 toRgba8(engine::Color color);
    static engine::Color toColor(Rgba8 color);
    static bool isVisible(Rgba8 color) { return (color >> 24) != 0; }

private:
    // One bit per pixel, column by column: column x, rows 64k..64k+63 in word x * words + k.
    using Bits = std::vector<uint64_t>;

    size_t wordOf(int x, int y) const {
        return static_cast<size_t>(x) * wordsPerColumn_ + static_cast<size_t>(y >> 6);
    }
    static uint64_t bitOf(int y) { return uint64_t{1} << (y & 63); }
    static bool test(const Bits& bits, size_t word, uint64_t bit) {
        return (bits[word] & bit) != 0;
    }
    Rgba8 pixel(int x, int y) const {
        const uint8_t* p = bytes_ + (static_cast<size_t>(y) * width_ + x) * 4;
        return static_cast<Rgba8>(p[0]) | static_cast<Rgba8>(p[1]) << 8 |
               static_cast<Rgba8>(p[2]) << 16 | static_cast<Rgba8>(p[3]) << 24;
    }
    bool matchesUnmarked(int x, int y) const;
    void growRun(int x, int y, IntVec2 step, std::vector<IntVec2>& out);

    std::shared_ptr<const engine::Texture2D> texture_;
    const uint8_t* bytes_;
    int width_;
    int height_;
    size_t wordsPerColumn_;
    Bits visible_;
    Bits marked_;
    Bits visited_;  // reached by the flood fill under way; made on first fill
    // The tags of each word's 64 pixels, made for the words a tag falls in.
    using TagChunk = std::array<LevelGenerator::ScannedShape*, 64>;
    std::vector<std::unique_ptr<TagChunk>> tags_;
    std::vector<engine::Color> indexedColor_;
    int xOffset_ = 1;
    int yOffset_ = -1;
    Rgba8 currentColor_ = 0;
};

}  // namespace posegame
