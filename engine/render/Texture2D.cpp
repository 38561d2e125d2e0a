/*
 * Keeps a picture in one byte vector whose length the constructors set to width × height × 4 and
 * setPixels preserves. Single-pixel access goes through offsetOf, which checks the coordinates
 * against that size before the vector is indexed. Colours are converted between floats and bytes
 * at this border.
 */
#include "engine/render/Texture2D.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

uint8_t toByte(float channel) {
    // Clamping comes first because a value above 255 would wrap in the cast: 0.5 becomes 128, and
    // 2.0 becomes 255.
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

void Texture2D::requireSize(int width, int height) {
    if (width < 1 || height < 1 || width > kMaxSize || height > kMaxSize) {
        throw std::invalid_argument(
            fmt::format("Texture size {}x{} is outside 1..{}", width, height, kMaxSize));
    }
}

Texture2D::Texture2D(int width, int height, std::string name)
    : name_(std::move(name)), width_(width), height_(height) {
    // Checked before the sizes are multiplied, so a negative one never turns into a huge
    // allocation.
    requireSize(width, height);
    pixels_.assign(static_cast<size_t>(width) * height * 4, 0);
}

Texture2D::Texture2D(int width, int height, std::vector<uint8_t> pixels, std::string name)
    : name_(std::move(name)), width_(width), height_(height) {
    requireSize(width, height);
    size_t expected = static_cast<size_t>(width) * height * 4;
    if (pixels.size() != expected) {
        throw std::invalid_argument(fmt::format("Texture '{}' of {}x{} needs {} bytes, got {}",
                                                name_, width, height, expected, pixels.size()));
    }
    pixels_ = std::move(pixels);
}

size_t Texture2D::offsetOf(int x, int y) const {
    if (!contains(x, y)) {
        throw std::out_of_range(fmt::format("Pixel ({}, {}) is outside texture '{}' of {}x{}", x, y,
                                            name_, width_, height_));
    }
    // In a texture 4 pixels wide, (1, 2) is pixel 9 and starts at byte 36.
    return (static_cast<size_t>(y) * width_ + x) * 4;
}

Color Texture2D::getPixel(int x, int y) const {
    const uint8_t* p = &pixels_[offsetOf(x, y)];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture2D::setPixel(int x, int y, Color color) {
    uint8_t* p = &pixels_[offsetOf(x, y)];
    p[0] = toByte(color.r);
    p[1] = toByte(color.g);
    p[2] = toByte(color.b);
    p[3] = toByte(color.a);
}

void Texture2D::setPixels(std::vector<uint8_t> pixels) {
    // The current byte count stands for the fixed size; throwing before the move leaves the old
    // picture intact.
    if (pixels.size() != pixels_.size()) {
        throw std::invalid_argument(fmt::format("Texture '{}' of {}x{} needs {} bytes, got {}",
                                                name_, width_, height_, pixels_.size(),
                                                pixels.size()));
    }
    pixels_ = std::move(pixels);
}

}  // namespace engine
