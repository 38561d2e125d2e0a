#include "engine/render/FrameBuffer.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace engine {

static_assert(std::endian::native == std::endian::little,
              "packed pixels are stored as r, g, b, a bytes on little-endian machines");

namespace {

int toByte(float channel) {
    return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

FrameBuffer::FrameBuffer(int width, int height) : width_(0), height_(0) {
    resize(width, height);
}

void FrameBuffer::requireSize(int width, int height) {
    if (width < 1 || height < 1 || width > Texture2D::kMaxSize || height > Texture2D::kMaxSize) {
        throw std::invalid_argument(fmt::format("Frame buffer size {}x{} is outside 1..{}", width,
                                                height, Texture2D::kMaxSize));
    }
}

void FrameBuffer::resize(int width, int height) {
    requireSize(width, height);
    width_ = width;
    height_ = height;
    size_t count = static_cast<size_t>(width) * height;
    colors_.resize(count + kPadding);
    depths_.resize(count + kPadding);
}

void FrameBuffer::clear(Color color) {
    std::fill(colors_.begin(), colors_.end(), pack(color));
    std::fill(depths_.begin(), depths_.end(), 1.0f);
}

uint32_t FrameBuffer::pack(Color color) {
    return pack(toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a));
}

void FrameBuffer::blendRect(Vec2 min, Vec2 max, uint32_t color) {
    // Four pixels at a time as sixteen 16-bit channels (the compiler's vector types), each
    // worked out as Premultiplied::over does it; the last few of a row one at a time.
    using Bytes = uint8_t __attribute__((vector_size(16)));
    using Wide = uint16_t __attribute__((vector_size(32)));
    int x0 = firstPixelFrom(min.x, width_), x1 = firstPixelFrom(max.x, width_);
    int y0 = firstPixelFrom(min.y, height_), y1 = firstPixelFrom(max.y, height_);
    detail::Premultiplied source(color);
    Wide scaled{}, keep{};
    for (int lane = 0; lane < 16; ++lane) {
        uint32_t channel = lane % 4 == 3 ? 255 : (color >> (lane % 4 * 8)) & 0xFF;
        scaled[lane] = static_cast<uint16_t>(channel * (color >> 24) + 128);
        keep[lane] = static_cast<uint16_t>(source.keep);
    }
    for (int y = y0; y < y1; ++y) {
        uint32_t* row = colorRow(y);
        int x = x0;
        for (; x + 4 <= x1; x += 4) {
            Bytes bytes;
            std::memcpy(&bytes, row + x, sizeof bytes);
            Wide mixed = __builtin_convertvector(bytes, Wide) * keep + scaled;
            bytes = __builtin_convertvector((mixed + (mixed >> 8)) >> 8, Bytes);
            std::memcpy(row + x, &bytes, sizeof bytes);
        }
        for (; x < x1; ++x) {
            row[x] = source.over(row[x]);
        }
    }
}

namespace {

// Four pixels as sixteen 8-bit channels, and the same widened to 16 bits.
using Bytes = uint8_t __attribute__((vector_size(16)));
using Wide = uint16_t __attribute__((vector_size(32)));

/// `x` / 255 rounded, lane by lane, for x up to 255 × 255 + 128 (as Premultiplied::over).
Wide divideBy255(Wide x) {
    return (x + (x >> 8)) >> 8;
}

// Blends one colour into pixels by a coverage each, four at a time: each channel becomes
// (destination × (255 - a) + colour × a) / 255, rounded, with a = coverage × the colour's
// alpha / 255, rounded; exactly what Premultiplied::over gives for the colour at alpha a.
class CoverageBlend {
public:
    explicit CoverageBlend(uint32_t color) : color_(color), alpha_(color >> 24) {
        for (int lane = 0; lane < 16; ++lane) {
            channels_[lane] = lane % 4 == 3 ? 255 : (color >> (lane % 4 * 8)) & 0xFF;
        }
    }

    void row(uint32_t* pixels, const uint8_t* cover, int count) const {
        int x = 0;
        for (; x + 4 <= count; x += 4) {
            uint32_t four;
            std::memcpy(&four, cover + x, sizeof four);
            if (four == 0) {
                continue;
            }
            if (four == 0xFFFFFFFFu && alpha_ == 255) {
                std::fill_n(pixels + x, 4, color_);
                continue;
            }
            blendFour(pixels + x, four);
        }
        for (; x < count; ++x) {
            if (uint32_t shown = (cover[x] * alpha_ + 127) / 255) {
                pixels[x] = shown == 255
                                ? color_
                                : detail::Premultiplied((color_ & 0x00FFFFFFu) | shown << 24)
                                      .over(pixels[x]);
            }
        }
    }

private:
    void blendFour(uint32_t* pixels, uint32_t four) const {
        // Each coverage repeated over its pixel's four channels.
        using Coverages = uint8_t __attribute__((vector_size(4)));
        using Words = uint32_t __attribute__((vector_size(16)));
        Coverages coverages;
        std::memcpy(&coverages, &four, sizeof four);
        Words spread = __builtin_convertvector(coverages, Words);
        spread |= spread << 8;
        spread |= spread << 16;
        Wide shown = __builtin_convertvector(reinterpret_cast<Bytes>(spread), Wide);
        if (alpha_ != 255) {
            shown = divideBy255(shown * static_cast<uint16_t>(alpha_) + 128);
        }
        Bytes bytes;
        std::memcpy(&bytes, pixels, sizeof bytes);
        Wide mixed = __builtin_convertvector(bytes, Wide) * (255 - shown) + channels_ * shown + 128;
        bytes = __builtin_convertvector(divideBy255(mixed), Bytes);
        std::memcpy(pixels, &bytes, sizeof bytes);
    }

    uint32_t color_;
    uint32_t alpha_;
    Wide channels_{};
};

}  // namespace

void FrameBuffer::blendMask(int left, int top, int width, int height, const uint8_t* coverage,
                            uint32_t color) {
    int x0 = std::max(left, 0), x1 = std::min(left + width, width_);
    int firstRow = std::max(0, top - (height_ - 1));  // rows above the picture are left out
    int lastRow = std::min(height, top + 1);          // and those below it
    if (color >> 24 == 0 || x0 >= x1) {
        return;
    }
    CoverageBlend blend(color);
    for (int maskRow = firstRow; maskRow < lastRow; ++maskRow) {
        const uint8_t* cover = coverage + static_cast<size_t>(maskRow) * width + (x0 - left);
        blend.row(colorRow(top - maskRow) + x0, cover, x1 - x0);
    }
}

int FrameBuffer::firstPixelFrom(float edge, int limit) {
    // Pixel i's centre is at i + 0.5; NaN edges give 0.
    float index = std::ceil(edge - 0.5f);
    if (!(index > 0)) {
        return 0;
    }
    return index < static_cast<float>(limit) ? static_cast<int>(index) : limit;
}

Texture2D FrameBuffer::toTexture(std::string name) const {
    const auto* bytes = reinterpret_cast<const uint8_t*>(colors_.data());
    size_t count = static_cast<size_t>(width_) * height_;
    return Texture2D(width_, height_, std::vector<uint8_t>(bytes, bytes + count * 4),
                     std::move(name));
}

}  // namespace engine
