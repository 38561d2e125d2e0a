#pragma once
// Authoring tool: extrudes a RoadSurfaceDefinition along a stretch of its path creator's path
// into a mesh with a top, a bottom and a side submesh, on a holder object beside it. The level
// author runs AssignMeshComponents, AssignMaterials and CreateRoadMesh in this order; a change
// of the path does nothing (PathUpdated), so the mesh stays as baked. Main thread.
//
// A closed loop's vertex path repeats its first vertex at its end, so the rings already close
// the loop: it is built like an open path, with no extra closing triangles.

#include "authoring/roads/RoadSurfaceDefinition.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/path/PathSceneTool.h"
#include "engine/path/VertexPath.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <memory>
#include <string>

namespace posegame {

class CurvedRoadMeshCreator : public engine::PathSceneTool {
public:
    /// Not used by the builder.
    engine::Ref<engine::SceneObject> fadeZonePrefab;
    std::string MeshHolderName = "Road Mesh Holder";
    /// Not used by this builder (RoadMeshCreator's width).
    float roadWidth = 0.4f;
    /// Drives the underside texture (and RoadMeshCreator's depth).
    float thickness = 0.15f;
    bool flattenSurface = false;
    /// Not used.
    bool curveSurface = false;
    /// The renderers whose first materials are the road's and the underside's; the road gets
    /// its own copies, so these stay as they are.
    engine::Ref<engine::Renderer> roadMaterial;
    engine::Ref<engine::Renderer> undersideMaterial;
    /// Texture repeats per 50 units of road.
    float textureTiling = 1;
    bool createMeshTop = true;
    bool createMeshBottom = true;
    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    /// The holder's mesh, made by AssignMeshComponents.
    std::shared_ptr<engine::Mesh> mesh;
    /// The stretch of vertex-path indices: startIndex to endIndex inclusive (see
    /// getEndIndexExclusive).
    int startIndex = 0;
    int endIndex = 0;
    engine::Ref<RoadSurfaceDefinition> surfaceDefinition;

    /// endIndex + 1 when 0 < endIndex < the path's vertex count, else that count (0 without a
    /// path).
    int getEndIndexExclusive() const;
    /// The object named MeshHolderName among the parent and its descendants down to depth 2
    /// (this object's own subtree when it has no parent), or nullptr.
    engine::SceneObject* meshHolder() const;

    /// Finds or creates the holder (with a PathCreatorHolder) and gives it a filter, a renderer
    /// and the mesh.
    void AssignMeshComponents();
    /// Gives the renderer copies of the road and underside materials (only when both are set),
    /// the road's texture scaled along the stretch.
    void AssignMaterials();
    /// Rebuilds the mesh from the path; a missing path, profile or mesh, or an empty stretch,
    /// is warned about and leaves the mesh empty.
    virtual void CreateRoadMesh();
    void PathUpdated() override {}

    static void describe(engine::TypeBuilder<CurvedRoadMeshCreator>& type);

protected:
    /// The frame of the ring at vertex-path index `index`.
    struct RingFrame {
        engine::Vec3 point{0};
        engine::Vec3 right{1, 0, 0};
        engine::Vec3 up{0, 1, 0};
        /// 0 at the stretch's start .. 1 at its end.
        float along = 0;
    };

    /// The path, or nullptr after a warning.
    std::shared_ptr<const engine::VertexPath> pathOrWarn() const;
    /// The number of rings of the stretch; 0 after a warning when it is empty.
    int ringCountOrWarn(const engine::VertexPath& path) const;
    RingFrame ringFrame(const engine::VertexPath& path, int index) const;
    /// Distance along the path from startIndex to the stretch's last vertex (the whole length
    /// when both indices are 0).
    float stretchLength(const engine::VertexPath& path) const;
    /// Clears the mesh and sets the arrays, submesh 0 top (when built), then bottom, side last.
    void applyToMesh(std::vector<engine::Vec3> verts, std::vector<engine::Vec3> normals,
                     std::vector<engine::Vec2> uvs, std::vector<int> top, std::vector<int> bottom,
                     std::vector<int> side);
    void warn(const std::string& what) const;

private:
    engine::SceneObject& findOrCreateHolder();
};

}  // namespace posegame
