#include "shell/generators/TextureColorScanner.h"

#include "engine/render/FrameBuffer.h"

#include <stdexcept>
#include <string>

namespace posegame {

TextureColorScanner::TextureColorScanner(const engine::Texture2D& texture)
    : width_(texture.width()),
      height_(texture.height()),
      pixels_(static_cast<size_t>(width_) * height_),
      flags_(pixels_.size(), 0) {
    const uint8_t* bytes = texture.pixels().data();
    for (int y = 0; y < height_; ++y) {
        const uint8_t* row = bytes + static_cast<size_t>(y) * width_ * 4;
        for (int x = 0; x < width_; ++x) {
            const uint8_t* p = row + static_cast<size_t>(x) * 4;
            pixels_[indexOf(x, y)] = engine::FrameBuffer::pack(p[0], p[1], p[2], p[3]);
        }
    }
    for (int y = 0; y < height_ && isVisible(pixels_[indexOf(0, y)]); ++y) {
        indexedColor_.push_back(toColor(pixels_[indexOf(0, y)]));
    }
}

bool TextureColorScanner::next() {
    ++yOffset_;
    for (; xOffset_ < width_; ++xOffset_, yOffset_ = 0) {
        size_t index = indexOf(xOffset_, yOffset_);
        for (; yOffset_ < height_; ++yOffset_, ++index) {
            if (isVisible(pixels_[index]) && !(flags_[index] & kMarked)) {
                currentColor_ = pixels_[index];
                return true;
            }
        }
    }
    yOffset_ = 0;
    return false;
}

void TextureColorScanner::fill(std::vector<IntVec2>& out) {
    const size_t first = out.size();
    std::vector<IntVec2> pending{coord()};
    flags_[indexOf(xOffset_, yOffset_)] |= kVisited;
    while (!pending.empty()) {
        IntVec2 at = pending.back();
        pending.pop_back();
        out.push_back(at);
        for (IntVec2 step : {IntVec2::left, IntVec2::right, IntVec2::down, IntVec2::up}) {
            int nx = at.x + step.x, ny = at.y + step.y;
            if (!isColorSameAsCurrentColor(nx, ny, currentColor_)) {
                continue;
            }
            uint8_t& flags = flags_[indexOf(nx, ny)];
            if (!(flags & kVisited)) {
                flags |= kVisited;
                pending.push_back({nx, ny});
            }
        }
    }
    for (size_t i = first; i < out.size(); ++i) {
        uint8_t& flags = flags_[indexOf(out[i].x, out[i].y)];
        flags = static_cast<uint8_t>((flags & ~kVisited) | kMarked);
    }
}

void TextureColorScanner::fillLine(std::vector<IntVec2>& out) {
    int x = xOffset_, y = yOffset_;
    out.push_back(coord());
    mark(x, y);
    if (matchesUnmarked(x - 1, y) || matchesUnmarked(x + 1, y)) {
        growRun(x, y, IntVec2::left, out);
        growRun(x, y, IntVec2::right, out);
    } else {
        growRun(x, y, IntVec2::down, out);
        growRun(x, y, IntVec2::up, out);
    }
}

void TextureColorScanner::growRun(int x, int y, IntVec2 step, std::vector<IntVec2>& out) {
    for (x += step.x, y += step.y; matchesUnmarked(x, y); x += step.x, y += step.y) {
        out.push_back({x, y});
        mark(x, y);
    }
}

bool TextureColorScanner::matchesUnmarked(int x, int y) const {
    return isColorSameAsCurrentColor(x, y, currentColor_) && !isMarked(x, y);
}

LevelGenerator::ScannedShape* TextureColorScanner::getTag(int x, int y) const {
    return withinBounds(x, y) && !tags_.empty() ? tags_[indexOf(x, y)] : nullptr;
}

void TextureColorScanner::tag(int x, int y, LevelGenerator::ScannedShape* shape) {
    if (!withinBounds(x, y)) {
        throw std::out_of_range("TextureColorScanner::tag: pixel (" + std::to_string(x) + ", " +
                                std::to_string(y) + ") lies outside the picture");
    }
    if (tags_.empty()) {
        tags_.assign(pixels_.size(), nullptr);
    }
    tags_[indexOf(x, y)] = shape;
}

void TextureColorScanner::mark(int x, int y) {
    if (withinBounds(x, y)) {
        flags_[indexOf(x, y)] |= kMarked;
    }
}

bool TextureColorScanner::isMarked(int x, int y) const {
    return withinBounds(x, y) && (flags_[indexOf(x, y)] & kMarked);
}

std::optional<TextureColorScanner::Rgba8> TextureColorScanner::recognizeColor8(int x,
                                                                              int y) const {
    if (!withinBounds(x, y) || !isVisible(pixels_[indexOf(x, y)])) {
        return std::nullopt;
    }
    return pixels_[indexOf(x, y)];
}

std::optional<engine::Color> TextureColorScanner::recognizeColor(int x, int y) const {
    std::optional<Rgba8> color = recognizeColor8(x, y);
    return color ? std::optional(toColor(*color)) : std::nullopt;
}

bool TextureColorScanner::isColorSameAsCurrentColor(int x, int y, Rgba8 color) const {
    if (!withinBounds(x, y)) {
        return false;
    }
    Rgba8 pixel = pixels_[indexOf(x, y)];
    return isVisible(pixel) && compareColor(pixel, color);
}

TextureColorScanner::Rgba8 TextureColorScanner::toRgba8(engine::Color color) {
    return engine::FrameBuffer::pack(color);
}

engine::Color TextureColorScanner::toColor(Rgba8 color) {
    auto channel = [color](int shift) { return static_cast<float>((color >> shift) & 0xFFu) / 255; };
    return {channel(0), channel(8), channel(16), channel(24)};
}

}  // namespace posegame
