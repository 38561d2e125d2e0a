/*
 * Renders one small fixed scene to textures in two ways: directly with renderToImage, and through
 * the RenderRequests service, which serves its queue while the world runs a frame. The fixture
 * builds the scene afresh for each test and keeps a pointer to its camera. The tests compare the
 * direct picture with a stored one, follow the queue's counters from frame to frame, and separate
 * the mistakes that throw at the call from the failures that are logged when the picture is due.
 */
#include "engine/image/RenderRequests.h"

#include "engine/image/ImageCodec.h"
#include "engine/log/Log.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TestData.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine {
namespace {

// A lit cube and sphere under a perspective camera, with a half-transparent image and a text
// on an overlay canvas.
class RenderRequestsTest : public ::testing::Test {
protected:
    // The golden picture has to have this size, so changing either number calls for a new golden
    // file.
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    RenderRequestsTest() {
        world.screen().setSize(kWidth, kHeight);
        SceneObject& cameraObject = world.createObject("Main Camera");
        // Position comes before lookAt because the turn towards the origin depends on where the
        // camera stands.
        cameraObject.transform().setPosition({0, 1.5f, -4});
        cameraObject.transform().lookAt({0, 0, 0});
        camera = &cameraObject.addComponent<Camera>();
        camera->setBackgroundColor(Color(0.1f, 0.12f, 0.25f));
        world.createObject("Sun").addComponent<Light>().transform().setEulerAngles({50, -30, 0});
        shape("Cube", PrimitiveType::Cube, {-0.9f, 0, 0}, Color(0.9f, 0.2f, 0.2f))
            .transform()
            .setEulerAngles({0, 35, 0});
        shape("Sphere", PrimitiveType::Sphere, {0.9f, 0, 0}, Color(0.2f, 0.8f, 0.3f));
        SceneObject& canvasObject = world.createObject("Canvas");
        canvasObject.addComponent<Canvas>();
        auto& panel = uiElement(canvasObject, "Panel", {-50, 40}, {50, 24}).addComponent<Image>();
        // Alpha 0.6 lets the scene show through, so the comparison covers blending the canvas over
        // the 3D picture too.
        panel.setColor(Color(1, 0.9f, 0.1f, 0.6f));
        auto& label = uiElement(canvasObject, "Label", {10, -44}, {120, 20}).addComponent<Text>();
        label.setText("Pose 42!");
        label.setFontSize(16);
        label.setAlignment(TextAnchor::MiddleCenter);
    }

    SceneObject& shape(const std::string& name, PrimitiveType type, Vec3 position, Color color) {
        SceneObject& object = world.createObject(name);
        object.transform().setPosition(position);
        object.addComponent<MeshFilter>().setSharedMesh(PrimitiveMeshes::create(type));
        // Each shape gets a material of its own; with one shared between them, the second setColor
        // would recolour the first shape.
        auto material = std::make_shared<Material>();
        material->setColor(color);
        object.addComponent<MeshRenderer>().setSharedMaterial(material);
        return object;
    }
    // Anchors and pivot keep their defaults, so centre is an offset from the default anchor. The
    // caller adds the Image or Text to the returned object, after its RectTransform is in place.
    SceneObject& uiElement(SceneObject& canvas, const std::string& name, Vec2 centre, Vec2 size) {
        SceneObject& object = world.createObject(name, &canvas.transform());
        auto& rect = object.addComponent<RectTransform>();
        rect.setSizeDelta(size);
        rect.setAnchoredPosition(centre);
        return object;
    }

