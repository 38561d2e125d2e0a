/*
 * Checks the software rasterizer by drawing small scenes into a 40 x 40 picture and reading single
 * pixels back. The fixture supplies an orthographic camera, a helper that adds coloured quads, and
 * a lookup from world position to pixel. A test builds its objects, calls render(), and compares
 * packed colours; several change the scene and render again into the same target. Half-transparent
 * colours serve as a probe in some tests, because a pixel drawn twice then differs from one drawn
 * once.
 */
#include "engine/render/Rasterizer.h"

#include "engine/core/World.h"
#include "engine/render/BendDeformer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// An orthographic camera 10 units high over a 40 x 40 screen (4 pixels per unit) looking
// along +Z at the origin; quads face it.
class RasterizerTest : public ::testing::Test {
protected:
    RasterizerTest() {
        world.screen().setSize(kSize, kSize);
        SceneObject& object = world.createObject("Camera");
        object.transform().setPosition({0, 0, -10});
        camera = &object.addComponent<Camera>();
        camera->setOrthographic(true);
        // Half the view's height: 10 units over 40 pixels is 4 pixels per unit.
        camera->setOrthographicSize(5);
        camera->setBackgroundColor(Color::black());
    }

    // Each quad gets its own material, so colour and queue can differ between quads. With its size
    // of 1 the quad's scale is its width and height in world units.
    Renderer& quad(const std::string& name, Vec3 position, Vec3 scale, Color color,
                   int queue = Material::kGeometryQueue) {
        SceneObject& object = world.createObject(name);
        object.transform().setPosition(position);
        object.transform().setLocalScale(scale);
        object.addComponent<MeshFilter>().setSharedMesh(
            PrimitiveMeshes::create(PrimitiveType::Quad));
        auto& renderer = object.addComponent<MeshRenderer>();
        auto material = std::make_shared<Material>();
        material->setColor(color);
        material->setRenderQueue(queue);
        renderer.setSharedMaterial(material);
        return renderer;
    }

    // Draws the world as it stands now. The target is kept between calls, so a second call also
    // relies on the picture being cleared.
    FrameBuffer& render() {
        rasterizer.render(world, *camera, target);
        return target;
    }
    /// The pixel at world point (x, y) of the z = 0 plane.
    uint32_t at(float x, float y) {
        // World -5 is pixel 0, and row 0 is the bottom. For x = 0.2 that gives 5.2 x 4 = 20.8, cut
        // to pixel 20. Positions must stay from -5 up to but not including 5, as 5 would give 40,
        // one past the end.
        int px = static_cast<int>((x + 5) * 4), py = static_cast<int>((y + 5) * 4);
        return target.colorRow(py)[px];
    }
    static uint32_t rgba(int r, int g, int b, int a = 255) { return FrameBuffer::pack(r, g, b, a); }

    static constexpr int kSize = 40;
    testing::TestWorld world;
    // A pointer, because the constructor body makes the camera after the members exist. The world
    // owns it.
    Camera* camera = nullptr;
    Rasterizer rasterizer;
    FrameBuffer target{kSize, kSize};
};

TEST_F(RasterizerTest, ClearsToTheBackgroundAndDrawsUnlitColours) {
    // The background's own alpha is written to the picture, 0.5 becoming 128, while the quad
    // leaves its pixels opaque.
    camera->setBackgroundColor(Color(0, 0, 1, 0.5f));
    quad("Grey", {0, 0, 0}, {2, 2, 1}, Color(0.5f, 0.5f, 0.5f));
    render();
    EXPECT_EQ(at(0.2f, 0.2f), rgba(128, 128, 128));
    EXPECT_EQ(at(-4, -4), rgba(0, 0, 255, 128));
}

