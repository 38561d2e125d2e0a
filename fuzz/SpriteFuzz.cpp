// PNG decoding, as sprites are read, on arbitrary bytes. Anything but an ImageError for a bad
// picture, or a crash or leak, is a bug.

#include "engine/image/ImageCodec.h"
#include "engine/image/ImageError.h"
#include "engine/render/Texture2D.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        engine::Texture2D picture =
            engine::ImageCodec::decode(std::span(data, size), engine::ImageFormat::Png, "fuzz");
        if (picture.width() < 1 || picture.height() < 1) {
            __builtin_trap();
        }
    } catch (const engine::ImageError&) {
    }
    return 0;
}
