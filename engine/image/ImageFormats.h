#pragma once
// The encoders and decoders behind ImageCodec, one pair per format; each throws ImageError
// naming `source`. Pixels are Texture2D's: RGBA8, the bottom row first. Internal to the module.

#include "engine/image/ImageCodec.h"

namespace engine::formats {

std::vector<uint8_t> encodePng(const Texture2D& image, PngCompression compression,
                               std::string_view source);
Texture2D decodePng(std::span<const uint8_t> bytes, std::string_view source);

std::vector<uint8_t> encodeJpg(const Texture2D& image, int quality, std::string_view source);
Texture2D decodeJpg(std::span<const uint8_t> bytes, std::string_view source);

std::vector<uint8_t> encodePpm(const Texture2D& image);
Texture2D decodePpm(std::span<const uint8_t> bytes, std::string_view source);

/// ImageError unless width and height are within 1..Texture2D::kMaxSize.
void requireSize(int64_t width, int64_t height, std::string_view source);

}  // namespace engine::formats