    testing::TestWorld world;
    // Points into world, which owns the camera object; it is set at the start of the constructor.
    Camera* camera = nullptr;
};

TEST_F(RenderRequestsTest, KnownSceneMatchesItsGoldenPictureExactly) {
    Texture2D picture = renderToImage(world, *camera, kWidth, kHeight);
    std::filesystem::path golden = testing::testData("render") / "scene-golden.png";
    // On a difference this run's picture is kept for a look (and, once checked, for a new golden).
    std::filesystem::path actual =
        std::filesystem::temp_directory_path() / "scene-golden-actual.png";
    // The picture is written before FAIL, since FAIL returns from the test at once.
    if (!std::filesystem::exists(golden)) {
        ImageCodec::writeFile(picture, actual);
        FAIL() << "no golden picture " << golden << "; this run's is " << actual;
    }
    Texture2D expected = ImageCodec::readFile(golden);
    ASSERT_EQ(expected.width(), kWidth);
    ASSERT_EQ(expected.height(), kHeight);
    // Compared byte for byte with no tolerance, so a change of one channel by one step is enough
    // to fail.
    if (picture.pixels() != expected.pixels()) {
        ImageCodec::writeFile(picture, actual);
        FAIL() << "the picture differs from " << golden << "; this run's is " << actual;
    }
    // A second render must give the same bytes, which shows that the first left nothing behind
    // that alters the next.
    EXPECT_EQ(renderToImage(world, *camera, kWidth, kHeight).pixels(), picture.pixels());
}

TEST_F(RenderRequestsTest, PicturesAreTakenInTheRenderPhaseOnlyWhenAsked) {
    auto& requests = world.service<RenderRequests>();
    world.frames(3);
    EXPECT_EQ(requests.renderedCount(), 0);
    std::vector<Texture2D> taken;
    // push_back copies the picture, so taken stays usable after the callback has returned.
    auto keep = [&](const Texture2D& picture) { taken.push_back(picture); };
    requests.request({camera, 80, 60, keep});
    // This callback asks for another picture while the queue is being served. The lambdas hold
    // requests, keep and taken by reference, so those must outlive the frames run below.
    requests.request({camera, 160, 120, [&](const Texture2D& picture) {
                          keep(picture);
                          requests.request({camera, 8, 6, keep});  // waits for the next frame
                      }});
    EXPECT_EQ(requests.pendingCount(), 2);
    EXPECT_TRUE(taken.empty());
    world.frame();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].width(), 80);
    EXPECT_EQ(taken[1].pixels(), renderToImage(world, *camera, 160, 120).pixels());
    // The 8 x 6 request made during delivery was queued, not served in the same frame.
    EXPECT_EQ(requests.pendingCount(), 1);
    // The first of these frames takes the waiting picture; the second has nothing to do, so the
    // count ends at 3 and not higher.
    world.frames(2);
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[2].height(), 6);
    EXPECT_EQ(requests.renderedCount(), 3);
}

TEST_F(RenderRequestsTest, BadRequestsThrowAndFailedPicturesAreLogged) {
    auto& requests = world.service<RenderRequests>();
    auto ignore = [](const Texture2D&) {};
    // A size of zero, a height of 20000, a missing camera and a missing callback are refused by
    // request itself, before a frame runs.
    EXPECT_THROW(requests.request({camera, 0, 10, ignore}), std::invalid_argument);
    EXPECT_THROW(requests.request({camera, 10, 20000, ignore}), std::invalid_argument);
    EXPECT_THROW(requests.request({nullptr, 10, 10, ignore}), std::invalid_argument);
    EXPECT_THROW(requests.request({camera, 10, 10, nullptr}), std::invalid_argument);
    EXPECT_THROW(renderToImage(world, *camera, 0, 10), std::invalid_argument);

    SceneObject& spare = world.createObject("Spare");
    int delivered = 0;
    requests.request({Ref<Camera>(&spare.addComponent<Camera>()), 10, 10, ignore});
    requests.request(
        {camera, 10, 10, [](const Texture2D&) { throw std::runtime_error("disk full"); }});
    requests.request({camera, 10, 10, [&](const Texture2D&) { ++delivered; }});
    // The camera was alive when its request was accepted and is gone when the picture is due, so
    // this ends as a warning in the frame, not as an exception.
    world.destroyImmediate(spare);
    LogCapture log;
    world.frame();
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "A requested picture was not taken: its camera was destroyed"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "A requested picture failed: disk full"));
    // The third request is still served after one lost its camera and one callback threw: a
    // failure stays with its own request.
    EXPECT_EQ(delivered, 1);
    // Failed requests leave the queue and are not tried again.
    EXPECT_EQ(requests.pendingCount(), 0);
}

}  // namespace
}  // namespace engine
