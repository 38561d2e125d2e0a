#pragma once
// The colour and depth target a picture is drawn into: RGBA8 pixels with the bottom row first
// (as in Texture2D) and one depth per pixel (0 at the near plane, 1 at the far one). Owned by
// whoever renders and reused between pictures; main thread.

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FrameBuffer {
public:
    /// Throws std::invalid_argument unless both sizes are within 1..Texture2D::kMaxSize.
    FrameBuffer(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    /// Same rules as the constructor; the contents are undefined until clear().
    void resize(int width, int height);
    /// Every pixel to `color`, every depth to 1 (the far plane).
    void clear(Color color);

    /// Row y (0 = bottom) of packed pixels: r in the lowest byte, then g, b, a.
    uint32_t* colorRow(int y) { return &colors_[static_cast<size_t>(y) * width_]; }
    const uint32_t* colorRow(int y) const { return &colors_[static_cast<size_t>(y) * width_]; }
    float* depthRow(int y) { return &depths_[static_cast<size_t>(y) * width_]; }

    /// Blends `color` by its alpha over the pixels whose centres lie in the box from `min`
    /// (included) to `max` (excluded), in pixels from the lower left; depth is untouched.
    void blendRect(Vec2 min, Vec2 max, uint32_t color);
    /// The same for the pixels whose centre `inside(Vec2 centre)` accepts.
    template <class Inside>
    void blendRectWhere(Vec2 min, Vec2 max, uint32_t color, Inside inside);
    /// Blends `color` by its alpha times each coverage (0..255) of a `width` × `height` mask,
    /// listed from its top row, whose top-left pixel is (`left`, `top`); the parts outside
    /// the picture are left out.
    void blendMask(int left, int top, int width, int height, const uint8_t* coverage,
                   uint32_t color);

    /// A copy of the colours as a picture.
    Texture2D toTexture(std::string name = {}) const;

    /// `color` as a packed pixel, channels clamped to [0, 1] and rounded.
    static uint32_t pack(Color color);
    static uint32_t pack(int r, int g, int b, int a) {
        return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 |
               static_cast<uint32_t>(b) << 16 | static_cast<uint32_t>(a) << 24;
    }
    /// `source` drawn over `destination` by its alpha (alpha itself combined the same way).
    static uint32_t blend(uint32_t destination, uint32_t source);

    /// Pixels past the last one that drawing may read and write back unchanged, so that it can
    /// work on several neighbouring pixels at once.
    static constexpr int kPadding = 4;

    /// The first pixel whose centre lies at or past `edge`, within 0..limit (NaN gives 0).
    static int firstPixelFrom(float edge, int limit);

private:
    static void requireSize(int width, int height);

    int width_;
    int height_;
    std::vector<uint32_t> colors_;
    std::vector<float> depths_;
};

namespace detail {

// A colour's channels times its alpha, and the alpha's complement, for blending it often.
// Channels are worked in pairs (red with blue, green with alpha) in 16-bit lanes; each result
// is (source × alpha + destination × (255 - alpha)) / 255, rounded to the nearest.
struct Premultiplied {
    explicit Premultiplied(uint32_t source) {
        uint32_t alpha = source >> 24;
        keep = 255 - alpha;
        redBlue = (source & 0x00FF00FFu) * alpha;
        greenAlpha = (((source >> 8) & 0xFFu) | 0x00FF0000u) * alpha;
    }
    uint32_t over(uint32_t destination) const {
        uint32_t rb = (destination & 0x00FF00FFu) * keep + redBlue + 0x00800080u;
        uint32_t ga = ((destination >> 8) & 0x00FF00FFu) * keep + greenAlpha + 0x00800080u;
        rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
        ga = ((ga + ((ga >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
        return rb | ga << 8;
    }

    uint32_t redBlue;
    uint32_t greenAlpha;
    uint32_t keep;
};

}  // namespace detail

inline uint32_t FrameBuffer::blend(uint32_t destination, uint32_t source) {
    if (source >> 24 == 255) {
        return source;
    }
    return detail::Premultiplied(source).over(destination);
}

template <class Inside>
void FrameBuffer::blendRectWhere(Vec2 min, Vec2 max, uint32_t color, Inside inside) {
    int x0 = firstPixelFrom(min.x, width_), x1 = firstPixelFrom(max.x, width_);
    int y0 = firstPixelFrom(min.y, height_), y1 = firstPixelFrom(max.y, height_);
    detail::Premultiplied source(color);
    for (int y = y0; y < y1; ++y) {
        uint32_t* row = colorRow(y);
        float centreY = static_cast<float>(y) + 0.5f;
        for (int x = x0; x < x1; ++x) {
            if (inside(Vec2(static_cast<float>(x) + 0.5f, centreY))) {
                row[x] = source.over(row[x]);
            }
        }
    }
}

}  // namespace engine
