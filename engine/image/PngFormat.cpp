/*
 * Converts between Texture2D pixels and PNG bytes through libspng. Each direction sets up a
 * context, passes each library result through check, and reverses the row order, since the two
 * sides start at opposite edges. Encoding feeds rows one at a time from the last to the first and
 * needs no second image; decoding fills a whole top-down image and then copies it over row by row.
 * Options and limits go in before the header, and the header before the pixels.
 */
#include "engine/image/ImageError.h"
#include "engine/image/ImageFormats.h"

#include <fmt/format.h>
#include <spng.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace engine::formats {

namespace {

struct ContextFree {
    void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};
using Context = std::unique_ptr<spng_ctx, ContextFree>;

// Largest chunk a decoded file may carry, and all chunks together (image data excluded).
constexpr size_t kChunkLimit = 64u << 20;

// Only 0 passes. The encoder's end-of-image code is not 0 either, so encodePng sorts it out before
// calling this.
void check(int result, std::string_view source, const char* doing) {
    if (result != 0) {
        throw ImageError(std::string(source),
                         fmt::format("{} failed: {}", doing, spng_strerror(result)));
    }
}

}  // namespace

std::vector<uint8_t> encodePng(const Texture2D& image, PngCompression compression,
                               std::string_view source) {
    Context context(spng_ctx_new(SPNG_CTX_ENCODER));
    if (!context) {
        throw ImageError(std::string(source), "the PNG encoder could not be created");
    }
    spng_ctx* ctx = context.get();
    // Makes libspng collect the output in memory of its own, which spng_get_png_buffer hands over
    // at the end.
    check(spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1), source, "PNG setup");
    // Fast trades file size for speed: the lowest deflate level above none, and the Up filter
    // alone instead of a choice made per row. Any other value keeps the library's defaults.
    if (compression == PngCompression::Fast) {
        check(spng_set_option(ctx, SPNG_IMG_COMPRESSION_LEVEL, 1), source, "PNG setup");
        check(spng_set_option(ctx, SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_UP), source, "PNG setup");
    }
    spng_ihdr header{};
    header.width = static_cast<uint32_t>(image.width());
    header.height = static_cast<uint32_t>(image.height());
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    check(spng_set_ihdr(ctx, &header), source, "PNG header");
    // With the progressive flag this call only starts the image, hence no pixels and length 0; the
    // loop below supplies them. The finalize flag writes the closing chunk after the last row.
    check(spng_encode_image(ctx, nullptr, 0, SPNG_FMT_PNG,
                            SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE),
          source, "PNG encoding");
    // PNG rows run from the top; the texture's from the bottom.
    size_t rowBytes = static_cast<size_t>(image.width()) * 4;
    const uint8_t* pixels = image.pixels().data();
    int result = 0;
    for (int y = image.height() - 1; y >= 0 && result == 0; --y) {
        result = spng_encode_row(ctx, pixels + rowBytes * y, rowBytes);
    }
    // The last row returns SPNG_EOI, so that is success here. A plain 0 means the encoder still
    // expects rows; it is turned into an error because check would let it pass.
    if (result != SPNG_EOI) {
        check(result == 0 ? SPNG_EINTERNAL : result, source, "PNG encoding");
    }
    size_t length = 0;
    int error = 0;
    void* buffer = spng_get_png_buffer(ctx, &length, &error);
    check(error, source, "PNG encoding");
    // The buffer now belongs to the caller and came from malloc, so it is freed with std::free
    // once copied.
    std::unique_ptr<void, decltype(&std::free)> owned(buffer, &std::free);
    const auto* bytes = static_cast<const uint8_t*>(buffer);
    return std::vector<uint8_t>(bytes, bytes + length);
}

Texture2D decodePng(std::span<const uint8_t> bytes, std::string_view source) {
    Context context(spng_ctx_new(0));
    if (!context) {
        throw ImageError(std::string(source), "the PNG decoder could not be created");
    }
    spng_ctx* ctx = context.get();
    // The limits must be in place before any chunk is read, because reading the header already
    // applies them.
    check(spng_set_image_limits(ctx, Texture2D::kMaxSize, Texture2D::kMaxSize), source,
          "PNG setup");
    check(spng_set_chunk_limits(ctx, kChunkLimit, kChunkLimit), source, "PNG setup");
    check(spng_set_png_buffer(ctx, bytes.data(), bytes.size()), source, "PNG reading");
    spng_ihdr header{};
    check(spng_get_ihdr(ctx, &header), source, "PNG header");
    requireSize(header.width, header.height, source);
    size_t size = 0;
    check(spng_decoded_image_size(ctx, SPNG_FMT_RGBA8, &size), source, "PNG decoding");
    std::vector<uint8_t> topDown(size);
    // The TRNS flag turns a transparency chunk into alpha values; without it such pictures would
    // come out opaque.
    check(spng_decode_image(ctx, topDown.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS), source,
          "PNG decoding");
    int width = static_cast<int>(header.width), height = static_cast<int>(header.height);
    size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> bottomUp(size);
    // With height 3, rows 0, 1 and 2 are taken from rows 2, 1 and 0.
    for (int y = 0; y < height; ++y) {
        std::memcpy(&bottomUp[rowBytes * y], &topDown[rowBytes * (height - 1 - y)], rowBytes);
    }
    return Texture2D(width, height, std::move(bottomUp), std::string(source));
}

}  // namespace engine::formats
