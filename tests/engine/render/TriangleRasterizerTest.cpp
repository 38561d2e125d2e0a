#include "engine/render/TriangleRasterizer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace engine {
namespace {

// Whether pixel (px, py)'s centre is covered by the triangle (corners in pixels, multiples of
// 1/16 so that nothing is rounded): inside every edge, or exactly on a left or top one.
bool covers(const Vec2 (&corners)[3], int px, int py) {
    int64_t x[3], y[3];
    for (int i = 0; i < 3; ++i) {
        x[i] = static_cast<int64_t>(corners[i].x * 16);
        y[i] = static_cast<int64_t>(corners[i].y * 16);
    }
    if ((x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]) < 0) {
        std::swap(x[1], x[2]);
        std::swap(y[1], y[2]);
    }
    int64_t cx = px * 16 + 8, cy = py * 16 + 8;
    for (int k = 0; k < 3; ++k) {
        int64_t dx = x[(k + 1) % 3] - x[k], dy = y[(k + 1) % 3] - y[k];
        int64_t side = dx * (cy - y[k]) - dy * (cx - x[k]);
        bool topLeft = dy < 0 || (dy == 0 && dx < 0);
        if (side < 0 || (side == 0 && !topLeft)) {
            return false;
        }
    }
    return true;
}

TEST(TriangleRasterizerTest, CoversExactlyThePixelCentresInsideWhateverItsSize) {
    constexpr int kSize = 200;
    struct Case {
        const char* what;
        Vec2 corners[3];
    };
    const Case cases[] = {
        {"tiny", {{10.25f, 10.5f}, {13.0f, 10.0f}, {11.5f, 14.75f}}},
        {"on pixel centres", {{20.5f, 20.5f}, {60.5f, 20.5f}, {20.5f, 80.5f}}},
        {"sliver", {{0.0f, 3.0f}, {199.0f, 5.5f}, {0.0f, 3.5f}}},
        {"wide", {{-30.0f, -20.0f}, {230.0f, 90.0f}, {40.0f, 260.0f}}},
        // Far larger than the picture, its long edge crossing it: edge functions need 64 bits.
        {"huge", {{-60000.0f, -59000.0f}, {61000.0f, 60100.0625f}, {-60000.0f, 62000.0f}}},
    };
    FrameBuffer target(kSize, kSize);
    TriangleRasterizer triangles(target);
    triangles.setCulling(FaceCulling::None);
    const uint32_t ink = FrameBuffer::pack(255, 0, 0, 255);
    for (const Case& c : cases) {
        target.clear(Color::black());
        ScreenVertex v[3];
        for (int i = 0; i < 3; ++i) {
            v[i] = {c.corners[i], 0.5f, Vec4(255, 0, 0, 255)};
        }
        triangles.drawScreenTriangle(v[0], v[1], v[2]);
        int wrong = 0, covered = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                bool expected = covers(c.corners, x, y);
                covered += expected;
                wrong += (target.colorRow(y)[x] == ink) != expected;
            }
        }
        EXPECT_EQ(wrong, 0) << c.what << " (" << covered << " pixels covered)";
        EXPECT_GT(covered, 0) << c.what;
    }
}

}  // namespace
}  // namespace engine
