/*
 * Blurs a picture in place with two box passes, first along the rows and then down the columns of
 * the result. Both passes use boxPass(), which differs only in stride and count, and share one
 * scratch buffer.
 */
#include "engine/render/BlurEffect.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/FrameBuffer.h"

#include <array>
#include <cmath>
#include <vector>

namespace engine {
namespace {

/// Fraction of the picture's height the blur spans at amount 1.
constexpr float kFullWidth = 0.02f;

/// One box pass over `count` packed pixels `stride` apart, reading a copy.
void boxPass(uint32_t* pixels, int count, int stride, int radius, std::vector<uint32_t>& copy) {
    copy.resize(count);
    for (int i = 0; i < count; ++i) {
        copy[i] = pixels[static_cast<size_t>(i) * stride];
    }
    // Running totals for the four 8-bit channels of a packed pixel.
    std::array<int, 4> sum{};
    auto add = [&](uint32_t pixel, int sign) {
        for (int c = 0; c < 4; ++c) {
            sum[c] += sign * static_cast<int>((pixel >> (8 * c)) & 0xFFu);
        }
    };
    // Indices past either end repeat the edge pixel, so the window keeps its full size there.
    auto at = [&](int i) { return copy[i < 0 ? 0 : (i >= count ? count - 1 : i)]; };
    for (int i = -radius; i <= radius; ++i) {
        add(at(i), 1);
    }
    const int window = 2 * radius + 1;
    for (int i = 0; i < count; ++i) {
        uint32_t out = 0;
        for (int c = 0; c < 4; ++c) {
            out |= static_cast<uint32_t>(sum[c] / window) << (8 * c);
        }
        pixels[static_cast<size_t>(i) * stride] = out;
        // Slides the window by one: with radius 1, moving from pixel 5 to 6 adds pixel 7 and drops
        // pixel 4. Reading the copy matters, since pixel 4 is already overwritten.
        add(at(i + radius + 1), 1);
        add(at(i - radius), -1);
    }
}

}  // namespace

void BlurEffect::describe(TypeBuilder<BlurEffect>& type) {
    type.field("blurAmount", &BlurEffect::blurAmount_);
}

void BlurEffect::apply(FrameBuffer& picture) const {
    // Amount 1 on a 720-pixel-high picture gives 14.4, so radius 14. A negative amount, or a
    // result below half a pixel, leaves the picture untouched.
    const int radius = static_cast<int>(std::lround(blurAmount_ * kFullWidth * picture.height()));
    if (radius <= 0 || picture.width() == 0 || picture.height() == 0) {
        return;
    }
    std::vector<uint32_t> copy;
    for (int y = 0; y < picture.height(); ++y) {
        boxPass(picture.colorRow(y), picture.width(), 1, radius, copy);
    }
    for (int x = 0; x < picture.width(); ++x) {
        // Stepping by the width reaches the next row only while rows lie contiguously in memory.
        boxPass(picture.colorRow(0) + x, picture.height(), picture.width(), radius, copy);
    }
}

}  // namespace engine
