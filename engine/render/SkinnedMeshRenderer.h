#pragma once
// Draws a shared mesh deformed by its blend shapes: each shape moves the vertices by weight/100
// of its offsets (0 = none, 100 = the full shape; larger weights go further). Holds the bone
// transforms and root bone of a skinned character. Content names the mesh ("mesh": a primitive
// or a mesh file with blend shapes, see MeshLibrary), loaded when the renderer awakes, and its
// authored weights ("blendShapeWeights"). Main thread.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    /// The mesh, shared (never copied: the weights live in the renderer).
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    /// The mesh content named is forgotten.
    void setSharedMesh(std::shared_ptr<Mesh> mesh) {
        mesh_ = std::move(mesh);
        meshName_.clear();
    }

    /// Number of blend shapes of the mesh (0 without one).
    int blendShapeCount() const;
    /// Index of the first shape of that name, or -1.
    int blendShapeIndex(std::string_view name) const;
    /// Throws std::out_of_range unless 0 <= index < blendShapeCount().
    float getBlendShapeWeight(int index) const;
    /// Throws std::out_of_range for a bad index, std::invalid_argument for a non-finite weight.
    void setBlendShapeWeight(int index, float weight);
    /// Weights by shape index; shapes past the end weigh 0.
    const std::vector<float>& blendShapeWeights() const { return weights_; }
    void setBlendShapeWeights(std::vector<float> weights) { weights_ = std::move(weights); }

    const std::vector<Ref<Transform>>& bones() const { return bones_; }
    void setBones(std::vector<Ref<Transform>> bones) { bones_ = std::move(bones); }
    const Ref<Transform>& rootBone() const { return rootBone_; }
    void setRootBone(Ref<Transform> rootBone) { rootBone_ = std::move(rootBone); }

    /// The mesh's vertices with the weighted blend shapes added, in the mesh's space.
    std::vector<Vec3> deformedVertices() const;
    /// Box around the deformed vertices in world space; a zero-size box at the object's
    /// position without a mesh.
    Bounds bounds() const override;

    static void describe(TypeBuilder<SkinnedMeshRenderer>& type);

    /// Also loads the mesh content named, unless code gave the renderer a mesh first.
    void awake() override;

private:
    void requireShape(int index) const;

    std::shared_ptr<Mesh> mesh_;
    std::string meshName_;  // the mesh content named, kept for template copies
    std::vector<float> weights_;
    std::vector<Ref<Transform>> bones_;
    Ref<Transform> rootBone_;
};

}  // namespace engine