// Creation order is swapped between the passes while the depths stay 1 and 3. Red is the near quad
// in both, so the depth test has to decide.
TEST_F(RasterizerTest, NearSurfacesHideFarOnesWhateverTheDrawOrder) {
    for (bool nearFirst : {true, false}) {
        Renderer& a = quad(nearFirst ? "Near" : "Far", {0, 0, nearFirst ? 1.0f : 3.0f}, {4, 4, 1},
                           nearFirst ? Color(1, 0, 0) : Color(0, 1, 0));
        Renderer& b = quad(nearFirst ? "Far" : "Near", {0, 0, nearFirst ? 3.0f : 1.0f}, {4, 4, 1},
                           nearFirst ? Color(0, 1, 0) : Color(1, 0, 0));
        render();
        EXPECT_EQ(at(0.2f, 0.2f), rgba(255, 0, 0)) << "near first: " << nearFirst;
        // Both quads go before the next pass; a leftover near quad would hide whatever that pass
        // draws.
        world.destroyImmediate(a.sceneObject());
        world.destroyImmediate(b.sceneObject());
    }
}

TEST_F(RasterizerTest, TransparentSurfacesBlendBackToFrontAfterOpaqueOnes) {
    // Made near first: sorting, not the hierarchy, must put the far one first.
    quad("Near", {0, 0, 1}, {4, 4, 1}, Color(1, 0, 0, 0.5f));
    quad("Far", {0, 0, 2}, {4, 4, 1}, Color(0, 1, 0, 0.5f));
    quad("Hidden", {1.5f, 0, 5}, {1, 1, 1}, Color(0, 0, 1, 0.5f));  // behind the wall
    quad("Wall", {0, 0, 4}, {8, 8, 1}, Color(0, 0, 0.5f));          // opaque, made last
    render();
    uint32_t wall = rgba(0, 0, 128);
    // Green goes over the wall first, then red over the result. Using the frame buffer's own blend
    // gives the same rounding, so the comparison can be exact.
    uint32_t expected =
        FrameBuffer::blend(FrameBuffer::blend(wall, rgba(0, 255, 0, 128)), rgba(255, 0, 0, 128));
    EXPECT_EQ(at(0.2f, 0.2f), expected);
    EXPECT_EQ(at(3.2f, 0.2f), wall);  // the far transparent quad is behind the opaque wall
}

// The colour has alpha 1, so the queue alone makes Overlay transparent. It is created first: drawn
// in that order without writing depth, it would be painted over by the green quad behind it.
TEST_F(RasterizerTest, TransparentQueueDrawsAfterOpaqueEvenWhenOpaqueInColour) {
    quad("Overlay", {0, 0, 1}, {4, 4, 1}, Color(1, 0, 0), Material::kTransparentQueue);
    quad("Behind", {0, 0, 2}, {4, 4, 1}, Color(0, 1, 0));
    render();
    EXPECT_EQ(at(0.2f, 0.2f), rgba(255, 0, 0));
}

TEST_F(RasterizerTest, TrianglesSharingAnEdgeTouchEachPixelOnce) {
    // A half-transparent quad split along its diagonal, at an awkward size and place: any pixel
    // drawn twice would be brighter, any missed one black.
    quad("Glass", {0.37f, -0.21f, 0}, {7.3f, 5.1f, 1}, Color(1, 1, 1, 0.5f));
    render();
    uint32_t once = FrameBuffer::blend(rgba(0, 0, 0), rgba(255, 255, 255, 128));
    int inside = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            uint32_t pixel = target.colorRow(y)[x];
            // Two colours are possible, one layer of glass or the black background. The assert
            // stops at the first wrong pixel instead of reporting hundreds.
            ASSERT_TRUE(pixel == once || pixel == rgba(0, 0, 0)) << x << ", " << y;
            inside += pixel == once;
        }
    }
    // In pixels the quad spans 6.88 to 36.08 across, which holds the centres 7.5 to 35.5, 29 of
    // them. Upwards it spans 8.96 to 29.36, with the centres 9.5 to 28.5, which makes 20.
    EXPECT_EQ(inside, 29 * 20);  // 7.3 x 5.1 units at 4 pixels per unit, by pixel centres
}

