/*
 * Loads render components and meshes from content files and checks what arrives in the scene. The
 * fixture registers the render types and points the asset library at the test data; a test then
 * loads a template, instantiates it and looks up components by their path in the copy. The
 * expected numbers mirror the content files, so the two must be changed together. Bad content is
 * tried both directly through the mesh library, which throws, and through a template, where the
 * error ends up in the log.
 */
#include "engine/render/RenderTypes.h"
#include "tests/support/TestData.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/ContentError.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/TestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class RenderTypesTest : public ::testing::Test {
protected:
    // Both steps must come before a test loads anything: the types have to be registered for a
    // template to name them, and relative names are looked up under the content root.
    RenderTypesTest() {
        registerRenderTypes(world.service<TypeRegistry>());
        assets.setContentRoot(testing::testData("render"));
    }

    testing::TestWorld world;
    // Declared after the world because it refers to a service that the world owns.
    AssetLibrary& assets = world.service<AssetLibrary>();
};

// Goes through one object per component type. The values in the template are picked to be told
// apart, for example different start and end widths, so that two swapped fields would fail.
TEST_F(RenderTypesTest, EveryComponentTypeLoadsItsFieldsFromATemplate) {
    SceneObject& kit = assets.instantiate(assets.loadTemplate("types/kit"));

    auto& camera = testing::componentAt<Camera>(kit, "Camera");
    EXPECT_TRUE(camera.orthographic());
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 179);  // 500 brought into range on awake
    EXPECT_FLOAT_EQ(camera.orthographicSize(), 3);
    EXPECT_FLOAT_EQ(camera.nearClipPlane(), 0.1f);
    EXPECT_FLOAT_EQ(camera.farClipPlane(), 50);
    EXPECT_EQ(camera.backgroundColor().toHex(), "#336699FF");
    EXPECT_FLOAT_EQ(camera.depth(), 2);
    // Compared by address: the main camera must be the one in the instantiated copy, not its
    // counterpart in the template.
    EXPECT_EQ(Camera::main(world), &camera);

    auto& sun = testing::componentAt<Light>(kit, "Sun");
    EXPECT_EQ(sun.type(), LightType::Point);
    EXPECT_EQ(sun.color().toHex(), "#FFCC00FF");
    EXPECT_FLOAT_EQ(sun.intensity(), 2);
    EXPECT_FLOAT_EQ(sun.range(), 4);

    auto& line = testing::componentAt<LineRenderer>(kit, "Line");
    EXPECT_THAT(line.positions(), ElementsAre(Vec3(0), Vec3(1, 2, 3)));
    EXPECT_FALSE(line.useWorldSpace());
    EXPECT_TRUE(line.loop());
    EXPECT_FLOAT_EQ(line.startWidth(), 0.5f);
    EXPECT_FLOAT_EQ(line.endWidth(), 0.25f);
    EXPECT_EQ(line.startColor().toHex(), "#FF0000FF");
    EXPECT_EQ(line.endColor().toHex(), "#0000FFFF");

    auto& trail = testing::componentAt<TrailRenderer>(kit, "Trail");
    EXPECT_FLOAT_EQ(trail.time(), 2);
    EXPECT_FLOAT_EQ(trail.minVertexDistance(), 0.5f);
    EXPECT_FALSE(trail.emitting());
    EXPECT_FLOAT_EQ(trail.startWidth(), 0.3f);
    EXPECT_FLOAT_EQ(trail.endWidth(), 0.1f);
    EXPECT_EQ(trail.startColor().toHex(), "#00FF00FF");
    // The last two digits are alpha, so this trail runs from opaque green to fully transparent
    // green.
    EXPECT_EQ(trail.endColor().toHex(), "#00FF0000");

    auto& sparks = testing::componentAt<ParticleSystem>(kit, "Sparks");
    EXPECT_FLOAT_EQ(sparks.duration(), 2);
    EXPECT_FALSE(sparks.loop());
    EXPECT_FALSE(sparks.playOnAwake());
    // Follows from playOnAwake being false, and gives the starting point for the call by name
    // below, which must turn it to true.
    EXPECT_FALSE(sparks.isPlaying());
    EXPECT_FLOAT_EQ(sparks.startLifetime(), 1);
    EXPECT_FLOAT_EQ(sparks.startSpeed(), 3);
    EXPECT_FLOAT_EQ(sparks.startSize(), 0.2f);
    EXPECT_EQ(sparks.startColor().toHex(), "#FFFF00FF");
    EXPECT_EQ(sparks.maxParticles(), 50);
    EXPECT_FLOAT_EQ(sparks.rateOverTime(), 20);
    EXPECT_FLOAT_EQ(sparks.coneAngle(), 10);
    // Scene events reach the registered methods.
    world.service<TypeRegistry>().find("ParticleSystem")->findMethod("play")->invoke(sparks, {});
    EXPECT_TRUE(sparks.isPlaying());
}

