// The camera blur: spreads a picture's pixels over a box that grows with the amount.

#include "engine/render/BlurEffect.h"
#include "engine/render/FrameBuffer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(BlurEffectTest, SpreadsAPixelOverTheBoxOfItsAmount) {
    struct Case {
        float amount;
        int reach;  // pixels the white pixel spreads to on each side
    };
    for (const Case& c : {Case{0, 0}, Case{-1, 0}, Case{0.5f, 1}, Case{1, 2}}) {
        SCOPED_TRACE(c.amount);
        FrameBuffer picture(100, 100);
        picture.clear(Color::black());
        picture.colorRow(50)[50] = FrameBuffer::pack(Color::white());
        BlurEffect blur;
        blur.setBlurAmount(c.amount);
        blur.apply(picture);
        auto red = [&](int x, int y) { return picture.colorRow(y)[x] & 0xFFu; };
        EXPECT_GT(red(50 + c.reach, 50 - c.reach), 0u);
        EXPECT_EQ(red(50 + c.reach + 1, 50), 0u);
        EXPECT_EQ(red(50, 50 - c.reach - 1), 0u);
        EXPECT_EQ(picture.colorRow(50)[50] >> 24, 255u) << "alpha stays opaque";
    }
}

}  // namespace
}  // namespace engine
