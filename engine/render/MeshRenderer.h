#pragma once
// Draws the mesh of the MeshFilter on its object, submesh i with material i. Main thread.

#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

class MeshRenderer : public Renderer {
public:
    /// The mesh of the MeshFilter on this object, or nullptr.
    const Mesh* mesh() const;
    /// The mesh's bounds in world space; a zero-size box at the object's position without one.
    Bounds bounds() const override;
};

}  // namespace engine
