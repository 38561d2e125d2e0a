#pragma once
// Turns pictures (Texture2D) into PNG, JPG or binary PPM (P6) bytes and files and back. A
// failure throws ImageError naming the file and the reason; a file is written whole or not at
// all (never half-written, never left behind). Stateless; callable from any thread.

#include "engine/render/Texture2D.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ImageFormat { Png, Jpg, Ppm };

/// Default: the PNG library's own filter and compression choices (smaller files). Fast: zlib
/// level 1 and the same filter on every row, for screenshots taken while the game runs.
enum class PngCompression { Default, Fast };

struct ImageEncodeOptions {
    PngCompression pngCompression = PngCompression::Default;
    /// JPG quality 1 (smallest) to 100 (best); values outside are clamped.
    int jpgQuality = 90;
};

class ImageCodec {
public:
    /// The format named by a file's extension (.png, .jpg, .jpeg, .ppm, in any case), or nothing.
    static std::optional<ImageFormat> formatOf(const std::filesystem::path& file);

    /// `source` names the picture in errors. JPG and PPM keep no alpha (decoded pixels are
    /// opaque).
    static std::vector<uint8_t> encode(const Texture2D& image, ImageFormat format,
                                       const ImageEncodeOptions& options = {},
                                       std::string_view source = "image");
    static Texture2D decode(std::span<const uint8_t> bytes, ImageFormat format,
                            std::string_view source = "image");

    /// The format comes from the file's extension (ImageError for an unknown one). The bytes
    /// go to a new file beside `file` that then replaces it in one step.
    static void writeFile(const Texture2D& image, const std::filesystem::path& file,
                          const ImageEncodeOptions& options = {});
    static void writeFile(const Texture2D& image, const std::filesystem::path& file,
                          ImageFormat format, const ImageEncodeOptions& options = {});
    /// The picture is named after the file.
    static Texture2D readFile(const std::filesystem::path& file);
    static Texture2D readFile(const std::filesystem::path& file, ImageFormat format);
};

}  // namespace engine
