// The small widgets of the story: the turning item on show and the book page's shadow.

#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "meta/items/RotatingItem.h"
#include "meta/story/BookPage.h"
#include "tests/shell/ShellFixture.h"

#include <gmock/gmock.h>

#include <cmath>

namespace posegame::testing {
namespace {

class StoryWidgetsTest : public ShellFixture {};

TEST_F(StoryWidgetsTest, AnItemWithoutAnAxisTurnsAboutItsUpAxisFiftyDegreesASecond) {
    engine::SceneObject& object = world.createObject("Item");
    // Tilted 90 degrees about x, the item's own up is (0, 0, 1) in its parent's axes. A turn about
    // the parent's up instead would swing that vector away, which the last check would notice.
    object.transform().setLocalEulerAngles({90, 0, 0});  // its own up now points along z
    auto& item = object.addComponent<RotatingItem>();
    world.frames(61);  // the start, then one second
    // The test sets no normal, so the component must have filled one in, given in the item's own
    // axes.
    EXPECT_EQ(item.rotationNormal, engine::Vec3(0, 1, 0));
    engine::Vec3 forward = object.transform().localRotation() * engine::Vec3(0, 0, 1);
    // Before turning, the tilted forward is (0, -1, 0) and atan2(0, 1) gives 0, so the angle
    // counts from there. Its sign is dropped below, leaving the direction of the turn open.
    float turned = std::atan2(forward.x, -forward.y) * 180.0f / 3.14159265f;
    // One frame turns 50 / 60, about 0.83 degrees, so the tolerance absorbs a frame more or less.
    EXPECT_NEAR(std::abs(turned), 50.0f, 1.5f);
    engine::Vec3 up = object.transform().localRotation() * engine::Vec3(0, 1, 0);
    EXPECT_NEAR(up.z, 1.0f, 1e-4f);  // the axis itself stays
}

TEST_F(StoryWidgetsTest, APageShowsItsShadowOnlyOverAVisibleBackground) {
    engine::SceneObject& object = world.createObject("Page");
    auto& page = object.addComponent<BookPage>();
    page.image = &world.createObject("Image", &object.transform()).addComponent<engine::Image>();
    page.backgroundImage =
        &world.createObject("Background", &object.transform()).addComponent<engine::Image>();
    page.shadow = &world.createObject("Shadow", &object.transform()).addComponent<engine::Image>();

    // Alpha 0 hides the shadow but the sprite is still set. Only alpha differs in the next call.
    page.setSprite("emoji/heart", engine::Color(1, 0, 0, 0));
    EXPECT_EQ(page.image->sprite(), "emoji/heart");
    EXPECT_FALSE(page.shadow->sceneObject().activeSelf());
    page.setSprite("emoji/ring", engine::Color(1, 0, 0, 0.5f));
    EXPECT_TRUE(page.shadow->sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(page.backgroundImage->color().a, 0.5f);
}

}  // namespace
}  // namespace posegame::testing
