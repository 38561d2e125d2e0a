/*
 * Deforms a shared mesh on the CPU: each deformedVertices call copies the mesh's vertices and adds
 * the weighted shape offsets, and bounds runs that whole pass again to enclose the result. Weights
 * live here as a list that may be shorter or longer than the mesh's shape list, so the code
 * compares with both lengths. Bones and the root bone are stored and described, but do not move
 * the vertices.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshLibrary.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

int SkinnedMeshRenderer::blendShapeCount() const {
    return mesh_ ? mesh_->blendShapeCount() : 0;
}

int SkinnedMeshRenderer::blendShapeIndex(std::string_view name) const {
    return mesh_ ? mesh_->blendShapeIndex(name) : -1;
}

void SkinnedMeshRenderer::requireShape(int index) const {
    // Without a mesh the count is 0, so every index throws.
    if (index < 0 || index >= blendShapeCount()) {
        throw std::out_of_range(
            fmt::format("Blend shape index {} is out of range on '{}' ({} shapes)", index, name(),
                        blendShapeCount()));
    }
}

float SkinnedMeshRenderer::getBlendShapeWeight(int index) const {
    requireShape(index);
    return index < static_cast<int>(weights_.size()) ? weights_[index] : 0.0f;
}

void SkinnedMeshRenderer::setBlendShapeWeight(int index, float weight) {
    requireShape(index);
    if (!std::isfinite(weight)) {
        throw std::invalid_argument(fmt::format(
            "Blend shape weight {} of shape {} on '{}' is not finite", weight, index, name()));
    }
    // Grows the list only as far as needed: shape 3 on an empty list stores three zeros, then the
    // weight.
    if (index >= static_cast<int>(weights_.size())) {
        weights_.resize(index + 1, 0.0f);
    }
    weights_[index] = weight;
}

std::vector<Vec3> SkinnedMeshRenderer::deformedVertices() const {
    if (!mesh_) {
        return {};
    }
    std::vector<Vec3> vertices = mesh_->vertices();
    // Five weights on a mesh of three shapes blend three; missing weights count as 0.
    int shapes = std::min(blendShapeCount(), static_cast<int>(weights_.size()));
    for (int shape = 0; shape < shapes; ++shape) {
        float amount = weights_[shape] / 100.0f;
        if (amount == 0) {
            continue;
        }
        const std::vector<Vec3>& deltas = mesh_->blendShapeDeltas(shape);
        for (size_t v = 0; v < vertices.size(); ++v) {
            vertices[v] += deltas[v] * amount;
        }
    }
    return vertices;
}

void SkinnedMeshRenderer::describe(TypeBuilder<SkinnedMeshRenderer>& type) {
    type.field("mesh", &SkinnedMeshRenderer::meshName_)
        .field("blendShapeWeights", &SkinnedMeshRenderer::weights_)
        .field("bones", &SkinnedMeshRenderer::bones_)
        .field("rootBone", &SkinnedMeshRenderer::rootBone_);
}

void SkinnedMeshRenderer::awake() {
    Renderer::awake();
    if (!mesh_ && !meshName_.empty()) {
        mesh_ = world().service<MeshLibrary>().load(meshName_);
    }
}

Bounds SkinnedMeshRenderer::bounds() const {
    if (!mesh_) {
        return Bounds(transform().position(), Vec3(0));
    }
    // A mesh without vertices gives a zero-size box at the object's own origin.
    return localToWorld(enclose(deformedVertices(), Vec3(0)));
}

}  // namespace engine
