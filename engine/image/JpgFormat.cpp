/*
 * Converts between Texture2D pixels and JPG bytes through TurboJPEG. Encoding is a single compress
 * call; decoding reads the header first, so that the size is checked before memory is allocated
 * for it. Both directions work on a handle that is destroyed on each way out, and turn a library
 * failure into an ImageError with the library's own message.
 */
#include "engine/image/ImageError.h"
#include "engine/image/ImageFormats.h"

#include <turbojpeg.h>

#include <algorithm>
#include <memory>

namespace engine::formats {

namespace {

struct HandleFree {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using Handle = std::unique_ptr<void, HandleFree>;

// The message is read while the handle still lives; the caller's Handle destroys it only as the
// exception unwinds.
[[noreturn]] void fail(void* handle, std::string_view source, const char* doing) {
    throw ImageError(std::string(source),
                     std::string(doing) + " failed: " + tjGetErrorStr2(handle));
}

}  // namespace

std::vector<uint8_t> encodeJpg(const Texture2D& image, int quality, std::string_view source) {
    Handle handle(tjInitCompress());
    if (!handle) {
        throw ImageError(std::string(source), "the JPG encoder could not be created");
    }
    // Left null with length 0, so TurboJPEG allocates the output itself and that memory must go
    // back through tjFree.
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    // Pitch 0 means tightly packed rows of width * 4 bytes, and the bottom-up flag spares a flip
    // by hand. JPG has no alpha, so that channel is lost. A quality of 0 is raised to 1, one of
    // 150 lowered to 100.
    int result = tjCompress2(handle.get(), image.pixels().data(), image.width(), 0, image.height(),
                             TJPF_RGBA, &buffer, &length, TJSAMP_420, std::clamp(quality, 1, 100),
                             TJFLAG_BOTTOMUP);
    // Takes ownership before the result is looked at, so the buffer is released when fail throws
    // too.
    std::unique_ptr<unsigned char, decltype(&tjFree)> owned(buffer, &tjFree);
    if (result != 0) {
        fail(handle.get(), source, "JPG encoding");
    }
    return std::vector<uint8_t>(buffer, buffer + length);
}

Texture2D decodeJpg(std::span<const uint8_t> bytes, std::string_view source) {
    Handle handle(tjInitDecompress());
    if (!handle) {
        throw ImageError(std::string(source), "the JPG decoder could not be created");
    }
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(handle.get(), bytes.data(), bytes.size(), &width, &height, &subsampling,
                            &colorspace) != 0) {
        fail(handle.get(), source, "JPG header");
    }
    requireSize(width, height, source);
    // The cast comes first so that the whole product is computed in size_t, not int.
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    // Warnings (truncated or damaged data) count as errors: a corrupt file is not a picture.
    if (tjDecompress2(handle.get(), bytes.data(), bytes.size(), pixels.data(), width, 0, height,
                      TJPF_RGBA, TJFLAG_BOTTOMUP | TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS) != 0) {
        fail(handle.get(), source, "JPG decoding");
    }
    return Texture2D(width, height, std::move(pixels), std::string(source));
}

}  // namespace engine::formats
