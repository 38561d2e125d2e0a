/*
 * Turns a picture into bit sets, one bit per pixel in column order, so that whole 64-row stretches
 * can be tested at once. The constructor notes the visible pixels; next looks for a visible pixel
 * that is not marked, and fill or fillLine grows a shape from it and marks what it takes, which
 * makes next pass over it. Both fills start from the current position and colour, so next must
 * have returned true first. Tags are kept apart from the bits and affect neither search nor fills.
 */
#include "shell/generators/TextureColorScanner.h"

#include "engine/render/FrameBuffer.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <string>

namespace posegame {

// The members are initialised in declared order, so texture_ comes first and the others may read
// it; its null checks keep them harmless until the throw below. A column's word count rounds up:
// height 65 gives (65 + 63) / 64 = 2.
TextureColorScanner::TextureColorScanner(std::shared_ptr<const engine::Texture2D> texture)
    : texture_(std::move(texture)),
      bytes_(texture_ ? texture_->pixels().data() : nullptr),
      width_(texture_ ? texture_->width() : 0),
      height_(texture_ ? texture_->height() : 0),
      wordsPerColumn_(static_cast<size_t>(height_ + 63) / 64),
      visible_(static_cast<size_t>(width_) * wordsPerColumn_, 0),
      marked_(visible_.size(), 0) {
    if (!texture_) {
        throw std::invalid_argument("TextureColorScanner needs a picture");
    }
    // Band by band of 64 rows: each row read in order into one word per column.
    std::vector<uint64_t> band(static_cast<size_t>(width_));
    for (int bandStart = 0; bandStart < height_; bandStart += 64) {
        std::fill(band.begin(), band.end(), 0);
        for (int y = bandStart; y < std::min(height_, bandStart + 64); ++y) {
            const uint8_t* alpha = bytes_ + static_cast<size_t>(y) * width_ * 4 + 3;
            const int shift = y & 63;
            for (size_t x = 0; x < band.size(); ++x) {
                band[x] |= static_cast<uint64_t>(alpha[x * 4] != 0) << shift;
            }
        }
        for (size_t x = 0; x < band.size(); ++x) {
            visible_[x * wordsPerColumn_ + static_cast<size_t>(bandStart >> 6)] = band[x];
        }
    }
    for (int y = 0; y < height_ && isVisible(pixel(0, y)); ++y) {
        indexedColor_.push_back(toColor(pixel(0, y)));
    }
}

bool TextureColorScanner::next() {
    // Steps past the last hit even if nobody marked it. The initial -1 makes the first call start
    // at row 0.
    ++yOffset_;
    for (; xOffset_ < width_; ++xOffset_, yOffset_ = 0) {
        // The last hit was in the top row; continue runs the loop's step, which restarts at row 0
        // of the next column.
        if (yOffset_ >= height_) {
            continue;
        }
        size_t word = wordOf(xOffset_, yOffset_);
        const size_t end = static_cast<size_t>(xOffset_ + 1) * wordsPerColumn_;
        // The mask hides rows below yOffset_ in the first word only: row 70 lies in word 1, bit 6,
        // so bits 0 to 5 are cleared.
        uint64_t free = (visible_[word] & ~marked_[word]) & (~uint64_t{0} << (yOffset_ & 63));
        while (free == 0 && ++word < end) {
            free = visible_[word] & ~marked_[word];
        }
        if (free != 0) {
            // Turns word and bit back into a row: the column's second word with lowest free bit 6
            // gives 1 * 64 + 6 = 70.
            yOffset_ =
                static_cast<int>((word - static_cast<size_t>(xOffset_) * wordsPerColumn_) * 64) +
                std::countr_zero(free);
            currentColor_ = pixel(xOffset_, yOffset_);
            return true;
        }
    }
    // xOffset_ stays past the last column, so later calls return false as well.
    yOffset_ = 0;
    return false;
}

void TextureColorScanner::fill(std::vector<IntVec2>& out) {
    if (visited_.empty()) {
        visited_.assign(visible_.size(), 0);
    }
    const size_t first = out.size();
    std::vector<IntVec2> pending{coord()};
    // A pixel is flagged when it is pushed, not when it is popped, so it can't enter pending
    // twice.
    visited_[wordOf(xOffset_, yOffset_)] |= bitOf(yOffset_);
    while (!pending.empty()) {
        IntVec2 at = pending.back();
        pending.pop_back();
        out.push_back(at);
        for (IntVec2 step : {IntVec2::left, IntVec2::right, IntVec2::down, IntVec2::up}) {
            int nx = at.x + step.x, ny = at.y + step.y;
            // Marks are not consulted here: a connected pixel of the same colour joins the region
            // even if it was marked before.
            if (!isColorSameAsCurrentColor(nx, ny, currentColor_)) {
                continue;
            }
            size_t word = wordOf(nx, ny);
            if (!test(visited_, word, bitOf(ny))) {
                visited_[word] |= bitOf(ny);
                pending.push_back({nx, ny});
            }
        }
    }
    // Wipes just the bits this call set, leaving visited_ empty for the next fill without clearing
    // the whole picture. Starting at first leaves alone the pixels the caller already had in out.
    for (size_t i = first; i < out.size(); ++i) {
        size_t word = wordOf(out[i].x, out[i].y);
        visited_[word] &= ~bitOf(out[i].y);
        marked_[word] |= bitOf(out[i].y);
    }
}

void TextureColorScanner::fillLine(std::vector<IntVec2>& out) {
    int x = xOffset_, y = yOffset_;
    out.push_back(coord());
    mark(x, y);
    // Horizontal wins when both directions match; a lone pixel takes the vertical branch and stays
    // a run of one. The output is not sorted: starting at x = 5 in a run from 3 to 7 gives 5, 4,
    // 3, 6, 7.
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
    if (!withinBounds(x, y) || tags_.empty()) {
        return nullptr;
    }
    const auto& chunk = tags_[wordOf(x, y)];
    return chunk ? (*chunk)[static_cast<size_t>(y & 63)] : nullptr;
}

void TextureColorScanner::tag(int x, int y, LevelGenerator::ScannedShape* shape) {
    if (!withinBounds(x, y)) {
        throw std::out_of_range("TextureColorScanner::tag: pixel (" + std::to_string(x) + ", " +
                                std::to_string(y) + ") lies outside the picture");
    }
    if (tags_.empty()) {
        tags_.resize(visible_.size());
    }
    auto& chunk = tags_[wordOf(x, y)];
    if (!chunk) {
        chunk = std::make_unique<TagChunk>();
        chunk->fill(nullptr);
    }
    (*chunk)[static_cast<size_t>(y & 63)] = shape;
}

void TextureColorScanner::mark(int x, int y) {
    // Pixels outside are ignored here, whereas tag throws for them.
    if (withinBounds(x, y)) {
        marked_[wordOf(x, y)] |= bitOf(y);
    }
}

bool TextureColorScanner::isMarked(int x, int y) const {
    return withinBounds(x, y) && test(marked_, wordOf(x, y), bitOf(y));
}

std::optional<TextureColorScanner::Rgba8> TextureColorScanner::recognizeColor8(int x, int y) const {
    if (!withinBounds(x, y) || !isVisible(pixel(x, y))) {
        return std::nullopt;
    }
    return pixel(x, y);
}

std::optional<engine::Color> TextureColorScanner::recognizeColor(int x, int y) const {
    std::optional<Rgba8> color = recognizeColor8(x, y);
    return color ? std::optional(toColor(*color)) : std::nullopt;
}

bool TextureColorScanner::isColorSameAsCurrentColor(int x, int y, Rgba8 color) const {
    if (!withinBounds(x, y)) {
        return false;
    }
    // pixel does no bounds check of its own, so the test above has to come first.
    Rgba8 found = pixel(x, y);
    return isVisible(found) && compareColor(found, color);
}

TextureColorScanner::Rgba8 TextureColorScanner::toRgba8(engine::Color color) {
    return engine::FrameBuffer::pack(color);
}

engine::Color TextureColorScanner::toColor(Rgba8 color) {
    auto channel = [color](int shift) {
        return static_cast<float>((color >> shift) & 0xFFu) / 255;
    };
    return {channel(0), channel(8), channel(16), channel(24)};
}

}  // namespace posegame
