/*
 * Loads UI content through AssetLibrary and checks the components that come out: where rectangles
 * land, whether a written copy reads back the same, whether fields and events arrive, and how a
 * malformed value is reported. A test loads a template, instantiates it and then looks up
 * components by their path in the copy. The screen is twice the canvas's reference size, so a
 * mix-up of canvas units and screen pixels shows as a factor of 2.
 */
#include "engine/ui/UiTypes.h"
#include "tests/support/TestData.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

// Allows 0.001 on each number, since positions come out of float arithmetic with anchors, pivots
// and scales.
void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x(), expected.x(), 1e-3f);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-3f);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-3f);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-3f);
}

class UiTypesTest : public ::testing::Test {
protected:
    // Component types in the content are resolved through the registry, so both sets are
    // registered before a test loads anything.
    UiTypesTest() {
        registerRenderTypes(world.service<TypeRegistry>());
        registerUiTypes(world.service<TypeRegistry>());
        assets.setContentRoot(testing::testData());
        world.screen().setSize(1600, 1200);  // twice the canvas's 800 x 600 units
    }

    testing::TestWorld world;
    // Has to stay below world: members are initialised in the order they are declared, and this
    // one takes its service from the world.
    AssetLibrary& assets = world.service<AssetLibrary>();
};

TEST_F(UiTypesTest, RectanglesLandWhereTheirAnchorsAndAnchoredPositionsPutThem) {
    SceneObject& original = assets.loadTemplate("ui/screen");
    // Before anything awakes the template answers with the content's anchored position.
    EXPECT_EQ(testing::componentAt<RectTransform>(original, "Canvas/Corner").anchoredPosition(),
              Vec2(-20, -10));

    // From here on the test looks at a live copy, whose values must agree with what the template
    // answered above.
    SceneObject& screen = assets.instantiate(original);
    auto& corner = testing::componentAt<RectTransform>(screen, "Canvas/Corner");
    EXPECT_EQ(corner.anchorMin(), Vec2(1, 1));
    EXPECT_EQ(corner.anchorMax(), Vec2(1, 1));
    EXPECT_EQ(corner.pivot(), Vec2(1, 1));
    EXPECT_EQ(corner.sizeDelta(), Vec2(100, 50));
    EXPECT_EQ(corner.anchoredPosition(), Vec2(-20, -10));
    // Anchor and pivot are both the top right corner, (800, 600) on the canvas. The offset puts
    // the rectangle's own top right at (780, 590), and a size of 100 x 50 leaves its lower left at
    // (680, 540).
    expectRect(corner.canvasRect(), Rect(680, 540, 100, 50));  // 20 and 10 in from top right
    // The canvas scale is 2, so each of the four numbers doubles in screen pixels.
    expectRect(corner.screenRect(), Rect(1360, 1080, 200, 100));
    // A stretched child inside it, 5 units in from each edge.
    expectRect(testing::componentAt<RectTransform>(screen, "Canvas/Corner/Label").canvasRect(),
               Rect(685, 545, 90, 40));
    // An inactive panel is placed too, before it is ever shown.
    expectRect(testing::componentAt<RectTransform>(screen, "Canvas/Panel").canvasRect(),
               Rect(30, 40, 200, 100));

    // A copy of a placed rectangle keeps where code moved it; it does not jump back.
    corner.setAnchoredPosition({-300, -200});
    // The pivot is now at (800 - 300, 600 - 200) = (500, 400), which puts the lower left at (400,
    // 350). Falling back to the content's offset would give (680, 540) again.
    SceneObject& copy = assets.instantiate(corner.sceneObject(), corner.transform().parent());
    EXPECT_EQ(copy.getComponent<RectTransform>()->anchoredPosition(), Vec2(-300, -200));
    expectRect(copy.getComponent<RectTransform>()->canvasRect(), Rect(400, 350, 100, 50));
}

TEST_F(UiTypesTest, AWrittenCopyReadsBackToTheSameRectangles) {
    SceneObject& screen = assets.instantiate(assets.loadTemplate("ui/screen"));
    // Moved before writing, so the file has to carry the current placement; a writer that repeated
    // the loaded one would fail below.
    testing::componentAt<RectTransform>(screen, "Canvas/Corner").setAnchoredPosition({-300, -200});
    std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "ui-types-copy";
    std::filesystem::create_directories(root / "ui");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read back.
    std::ofstream(root / "ui/copy.json") << assets.write(screen);

    // A second world has services of its own, so the copy is rebuilt from the file alone. It needs
    // the same types and the same screen size for the rectangles to be comparable.
    testing::TestWorld other;
    registerRenderTypes(other.service<TypeRegistry>());
    registerUiTypes(other.service<TypeRegistry>());
    other.screen().setSize(1600, 1200);
    AssetLibrary& otherAssets = other.service<AssetLibrary>();
    otherAssets.setContentRoot(root);
    SceneObject& again = otherAssets.instantiate(otherAssets.loadTemplate("ui/copy"));
    // One moved, one stretched and one inactive rectangle.
    for (const char* path : {"Canvas/Corner", "Canvas/Corner/Label", "Canvas/Panel"}) {
        SCOPED_TRACE(path);
        expectRect(testing::componentAt<RectTransform>(again, path).canvasRect(),
                   testing::componentAt<RectTransform>(screen, path).canvasRect());
    }
    // A failed EXPECT does not leave the test, so the directory is removed even when a rectangle
    // differs.
    std::filesystem::remove_all(root);
}

