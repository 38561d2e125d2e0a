/*
 * Moves pictures between memory and disk, choosing an encoder or decoder by format. Writing
 * encodes the whole picture in memory first, then puts the bytes in a temporary file that is
 * renamed over the real one. Reading loads the whole file, within a size limit, and decodes from
 * memory. The overloads without a format take it from the file's extension and then call those
 * with one.
 */
#include "engine/image/ImageCodec.h"

#include "engine/image/ImageError.h"
#include "engine/image/ImageFormats.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace engine {

namespace formats {

void requireSize(int64_t width, int64_t height, std::string_view source) {
    // The sizes arrive as 64-bit values, so one too large for an int is refused here instead of
    // wrapping round.
    if (width < 1 || height < 1 || width > Texture2D::kMaxSize || height > Texture2D::kMaxSize) {
        throw ImageError(std::string(source), fmt::format("picture size {}x{} is outside 1..{}",
                                                          width, height, Texture2D::kMaxSize));
    }
}

}  // namespace formats

namespace {

// Files read whole; anything larger is refused rather than loaded.
constexpr std::uintmax_t kMaxFileBytes = 1ull << 30;

std::string reasonOf(int error) {
    return std::strerror(error);
}

ImageFormat requireFormat(const std::filesystem::path& file) {
    std::optional<ImageFormat> format = ImageCodec::formatOf(file);
    if (!format) {
        throw ImageError(file.string(),
                         fmt::format("unknown picture format '{}' (use .png, .jpg, .jpeg or .ppm)",
                                     file.extension().string()));
    }
    return *format;
}

// A name beside `file` that no other writer in this or another process picks.
std::string temporaryNameFor(const std::filesystem::path& file) {
    // The process id keeps processes apart and the atomic counter keeps threads of one process
    // apart.
    static std::atomic<unsigned> counter{0};
    return fmt::format("{}.tmp-{}-{}", file.string(), ::getpid(), counter++);
}

void writeAll(int descriptor, const std::vector<uint8_t>& bytes, const std::string& file) {
    size_t written = 0;
    // One write may take only part of the bytes: if 6 of 10 go out, the next call starts at byte 6
    // and asks for 4. A call interrupted by a signal before writing anything is repeated.
    while (written < bytes.size()) {
        ssize_t count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // A count of 0 sets no errno, so it is reported as an I/O error; looping on it might never
        // end.
        if (count <= 0) {
            throw ImageError(file, "cannot write it: " + reasonOf(count < 0 ? errno : EIO));
        }
        written += static_cast<size_t>(count);
    }
    // Flushed before the caller renames the file, so the final name is not given to data still
    // waiting to reach the disk.
    if (::fsync(descriptor) != 0) {
        throw ImageError(file, "cannot write it: " + reasonOf(errno));
    }
}

// Writes to a new file beside `file` and renames it over `file`, so a reader sees the old
// file or the whole new one; on failure the new file is removed.
void replaceFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::string name = file.string();
    std::string temporary = temporaryNameFor(file);
    // O_EXCL makes the open fail if the name is already taken, so another file is never
    // overwritten. Being in the same directory keeps the later rename within one file system.
    int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        throw ImageError(name, "cannot create a file beside it: " + reasonOf(errno));
    }
    try {
        writeAll(descriptor, bytes, name);
    } catch (...) {
        ::close(descriptor);
        ::unlink(temporary.c_str());
        throw;
    }
    // Some write errors only show up on close. The descriptor is not closed again after a failure,
    // as its number may already belong to another file.
    if (::close(descriptor) != 0) {
        // Saved first, because unlink may change errno.
        int error = errno;
        ::unlink(temporary.c_str());
        throw ImageError(name, "cannot write it: " + reasonOf(error));
    }
    if (::rename(temporary.c_str(), name.c_str()) != 0) {
        int error = errno;
        ::unlink(temporary.c_str());
        throw ImageError(name, "cannot replace it: " + reasonOf(error));
    }
}

std::vector<uint8_t> readAll(const std::filesystem::path& file) {
    std::string name = file.string();
    std::error_code error;
    // The error_code overload does not throw filesystem_error, so a missing file is reported as an
    // ImageError like other failures.
    std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        throw ImageError(name, "cannot read it: " + error.message());
    }
    if (size == 0) {
        throw ImageError(name, "the file is empty");
    }
    // Checked before the buffer is allocated; a file of exactly 1 GiB still passes.
    if (size > kMaxFileBytes) {
        throw ImageError(name, fmt::format("the file is too large ({} bytes)", size));
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    // Fails when the file did not open, and also when it gives fewer bytes than the size measured
    // above.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        throw ImageError(name, "cannot read it: " + reasonOf(errno));
    }
    return bytes;
}

}  // namespace

std::optional<ImageFormat> ImageCodec::formatOf(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    // Going through unsigned char matters: tolower is undefined for negative values, which a plain
    // char outside ASCII can have.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".png") {
        return ImageFormat::Png;
    }
    if (extension == ".jpg" || extension == ".jpeg") {
        return ImageFormat::Jpg;
    }
    if (extension == ".ppm") {
        return ImageFormat::Ppm;
    }
    return std::nullopt;
}

std::vector<uint8_t> ImageCodec::encode(const Texture2D& image, ImageFormat format,
                                        const ImageEncodeOptions& options,
                                        std::string_view source) {
    switch (format) {
        case ImageFormat::Png:
            return formats::encodePng(image, options.pngCompression, source);
        case ImageFormat::Jpg:
            return formats::encodeJpg(image, options.jpgQuality, source);
        case ImageFormat::Ppm:
            return formats::encodePpm(image);
    }
    // Reached only by a value that is none of the enumerators, such as one cast from an integer.
    throw std::invalid_argument("Unknown picture format");
}

Texture2D ImageCodec::decode(std::span<const uint8_t> bytes, ImageFormat format,
                             std::string_view source) {
    if (bytes.empty()) {
        throw ImageError(std::string(source), "there are no bytes to decode");
    }
    switch (format) {
        case ImageFormat::Png:
            return formats::decodePng(bytes, source);
        case ImageFormat::Jpg:
            return formats::decodeJpg(bytes, source);
        case ImageFormat::Ppm:
            return formats::decodePpm(bytes, source);
    }
    throw std::invalid_argument("Unknown picture format");
}

void ImageCodec::writeFile(const Texture2D& image, const std::filesystem::path& file,
                           const ImageEncodeOptions& options) {
    writeFile(image, file, requireFormat(file), options);
}

void ImageCodec::writeFile(const Texture2D& image, const std::filesystem::path& file,
                           ImageFormat format, const ImageEncodeOptions& options) {
    // Encoding finishes before replaceFile starts, so a picture that cannot be encoded leaves the
    // existing file untouched.
    replaceFile(file, encode(image, format, options, file.string()));
}

Texture2D ImageCodec::readFile(const std::filesystem::path& file) {
    return readFile(file, requireFormat(file));
}

Texture2D ImageCodec::readFile(const std::filesystem::path& file, ImageFormat format) {
    return decode(readAll(file), format, file.string());
}

}  // namespace engine
