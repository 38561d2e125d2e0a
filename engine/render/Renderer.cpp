/*
 * Manages a renderer's material slots, its visibility and its bounds. Two parallel lists hold the
 * materials and whether each is this renderer's private copy; they must always have the same
 * length. Shared access hands out the material as it is, while own access copies it on first
 * request, so that edits don't reach other renderers. A material can also be built from the
 * described shader, colour and queue fields.
 */
#include "engine/render/Renderer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace engine {

void Renderer::describe(TypeBuilder<Renderer>& type) {
    type.field("sortingOrder", &Renderer::sortingOrder_)
        .field("shader", &Renderer::shader_)
        .field("color", &Renderer::color_)
        .field("renderQueue", &Renderer::renderQueue_);
}

void Renderer::createDescribedMaterial() {
    // Only a field that differs from its default counts as a description, and materials already
    // set take precedence over it.
    bool described =
        !shader_.empty() || color_ != Color::white() || renderQueue_ != Material::kGeometryQueue;
    if (!materials_.empty() || !described) {
        return;
    }
    buildDescribedMaterial();
}

void Renderer::setDescribedColor(Color color) {
    color_ = color;
    if (materials_.empty()) {
        buildDescribedMaterial();
    } else {
        // Going through material() makes a private copy first, so other renderers sharing the
        // material keep their colour.
        material()->setColor(color);
    }
}

void Renderer::buildDescribedMaterial() {
    auto built =
        shader_.empty() ? std::make_shared<Material>() : std::make_shared<Material>(shader_);
    built->setColor(color_);
    built->setRenderQueue(renderQueue_);
    setSharedMaterial(std::move(built));
}

int Renderer::layer() const {
    return sceneObject().layer();
}

bool Renderer::isVisible() const {
    int ownLayer = layer();
    // Rules out layers that the 32-bit mask can't be shifted by.
    if (!isActiveAndEnabled() || ownLayer < 0 || ownLayer >= 32) {
        return false;
    }
    Bounds box = bounds();
    for (const Camera* camera : world().findObjectsOfType<Camera>()) {
        if (((camera->cullingMask() >> ownLayer) & 1u) != 0 && camera->canSee(box)) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
    // Both lists grow together, so front() exists in each.
    if (materials_.empty()) {
        materials_.emplace_back();
        owned_.push_back(false);
    }
    materials_.front() = std::move(material);
    owned_.front() = false;
}

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    owned_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::ownCopy(size_t slot) {
    // An empty slot stays empty and unowned, and a slot already owned isn't copied again.
    if (!owned_[slot] && materials_[slot]) {
        materials_[slot] = materials_[slot]->copy();
        owned_[slot] = true;
    }
    return materials_[slot];
}

std::shared_ptr<Material> Renderer::material() {
    return materials_.empty() ? nullptr : ownCopy(0);
}

void Renderer::setMaterial(const std::shared_ptr<Material>& material) {
    setSharedMaterial(material ? material->copy() : nullptr);
    // Set afterwards because setSharedMaterial clears the flag. Marking the copy as owned spares a
    // second copy when material() is called.
    owned_.front() = material != nullptr;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (size_t slot = 0; slot < materials_.size(); ++slot) {
        ownCopy(slot);
    }
    return materials_;
}

Bounds Renderer::enclose(const std::vector<Vec3>& points, Vec3 whenEmpty) {
    // Starts at the first point, not at the origin, which would otherwise be drawn into the box.
    Bounds box(points.empty() ? whenEmpty : points.front(), Vec3(0));
    for (Vec3 p : points) {
        box.encapsulate(p);
    }
    return box;
}

Bounds Renderer::localToWorld(const Bounds& local) const {
    const Mat4& matrix = transform().localToWorldMatrix();
    Vec3 center = Vec3(matrix * Vec4(local.center, 1));
    // Each world axis reaches as far as the absolute projections of the local extents.
    glm::mat3 linear(matrix);
    Vec3 extents(0);
    for (int axis = 0; axis < 3; ++axis) {
        // A box with extents (1, 1, 1) turned 45° about Z reaches 0.707 + 0.707 = 1.414 along
        // world x and y. Without the absolute values, opposite signs would cancel.
        extents += glm::abs(linear[axis]) * local.extents[axis];
    }
    // Bounds is built from a full size, hence the doubling.
    return Bounds(center, extents * 2.0f);
}

}  // namespace engine
