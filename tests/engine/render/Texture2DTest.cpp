/*
 * Writes and reads pixels of a small texture to check rounding, clamping, memory layout and the
 * refusal of bad coordinates and sizes.
 */
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Texture2DTest, PixelsRoundToBytesAndStayInsideThePicture) {
    Texture2D texture(3, 2, "level");
    EXPECT_EQ(texture.getPixel(2, 1), Color::clear());
    // 0.5 becomes byte 128 (127.5 rounded up), while 2 and -1 are clamped to 255 and 0.
    texture.setPixel(2, 1, Color(1, 0.5f, 2, -1));
    Color read = texture.getPixel(2, 1);
    EXPECT_EQ(read.r, 1);
    EXPECT_NEAR(read.g, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(read.b, 1);
    EXPECT_EQ(read.a, 0);
    EXPECT_EQ(texture.pixels()[(1 * 3 + 2) * 4], 255);  // row 1 starts after the bottom row

    EXPECT_THROW(texture.getPixel(3, 0), std::out_of_range);
    EXPECT_THROW(texture.setPixel(0, -1, Color::white()), std::out_of_range);
    // A 3 by 2 picture needs 24 bytes, four per pixel.
    EXPECT_THROW(texture.setPixels(std::vector<uint8_t>(5)), std::invalid_argument);
    EXPECT_THROW(Texture2D(0, 4), std::invalid_argument);
    EXPECT_THROW(Texture2D(4, Texture2D::kMaxSize + 1), std::invalid_argument);
}

}  // namespace
}  // namespace engine