// Turning a quad by 180 degrees shows its back, which is not drawn. A negative scale also reverses
// the winding on screen, yet the quad still faces the camera, so culling has to allow for the
// mirroring.
TEST_F(RasterizerTest, BackFacesAreCulledAndMirroringKeepsFrontFaces) {
    quad("Away", {-2, 0, 0}, {2, 2, 1}, Color(1, 0, 0)).transform().setEulerAngles({0, 180, 0});
    quad("Mirrored", {2, 0, 0}, {-2, 2, 1}, Color(0, 1, 0));
    render();
    EXPECT_EQ(at(-2, 0.2f), rgba(0, 0, 0));
    EXPECT_EQ(at(2, 0.2f), rgba(0, 255, 0));
}

// The three quads stand side by side without overlapping, so each pixel read answers for one of
// them: its layer, its renderer's flag or its object's activity.
TEST_F(RasterizerTest, CullingMaskEnabledFlagsAndActivityDecideWhatIsDrawn) {
    Renderer& layered = quad("Layered", {-3, 0, 0}, {2, 2, 1}, Color(1, 0, 0));
    layered.sceneObject().setLayer(8);
    Renderer& disabled = quad("Disabled", {0, 0, 0}, {2, 2, 1}, Color(0, 1, 0));
    disabled.setEnabled(false);
    Renderer& inactive = quad("Inactive", {3, 0, 0}, {2, 2, 1}, Color(0, 0, 1));
    inactive.sceneObject().setActive(false);
    // Every layer but 8. The second render uses the opposite mask, which shows that the first quad
    // was hidden by its layer and nothing else.
    camera->setCullingMask(~(1u << 8));
    render();
    EXPECT_EQ(at(-3, 0.2f), rgba(0, 0, 0));
    EXPECT_EQ(at(0, 0.2f), rgba(0, 0, 0));
    EXPECT_EQ(at(3, 0.2f), rgba(0, 0, 0));
    camera->setCullingMask(1u << 8);
    render();
    EXPECT_EQ(at(-3, 0.2f), rgba(255, 0, 0));
}

// The quad's normal is (0, 0, -1), so light travelling along +Z strikes it head on. 0.25 ambient
// plus 0.5 gives 0.75 x 255 = 191, and ambient alone 0.25 x 255 = 64. With no enabled light the
// ambient term drops out too and the material's full colour shows.
TEST_F(RasterizerTest, EnabledLightsAddLambertToTheAmbient) {
    quad("Lit", {0, 0, 0}, {4, 4, 1}, Color::white());
    SceneObject& lightObject = world.createObject("Sun");
    auto& light = lightObject.addComponent<Light>();
    light.setIntensity(0.5f);
    struct Case {
        Vec3 lightForward;  // a directional light shines along its +Z
        bool enabled;
        uint32_t expected;
    };
    const Case cases[] = {
        {{0, 0, 1}, true, rgba(191, 191, 191)},   // onto the front: 0.25 + 0.5
        {{0, 0, -1}, true, rgba(64, 64, 64)},     // from behind: ambient only
        {{0, 0, 1}, false, rgba(255, 255, 255)},  // no light: unlit
    };
    for (const Case& c : cases) {
        lightObject.transform().setForward(c.lightForward);
        light.setEnabled(c.enabled);
        render();
        EXPECT_EQ(at(0.2f, 0.2f), c.expected) << c.lightForward.z << " " << c.enabled;
    }
}

