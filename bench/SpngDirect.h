#pragma once
// The baseline of the PNG benchmarks: libspng called directly on a picture's pixels, in one
// call, with its own default settings or with ImageCodec's fast ones (zlib level 1, the "up"
// filter on every row).

#include "engine/render/Texture2D.h"

#include <spng.h>

#include <cstdlib>
#include <stdexcept>

namespace bench {

enum class SpngSettings { Default, Fast };

/// The PNG's length in bytes; throws std::runtime_error when libspng fails.
inline size_t encodeWithSpng(const engine::Texture2D& image, SpngSettings settings) {
    spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
    spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1);
    if (settings == SpngSettings::Fast) {
        spng_set_option(ctx, SPNG_IMG_COMPRESSION_LEVEL, 1);
        spng_set_option(ctx, SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_UP);
    }
    spng_ihdr header{};
    header.width = static_cast<uint32_t>(image.width());
    header.height = static_cast<uint32_t>(image.height());
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    spng_set_ihdr(ctx, &header);
    int result = spng_encode_image(ctx, image.pixels().data(), image.pixels().size(), SPNG_FMT_PNG,
                                   SPNG_ENCODE_FINALIZE);
    size_t length = 0;
    int error = 0;
    void* buffer = spng_get_png_buffer(ctx, &length, &error);
    spng_ctx_free(ctx);
    if (result != 0 || error != 0) {
        throw std::runtime_error("libspng failed to encode the picture");
    }
    std::free(buffer);
    return length;
}

}  // namespace bench
