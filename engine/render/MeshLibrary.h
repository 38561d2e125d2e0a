#pragma once
// The meshes content names, for one World (world.service<MeshLibrary>()): the standard shapes
// by name and mesh files under the AssetLibrary's content root, each made once and then shared
// by every component that names it. Main thread.
//
// A mesh file ("<root>/meshes/face.json", comments allowed):
//   { "vertices": [[x, y, z], ...], "triangles": [0, 1, 2, ...],
//     "normals": [...], "uv": [[u, v], ...], "colors": [...],          (optional, one per vertex)
//     "blendShapes": [ { "name": "Smile_Pos", "deltas": [[dx, dy, dz], ...] } ] }  (optional)

#include "engine/core/World.h"
#include "engine/render/Mesh.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class MeshLibrary final : public WorldService {
public:
    explicit MeshLibrary(World& world) : world_(world) {}

    /// The shared mesh `name`: "Cube", "Sphere", "Capsule", "Cylinder", "Plane" or "Quad" (see
    /// PrimitiveMeshes), else the mesh file of that name without ".json" ("meshes/face"). A
    /// missing or bad file throws ContentError naming the file, the JSON path and the reason.
    std::shared_ptr<Mesh> load(std::string_view name);

private:
    std::shared_ptr<Mesh> read(const std::string& name) const;

    World& world_;
    std::map<std::string, std::shared_ptr<Mesh>, std::less<>> meshes_;
};

}  // namespace engine