// Submesh 0 takes the first material and submesh 1 the second. The grey vertex colours halve both:
// 255 x 0.5 rounds to 128.
TEST_F(RasterizerTest, EverySubmeshDrawsWithItsMaterialTimesVertexColours) {
    auto mesh = std::make_shared<Mesh>("Pair");
    mesh->setVertices({{-2, 1, 0},
                       {0, 1, 0},
                       {0, -1, 0},
                       {-2, -1, 0},  // left square
                       {0, 1, 0},
                       {2, 1, 0},
                       {2, -1, 0},
                       {0, -1, 0}});  // right square
    mesh->setColors(std::vector<Color>(8, Color(0.5f, 0.5f, 0.5f)));
    mesh->setSubMeshCount(2);
    // Corners run clockwise as the camera sees them; the other way round they would be culled.
    mesh->setTriangles({0, 1, 2, 0, 2, 3}, 0);
    mesh->setTriangles({4, 5, 6, 4, 6, 7}, 1);
    SceneObject& object = world.createObject("Pair");
    object.addComponent<MeshFilter>().setSharedMesh(mesh);
    auto& renderer = object.addComponent<MeshRenderer>();
    auto red = std::make_shared<Material>(), green = std::make_shared<Material>();
    red->setColor(Color(1, 0, 0));
    green->setColor(Color(0, 1, 0));
    renderer.setSharedMaterials({red, green});
    render();
    EXPECT_EQ(at(-1, 0.2f), rgba(128, 0, 0));
    EXPECT_EQ(at(1, 0.2f), rgba(0, 128, 0));
}

// Weights run to 100 for the full shape. Each vertex shifts by 3, so the quad moves from x
// -0.5..0.5 to 2.5..3.5, off the first pixel and onto the second.
TEST_F(RasterizerTest, BlendShapeWeightsMoveRenderedPixels) {
    auto mesh = PrimitiveMeshes::create(PrimitiveType::Quad);
    mesh->addBlendShape("Slide", std::vector<Vec3>(mesh->vertexCount(), Vec3(3, 0, 0)));
    SceneObject& object = world.createObject("Face");
    auto& skinned = object.addComponent<SkinnedMeshRenderer>();
    skinned.setSharedMesh(mesh);
    skinned.setSharedMaterial(std::make_shared<Material>());
    render();
    EXPECT_EQ(at(0, 0.2f), rgba(255, 255, 255));
    EXPECT_EQ(at(3, 0.2f), rgba(0, 0, 0));
    skinned.setBlendShapeWeight(0, 100);
    render();
    EXPECT_EQ(at(0, 0.2f), rgba(0, 0, 0));
    EXPECT_EQ(at(3, 0.2f), rgba(255, 255, 255));
}

// The width is interpolated along the line, so the columns are taken close to the ends, where it
// has barely changed: about 4.06 pixels at the left and 7.94 at the right, covering 4 and 8 pixel
// centres.
TEST_F(RasterizerTest, LinesAreThickAsTheirWidthsAndColoured) {
    auto& line = world.createObject("Line").addComponent<LineRenderer>();
    line.setPositions({{-4, 0, 0}, {4, 0, 0}});
    line.setStartWidth(1);  // 4 pixels
    line.setEndWidth(2);    // 8 pixels
    line.setStartColor(Color(1, 0, 0));
    line.setEndColor(Color(0, 0, 1));
    render();
    // Counts the pixels in the column at x that differ from the black background.
    auto coveredRows = [&](float x) {
        int rows = 0;
        int px = static_cast<int>((x + 5) * 4);
        for (int y = 0; y < kSize; ++y) {
            rows += target.colorRow(y)[px] != rgba(0, 0, 0);
        }
        return rows;
    };
    EXPECT_EQ(coveredRows(-3.9f), 4);
    EXPECT_EQ(coveredRows(3.9f), 8);
    // Red is the lowest byte of a packed pixel and blue lies 16 bits up.
    EXPECT_GT(at(-3.9f, 0.1f) & 0xFF, 240u);  // red at the start, turning blue
    EXPECT_GT(at(3.9f, 0.1f) >> 16 & 0xFF, 240u);
}