TEST_F(UiTypesTest, EveryComponentTypeLoadsItsFieldsAndEvents) {
    SceneObject& screen = assets.instantiate(assets.loadTemplate("ui/screen"));

    auto& canvas = testing::componentAt<Canvas>(screen, "Canvas");
    EXPECT_EQ(canvas.scaleMode(), CanvasScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(canvas.referenceResolution(), Vec2(800, 600));
    EXPECT_FLOAT_EQ(canvas.matchWidthOrHeight(), 1);   // 7 brought into range on awake
    EXPECT_FLOAT_EQ(canvas.constantScaleFactor(), 1);  // so was -3
    EXPECT_EQ(canvas.sortingOrder(), 3);
    // 1600 / 800 and 1200 / 600 are both 2, so the scale is the same whichever axis the match
    // value favours.
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 2);
    auto& worldCanvas = testing::componentAt<Canvas>(screen, "World Canvas");
    EXPECT_EQ(worldCanvas.renderMode(), CanvasRenderMode::WorldSpace);
    // Comparing addresses shows that the reference leads to the camera in this copy and not to the
    // one in the template. The content and viewport of the scroll view below are checked in the
    // same way.
    EXPECT_EQ(worldCanvas.worldCamera().get(), &testing::componentAt<Camera>(screen, "Cam"));

    auto& image = testing::componentAt<Image>(screen, "Canvas/Corner");
    // The last two digits are alpha: 80 in hexadecimal is 128 of 255, about one half.
    EXPECT_EQ(image.color().toHex(), "#FF000080");
    EXPECT_FALSE(image.raycastTarget());
    EXPECT_EQ(image.sprite(), "coin");
    EXPECT_EQ(image.type(), Image::Type::Filled);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.25f);
    EXPECT_EQ(image.fillMethod(), Image::FillMethod::Horizontal);
    EXPECT_EQ(image.fillOrigin(), 1);
    EXPECT_FALSE(image.fillClockwise());
    EXPECT_TRUE(image.preserveAspect());

    auto& label = testing::componentAt<Text>(screen, "Canvas/Corner/Label");
    EXPECT_EQ(label.text(), "Hi");
    EXPECT_EQ(label.fontSize(), 1);  // -4 raised to 1 on awake
    EXPECT_EQ(label.alignment(), TextAnchor::MiddleCenter);

    auto& row = testing::componentAt<HorizontalLayoutGroup>(screen, "Canvas/Row");
    // The four sides have different values so that a swapped pair would be noticed.
    EXPECT_FLOAT_EQ(row.padding().left, 5);
    EXPECT_FLOAT_EQ(row.padding().right, 6);
    EXPECT_FLOAT_EQ(row.padding().top, 7);
    EXPECT_FLOAT_EQ(row.padding().bottom, 8);
    EXPECT_FLOAT_EQ(row.spacing(), 4);
    EXPECT_EQ(row.childAlignment(), TextAnchor::MiddleCenter);
    EXPECT_TRUE(row.controlChildWidth());
    EXPECT_TRUE(row.controlChildHeight());
    EXPECT_FLOAT_EQ(testing::componentAt<VerticalLayoutGroup>(screen, "Canvas/Panel").spacing(), 2);

    auto& scroll = testing::componentAt<ScrollRect>(screen, "Canvas/Scroll");
    EXPECT_EQ(scroll.content().get(),
              &testing::componentAt<RectTransform>(screen, "Canvas/Scroll/Viewport/Content"));
    EXPECT_EQ(scroll.viewport().get(),
              &testing::componentAt<RectTransform>(screen, "Canvas/Scroll/Viewport"));
    EXPECT_FALSE(scroll.horizontal());
    EXPECT_TRUE(scroll.vertical());

    // The copies' events call into the copies.
    auto& field = testing::componentAt<InputField>(screen, "Canvas/Name");
    auto& ok = testing::componentAt<Button>(screen, "Canvas/Panel/OK");
    EXPECT_EQ(field.text(), "Ann");
    EXPECT_FALSE(field.interactable());
    EXPECT_FALSE(ok.interactable());
    // The event is invoked directly, so the button being non-interactable does not hold it back.
    // Its listeners come from the content; they change the field's text and make this button
    // interactable.
    ok.onClick().invoke();
    EXPECT_EQ(field.text(), "clicked");
    EXPECT_TRUE(ok.interactable());
    // The text is given by the caller, which shows that an event's argument is passed on to a
    // listener set up in the content.
    field.onEndEdit().invoke("Bea");
    EXPECT_EQ(label.text(), "Bea");
}

TEST_F(UiTypesTest, AnAnchoredPositionThatIsNoPairIsReported) {
    LogCapture log;
    SceneObject& bad = assets.instantiate(assets.loadTemplate("ui/bad-anchor"));
    // The report names the component, the object and the field. The object is still created, with
    // the position at zero, so one bad value does not lose the rest.
    EXPECT_TRUE(log.mentions("RectTransform on 'Bad(Clone)': anchoredPosition must be [x, y]"));
    EXPECT_EQ(bad.getComponent<RectTransform>()->anchoredPosition(), Vec2(0));
}

}  // namespace
}  // namespace engine
