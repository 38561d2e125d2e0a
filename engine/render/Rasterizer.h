#pragma once
// Draws a Camera's view of a World into a FrameBuffer: meshes, lines, trails and particles of
// enabled renderers on the camera's layers, lit by enabled Lights, opaque then transparent.
// Keeps its scratch memory between pictures; main thread, after the frame's late update.

#include "engine/core/Math.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/StrokeRasterizer.h"
#include "engine/render/TriangleRasterizer.h"

#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class LineRenderer;
class Material;
class Mesh;
class ParticleSystem;
class Renderer;
class TrailRenderer;
class World;

class Rasterizer {
public:
    /// Light every lit surface receives whichever way it faces.
    static constexpr float kAmbient = 0.25f;

    /// The camera's view at the target's size (the camera's projection stretched to it, so a
    /// target of the screen's aspect keeps pixels square), cleared to its background colour.
    /// Meshes: MeshRenderer with its MeshFilter (submesh i with material i, the last material
    /// for the rest; bent by an enabled BendDeformer beside it), SkinnedMeshRenderer deformed by
    /// its blend shapes; vertex colours times
    /// "_Color". Opaque surfaces draw first by render queue and sorting order; transparent
    /// ones (alpha below 1 or queue 3000 and up) after them by queue, sorting order, then
    /// farthest first, depth-tested without writing depth. Lit as ambient plus Lambert from
    /// enabled Lights, unlit without any. The same scene always gives the same pixels.
    void render(const World& world, const Camera& camera, FrameBuffer& target);

private:
    struct LightSource {
        bool directional;
        Vec3 direction;  // towards the light (directional)
        Vec3 position;   // point lights
        Vec3 color;      // colour times intensity
        float range;
    };
    // A mesh's vertices turned into clip space and lit, once per renderer and picture.
    struct PreparedMesh {
        const Mesh* mesh;
        size_t first;  // index of its first vertex in the scratch arrays
        bool mirrored;
        bool smooth;  // lit per vertex from the mesh's normals (else per face)
    };
    enum class ItemKind { Mesh, Line, Trail, Particles };
    struct DrawItem {
        ItemKind kind;
        const Renderer* renderer;
        const Material* material;
        int subMesh;
        int prepared;  // index into prepared_, or -1
        int queue;
        bool transparent;
        float distance;  // from the camera to the middle of what it draws
    };

    void collectLights(const World& world);
    void collectItems(const World& world, const Camera& camera);
    /// `localNormals`: one per vertex, or nullptr for the mesh's own.
    void addMeshItems(const Renderer& renderer, const Mesh& mesh, const Vec3* localVertices,
                      const Vec3* localNormals = nullptr);
    int prepareMesh(const Renderer& renderer, const Mesh& mesh, const Vec3* localVertices,
                    const Vec3* localNormals);
    void addShapeItem(ItemKind kind, const Renderer& renderer, bool colorsTranslucent);
    void sortItems();
    void draw(const DrawItem& item, TriangleRasterizer& triangles);
    void drawMesh(const DrawItem& item, TriangleRasterizer& triangles);
    void drawLine(const LineRenderer& line, const Material* material,
                  TriangleRasterizer& triangles);
    void drawTrail(const TrailRenderer& trail, const Material* material,
                   TriangleRasterizer& triangles);
    void drawParticles(const ParticleSystem& particles, const Material* material, bool transparent,
                       TriangleRasterizer& triangles);
    Vec3 lightAt(Vec3 position, Vec3 normal) const;
    float distanceTo(Vec3 point) const;

    Mat4 viewProjection_{1};
    Vec3 cameraPosition_{0};
    float widthScale_ = 1;  // clip-space half extent per world unit of width (y; x is scaled)
    float aspectFix_ = 1;   // target height over width
    StrokeRasterizer strokes_;
    std::vector<LightSource> lights_;
    std::vector<PreparedMesh> prepared_;
    std::vector<DrawItem> items_;
    std::vector<Vec4> clip_;
    std::vector<Vec3> world_;
    std::vector<Vec3> light_;
    std::vector<Vec3> deformed_;
    std::vector<Vec3> deformedNormals_;
    std::vector<RasterVertex> corners_;
    std::vector<Vec3> points_;
    std::vector<Vec4> centres_;
    std::vector<uint32_t> order_;
};

}  // namespace engine