// A key at 0.25 lies at x = -4 + 8 x 0.25 = -2, and one at 0.75 at x = 2. Halfway between them
// green and blue are mixed evenly, 128 each.
TEST_F(RasterizerTest, AColourGradientShowsEveryKeyWhereItLiesAlongTheLine) {
    auto& line = world.createObject("Line").addComponent<LineRenderer>();
    line.setPositions({{-4, 0, 0}, {4, 0, 0}});  // x = -4 + 8 * along
    line.setStartWidth(1);
    line.setEndWidth(1);
    // Differs from the gradient's red first key, so the red expected at the left end proves that
    // the gradient wins over this colour.
    line.setStartColor(Color(1, 1, 1));
    line.setColorGradient(Gradient({{0, Color(1, 0, 0)},
                                    {0.25f, Color(0, 1, 0)},
                                    {0.75f, Color(0, 0, 1)},
                                    {1, Color(1, 1, 1)}}));
    render();
    struct Case {
        float x;
        int r, g, b;
    };
    for (Case c : {Case{-3.9f, 255, 0, 0}, Case{-2, 0, 255, 0}, Case{0, 0, 128, 128},
                   Case{2, 0, 0, 255}, Case{3.75f, 255, 255, 255}}) {
        SCOPED_TRACE(c.x);
        uint32_t pixel = at(c.x, 0.1f);
        // Pixel centres lie an eighth of a unit off the keys: 16 levels of the next colour.
        EXPECT_NEAR(static_cast<int>(pixel & 0xFF), c.r, 20);
        EXPECT_NEAR(static_cast<int>(pixel >> 8 & 0xFF), c.g, 20);
        EXPECT_NEAR(static_cast<int>(pixel >> 16 & 0xFF), c.b, 20);
    }
    EXPECT_EQ(line.colorAt(0.25f), Color(0, 1, 0));
    // With the keys gone, colorAt(1) reads the end colour, which this test leaves at its default.
    line.setColorGradient({});
    EXPECT_EQ(line.colorAt(1), Color(1, 1, 1)) << "no keys: the start and end colours";
}

TEST_F(RasterizerTest, AnEnabledBendDeformerBendsTheDrawnMesh) {
    // A strip from x = -4 to 4, 1 high, in 16 pieces, facing the camera.
    auto strip = std::make_shared<Mesh>("Strip");
    // Bending moves vertices and leaves triangles straight between them, so the strip needs many
    // short pieces to follow the arc.
    std::vector<Vec3> vertices;
    std::vector<int> triangles;
    for (int i = 0; i <= 16; ++i) {
        vertices.push_back({-4 + i * 0.5f, -0.5f, 0});
        vertices.push_back({-4 + i * 0.5f, 0.5f, 0});
        if (i > 0) {
            // Vertices come in pairs, bottom then top. For i = 1 the corners are a = 0 bottom
            // left, b = 1 top left, c = 3 top right and d = 2 bottom right, giving 0 1 3 and 0 3
            // 2, clockwise for the camera.
            int a = 2 * i - 2, b = a + 1, c = a + 3, d = a + 2;
            triangles.insert(triangles.end(), {a, b, c, a, c, d});
        }
    }
    strip->setVertices(vertices);
    strip->setTriangles(triangles, 0);
    SceneObject& object = world.createObject("Strip");
    object.addComponent<MeshFilter>().setSharedMesh(strip);
    object.addComponent<MeshRenderer>().setSharedMaterial(std::make_shared<Material>());
    auto& bend = object.addComponent<BendDeformer>();
    // 8 units over 90 degrees give a radius of 16 / pi = 5.09. The strip's x = 2 is 6 from the
    // start and turns by 67.5 degrees, landing at -4 + 5.09 sin 67.5° = 0.7 and 5.09 (1 - cos
    // 67.5°) = 3.1, the spot read below.
    bend.angle = 90;  // the right end turns up, round an arc from the left end
    bend.offset = {-4, 0, 0};
    // While disabled, the component must have no effect though it sits on the object with its
    // angle set.
    bend.setEnabled(false);
    render();
    EXPECT_EQ(at(3.9f, 0.1f), rgba(255, 255, 255));
    EXPECT_EQ(at(0.7f, 3.1f), rgba(0, 0, 0));
    bend.setEnabled(true);
    render();
    EXPECT_EQ(at(3.9f, 0.1f), rgba(0, 0, 0));
    EXPECT_EQ(at(0.7f, 3.1f), rgba(255, 255, 255)) << "x = 2 of the strip, turned up";
    EXPECT_EQ(at(-3.9f, 0.1f), rgba(255, 255, 255)) << "the start stays";
}

