#pragma once
// Bends the mesh of the MeshFilter on its object as the MeshRenderer there draws it, leaving the
// mesh itself (and the renderer's bounds) as they are. The mesh runs along the axis after `axis`
// (x bends the length along y towards z, y bends z towards x, z bends x towards y) and is curved
// about `axis` by `angle` degrees over its whole length along that axis, round a bend that starts
// at `offset` (mesh space): points level with `offset` along the length stay where they are, the
// rest follow the arc, and normals turn with it. Main thread; read when a picture is drawn.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

class Mesh;
template <class T>
class TypeBuilder;

enum class BendAxis : uint8_t { X, Y, Z };

class BendDeformer : public Component {
public:
    /// Degrees over the mesh's length; 0 leaves it straight.
    float angle = 0;
    BendAxis axis = BendAxis::Z;
    /// Where the bend starts, in the mesh's space.
    Vec3 offset{0};

    /// The mesh's vertices bent, and its normals turned with them (empty without normals).
    void deform(const Mesh& mesh, std::vector<Vec3>& vertices, std::vector<Vec3>& normals) const;
    /// `point` of a mesh `length` long (along the length axis) bent; its normal turned in place.
    Vec3 bend(Vec3 point, float length, Vec3* normal = nullptr) const;

    static void describe(TypeBuilder<BendDeformer>& type);
};

}  // namespace engine