// Makes two copies of one template, so that what they share and what each one owns can be
// compared. Materials are made per copy, while a mesh found by name is shared.
TEST_F(RenderTypesTest, RenderersGetTheMaterialContentDescribesAndMeshesByName) {
    SceneObject& original = assets.loadTemplate("types/kit");
    SceneObject& kit = assets.instantiate(original);
    SceneObject& second = assets.instantiate(original);

    auto& crate = testing::componentAt<MeshRenderer>(kit, "Crate");
    // An assertion rather than an expectation, because the lines below dereference the pointer and
    // the test has to stop here if it is null.
    ASSERT_NE(crate.sharedMaterial(), nullptr);
    EXPECT_EQ(crate.sharedMaterial()->shaderName(), "Legacy Shaders/Transparent/Diffuse");
    // Alpha 80 in hex is 128 of 255, about half, which goes with the transparent shader and its
    // render queue.
    EXPECT_EQ(crate.sharedMaterial()->color().toHex(), "#FF000080");
    EXPECT_EQ(crate.sharedMaterial()->renderQueue(), 3000);
    EXPECT_EQ(crate.sortingOrder(), 5);
    EXPECT_NE(crate.sharedMaterial(),
              testing::componentAt<MeshRenderer>(second, "Crate").sharedMaterial());
    ASSERT_NE(crate.mesh(), nullptr);
    EXPECT_EQ(crate.mesh()->name(), "Cube");
    // Copies share the named mesh until one asks for its own.
    auto& filter = testing::componentAt<MeshFilter>(kit, "Crate");
    // Has to come before the call to mesh(), which gives the first filter a mesh of its own and so
    // ends the sharing.
    EXPECT_EQ(filter.sharedMesh(), testing::componentAt<MeshFilter>(second, "Crate").sharedMesh());
    EXPECT_NE(filter.mesh(), testing::componentAt<MeshFilter>(second, "Crate").sharedMesh());

    // Nothing about a material in the content: the renderer stays without one.
    EXPECT_EQ(testing::componentAt<MeshRenderer>(kit, "Ball").sharedMaterial(), nullptr);
    EXPECT_EQ(testing::componentAt<MeshRenderer>(kit, "Ball").mesh()->name(), "Sphere");
}

TEST_F(RenderTypesTest, SkinnedMeshesLoadTheirBlendShapesWeightsAndBones) {
    SceneObject& kit = assets.instantiate(assets.loadTemplate("types/kit"));
    auto& face = testing::componentAt<SkinnedMeshRenderer>(kit, "Face");
    ASSERT_EQ(face.blendShapeCount(), 2);
    EXPECT_EQ(face.blendShapeIndex("Smile_Neg"), 1);
    EXPECT_FLOAT_EQ(face.getBlendShapeWeight(0), 40);
    EXPECT_FLOAT_EQ(face.getBlendShapeWeight(1), 0);
    // Shape 0 at weight 40 adds 0.4 of its offset and shape 1 at weight 0 adds nothing, which puts
    // this vertex at a height of 0.7.
    EXPECT_NEAR(face.deformedVertices()[2].y, 0.7f, 1e-6f);
    // The bone must be the Jaw inside this copy. A reference still pointing into the template
    // would be a different transform and fail the comparison.
    EXPECT_THAT(face.bones(), ElementsAre(kit.transform().find("Face/Jaw")));
    EXPECT_EQ(face.rootBone().get(), kit.transform().find("Face"));
    ASSERT_NE(face.sharedMaterial(), nullptr);
    EXPECT_EQ(face.sharedMaterial()->color().toHex(), "#FFE0C0FF");
    EXPECT_EQ(face.sharedMaterial()->shaderName(), "Standard");
}

// Checks that an error names the file and, where the file could be parsed, the place inside it, so
// that whoever wrote the content can find the mistake.
TEST_F(RenderTypesTest, BadMeshNamesAndFilesAreReportedWithFileAndPath) {
    struct Case {
        const char* name;
        const char* expected;
    };
    // The expected texts are fragments of the messages. Places are written as slash-separated
    // paths with indices from zero: /blendShapes/0/deltas is the deltas list of the first blend
    // shape. Names that climb out of the content root or start at the file system's root are
    // refused with the same message.
    const Case cases[] = {
        {"Cueb", "Cueb.json: file not found, and 'Cueb' names no primitive (Cube, Sphere"},
        {"../escape", "a relative path under the content root"},
        {"/etc/passwd", "a relative path under the content root"},
        {"meshes/malformed", "malformed.json: malformed JSON"},
        {"meshes/typo", "typo.json at /triangle: unknown key 'triangle'"},
        {"meshes/bad-vertex", "bad-vertex.json at /vertices/1: expected an array of 3 numbers"},
        {"meshes/bad-triangle",
         "bad-triangle.json at /triangles: Mesh 'meshes/bad-triangle': triangle index 7"},
        {"meshes/short-shape",
         "short-shape.json at /blendShapes/0/deltas: Mesh 'meshes/short-shape': blend shape 'Grow' "
         "has 2 offsets"},
    };
    MeshLibrary& meshes = world.service<MeshLibrary>();
    for (const Case& c : cases) {
        try {
            meshes.load(c.name);
            // Reached only if load() did not throw. It records the failure and lets the loop go on
            // to the remaining names; an exception of another type is not caught here and fails
            // the test.
            ADD_FAILURE() << c.name << " loaded";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.expected)) << c.name;
        }
    }

    // Through a template: the awake that needs the mesh logs it and the object has none.
    LogCapture log;
    // Instantiating must not throw even though the mesh is missing. The log capture is already in
    // place, because the message is written during this call.
    SceneObject& bad = assets.instantiate(assets.loadTemplate("types/bad-mesh"));
    EXPECT_EQ(bad.getComponent<MeshFilter>()->sharedMesh(), nullptr);
    EXPECT_TRUE(log.mentions("Exception in MeshFilter.awake on 'Bad(Clone)'"));
    EXPECT_TRUE(log.mentions("names no primitive"));
    world.frames(2);  // a renderer without a mesh draws nothing and does not fail
}

}  // namespace
}  // namespace engine