TEST_F(RasterizerTest, LineCornersJoinWithoutGapsOrOverlaps) {
    auto& line = world.createObject("Elbow").addComponent<LineRenderer>();
    line.setPositions({{-3, 0, 0}, {0, 0, 0}, {0, 3, 0}});
    line.setStartWidth(1);
    line.setEndWidth(1);
    // Half transparent on purpose: where the two segments overlapped, a pixel would be blended
    // twice and come out brighter than one layer.
    line.setStartColor(Color(1, 1, 1, 0.5f));
    line.setEndColor(Color(1, 1, 1, 0.5f));
    render();
    uint32_t once = FrameBuffer::blend(rgba(0, 0, 0), rgba(255, 255, 255, 128));
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            uint32_t pixel = target.colorRow(y)[x];
            ASSERT_TRUE(pixel == once || pixel == rgba(0, 0, 0)) << x << ", " << y;
        }
    }
    // The segments themselves end at x = 0 and y = 0, so this spot lies in neither; the join has
    // to cover it.
    EXPECT_EQ(at(0.3f, -0.3f), once);  // the outside of the corner is filled
    EXPECT_EQ(at(-2, 0.1f), once);
    EXPECT_EQ(at(0.1f, 2), once);
}

TEST_F(RasterizerTest, ParticlesDrawAsSquaresOfTheirSize) {
    auto& particles = world.createObject("Sparks").addComponent<ParticleSystem>();
    // Keeps the system from emitting by itself, so the particle from emit() below is the only one.
    particles.stop();
    // Without speed the particle stays at the origin and covers -0.5 to 0.5, so 0.1 is inside and
    // 0.7 outside.
    particles.setStartSpeed(0);
    particles.setStartSize(1);  // 4 pixels across
    particles.setStartColor(Color(1, 1, 0));
    particles.emit(1);
    render();
    EXPECT_EQ(at(0.1f, 0.1f), rgba(255, 255, 0));
    EXPECT_EQ(at(0.7f, 0.1f), rgba(0, 0, 0));
}

// The ground reaches from z = -50 to 50 with the camera at z = 0. Corners behind the camera have a
// negative w, and dividing by it would throw them to the wrong side of the screen, so triangles
// must be cut at the near plane first. Ground must then fill the bottom row and leave the top row
// empty.
TEST_F(RasterizerTest, PerspectiveGeometryCrossingTheNearPlaneIsClipped) {
    camera->setOrthographic(false);
    camera->transform().setPosition({0, 1, 0});
    SceneObject& ground = world.createObject("Ground");
    ground.addComponent<MeshFilter>().setSharedMesh(PrimitiveMeshes::create(PrimitiveType::Plane));
    ground.addComponent<MeshRenderer>().setSharedMaterial(std::make_shared<Material>());
    ground.transform().setLocalScale({10, 1, 10});  // reaches well behind the camera
    render();
    for (int x = 0; x < kSize; ++x) {
        EXPECT_EQ(target.colorRow(0)[x], rgba(255, 255, 255)) << x;    // ground below
        EXPECT_EQ(target.colorRow(kSize - 1)[x], rgba(0, 0, 0)) << x;  // sky above
    }
}

}  // namespace
}  // namespace engine
