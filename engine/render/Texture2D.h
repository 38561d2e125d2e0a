#pragma once
// A picture of RGBA8 pixels, rows stored from the bottom up. Shared between materials through
// std::shared_ptr; not a scene object. Main thread only.

#include "engine/core/Color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Texture2D {
public:
    static constexpr int kMaxSize = 16384;

    /// A transparent black picture; throws std::invalid_argument unless both sizes are
    /// within 1..kMaxSize.
    Texture2D(int width, int height, std::string name = {});
    /// A picture of `pixels` (laid out as pixels() is); throws std::invalid_argument for a size
    /// outside 1..kMaxSize or a byte count other than width × height × 4.
    Texture2D(int width, int height, std::vector<uint8_t> pixels, std::string name = {});

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    /// Pixel (x, y) counted from the bottom-left; throws std::out_of_range outside the picture.
    Color getPixel(int x, int y) const;
    /// Channels are clamped to [0, 1] and rounded to bytes; throws std::out_of_range outside.
    void setPixel(int x, int y, Color color);

    /// Raw bytes: 4 per pixel (r, g, b, a), width × 4 per row, the bottom row first.
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    /// Replaces every pixel; throws std::invalid_argument unless the size is width × height × 4.
    void setPixels(std::vector<uint8_t> pixels);

private:
    static void requireSize(int width, int height);
    size_t offsetOf(int x, int y) const;

    std::string name_;
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
