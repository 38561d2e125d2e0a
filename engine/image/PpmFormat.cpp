/*
 * Writes and reads binary PPM (P6) pictures without a library. The encoder emits a short text
 * header and then RGB rows with alpha left out. The decoder walks the header with HeaderReader,
 * whose position then marks the first pixel byte, checks the size, the maximum value and the
 * number of bytes left, and only then reads samples. Samples of one or two bytes are scaled to
 * 0..255 and alpha is set to 255.
 */
#include "engine/image/ImageError.h"
#include "engine/image/ImageFormats.h"

#include <fmt/format.h>

#include <cctype>

namespace engine::formats {

namespace {

constexpr int kMaxSampleValue = 65535;

// Reads the header's numbers: whitespace and "#" comments (to the end of a line) between them.
class HeaderReader {
public:
    HeaderReader(std::span<const uint8_t> bytes, std::string_view source)
        : bytes_(bytes), source_(source) {}

    // Takes at most ten digits, so the value stays below 10,000,000,000 and cannot overflow
    // int64_t. An eleventh digit is an error, not the start of another number: "12345678901"
    // throws, as does a field with no digit.
    int64_t number(const char* what) {
        skipSpaceAndComments();
        int64_t value = 0;
        size_t start = at_;
        while (at_ < bytes_.size() && std::isdigit(bytes_[at_]) && at_ - start < 10) {
            value = value * 10 + (bytes_[at_++] - '0');
        }
        if (at_ == start || (at_ < bytes_.size() && std::isdigit(bytes_[at_]))) {
            throw ImageError(std::string(source_),
                             fmt::format("bad PPM header: no valid {}", what));
        }
        return value;
    }
    /// The single whitespace byte that ends the header.
    void endOfHeader() {
        // Exactly one byte is taken. Skipping more would eat pixels, since a first sample of 10 or
        // 32 looks like whitespace and one of 35 like a '#'.
        if (at_ >= bytes_.size() || !std::isspace(bytes_[at_])) {
            throw ImageError(std::string(source_),
                             "bad PPM header: no whitespace before the pixels");
        }
        ++at_;
    }
    size_t position() const { return at_; }
    void skip(size_t count) { at_ += count; }

private:
    void skipSpaceAndComments() {
        while (at_ < bytes_.size()) {
            if (bytes_[at_] == '#') {
                // Stops on the newline itself, which the whitespace branch then consumes.
                while (at_ < bytes_.size() && bytes_[at_] != '\n') {
                    ++at_;
                }
            } else if (std::isspace(bytes_[at_])) {
                ++at_;
            } else {
                break;
            }
        }
    }

    std::span<const uint8_t> bytes_;
    std::string_view source_;
    size_t at_ = 0;
};

}  // namespace

std::vector<uint8_t> encodePpm(const Texture2D& image) {
    int width = image.width(), height = image.height();
    std::string header = fmt::format("P6\n{} {}\n255\n", width, height);
    std::vector<uint8_t> bytes(header.begin(), header.end());
    bytes.reserve(bytes.size() + static_cast<size_t>(width) * height * 3);
    const uint8_t* pixels = image.pixels().data();
    for (int y = height - 1; y >= 0; --y) {  // PPM rows run from the top
        const uint8_t* row = pixels + static_cast<size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x) {
            // Copies bytes 0 to 2 of the four and leaves out alpha.
            bytes.insert(bytes.end(), row + x * 4, row + x * 4 + 3);
        }
    }
    return bytes;
}

Texture2D decodePpm(std::span<const uint8_t> bytes, std::string_view source) {
    if (bytes.size() < 2 || bytes[0] != 'P' || bytes[1] != '6') {
        throw ImageError(std::string(source), "not a binary PPM (P6) file");
    }
    HeaderReader header(bytes, source);
    header.skip(2);
    int64_t width = header.number("width");
    int64_t height = header.number("height");
    int64_t maxValue = header.number("maximum value");
    header.endOfHeader();
    // Must come before the size arithmetic below: two ten-digit sides could multiply to nearly
    // 10^20, more than int64_t holds.
    requireSize(width, height, source);
    if (maxValue < 1 || maxValue > kMaxSampleValue) {
        throw ImageError(std::string(source), fmt::format("PPM maximum value {} is outside 1..{}",
                                                          maxValue, kMaxSampleValue));
    }
    // The format stores samples in two bytes, high byte first, once the maximum exceeds 255.
    size_t sampleBytes = maxValue > 255 ? 2 : 1;
    size_t needed = static_cast<size_t>(width * height * 3) * sampleBytes;
    // Cannot wrap below zero, as endOfHeader only steps over a byte that exists. Extra bytes after
    // the pixels are ignored.
    size_t available = bytes.size() - header.position();
    if (available < needed) {
        throw ImageError(
            std::string(source),
            fmt::format("PPM pixels are cut short: {} of {} bytes", available, needed));
    }
    const uint8_t* sample = bytes.data() + header.position();
    // Reads one sample and moves on, so the calls must follow the file's order of red, green,
    // blue. The length check above is what keeps it inside the data.
    auto next = [&]() -> uint8_t {
        uint32_t value = sample[0];
        if (sampleBytes == 2) {
            // Bytes 1 and 2 give 1 * 256 + 2 = 258.
            value = value << 8 | sample[1];
        }
        sample += sampleBytes;
        // A sample above the declared maximum would scale past 255 and wrap in the cast to
        // uint8_t.
        value = std::min<uint32_t>(value, static_cast<uint32_t>(maxValue));
        // Adding half the divisor rounds to nearest: 50 of 100 gives (12750 + 50) / 100 = 128.
        return static_cast<uint8_t>((value * 255 + maxValue / 2) / maxValue);
    };
    int w = static_cast<int>(width), h = static_cast<int>(height);
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    // The file's first row is the top one, which belongs at the end of the bottom-first pixels.
    for (int y = h - 1; y >= 0; --y) {
        uint8_t* row = &pixels[static_cast<size_t>(y) * w * 4];
        for (int x = 0; x < w; ++x) {
            row[x * 4] = next();
            row[x * 4 + 1] = next();
            row[x * 4 + 2] = next();
            row[x * 4 + 3] = 255;
        }
    }
    return Texture2D(w, h, std::move(pixels), std::string(source));
}

}  // namespace engine::formats
