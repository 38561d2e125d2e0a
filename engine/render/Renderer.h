#pragma once
// Base of every component that draws: materials, draw order and a world-space box. Untouched
// renderers share the Materials they were given; material() and setMaterial() give this
// renderer its own copy, so a change there reaches no other renderer. Content describes the
// material a renderer gets when it awakes without one (see describe). Main thread.

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

template <class T>
class TypeBuilder;

class Renderer : public Component {
public:
    /// Box around what this renderer draws, in world space.
    virtual Bounds bounds() const = 0;
    /// The layer of the renderer's object (cameras cull by it).
    int layer() const;
    /// Seen by some camera now: this renderer is enabled on an active object, and an enabled
    /// camera on an active object draws its layer and can see its bounds.
    bool isVisible() const;

    /// The first material as given, shared with whoever else uses it; nullptr when none.
    std::shared_ptr<Material> sharedMaterial() const;
    /// Replaces the first material (adding a slot when there is none); shared, not copied.
    void setSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    /// This renderer's own copy of the first material, made on first use; nullptr when none.
    std::shared_ptr<Material> material();
    /// Uses a copy of `material` as this renderer's own first material.
    void setMaterial(const std::shared_ptr<Material>& material);
    /// This renderer's own copies of every material, made on first use.
    std::vector<std::shared_ptr<Material>> materials();

    /// Among renderers of the same render queue, lower orders draw first.
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    /// Content: "sortingOrder", and "shader", "color" (its "_Color") and "renderQueue" of the
    /// material awake gives a renderer that has none, when any of the three differs from its
    /// default (an unnamed shader is "Standard"). They are not read again afterwards.
    static void describe(TypeBuilder<Renderer>& type);

    /// Gives a renderer without materials the one its content describes (see describe); awake
    /// does it, and a component that needs the material before this renderer awakes may call it
    /// first (a second call changes nothing).
    void createDescribedMaterial();

    /// Creates the described material.
    void awake() override { createDescribedMaterial(); }

    /// Sets the described "color" (so that it is written with the renderer) and the main
    /// colour of this renderer's own material, made as awake makes it when there is none.
    void setDescribedColor(Color color);

protected:
    /// Box `local` in the object's space turned into a world-space box.
    Bounds localToWorld(const Bounds& local) const;
    /// Box around `points`; a zero-size box at `whenEmpty` when there are none.
    static Bounds enclose(const std::vector<Vec3>& points, Vec3 whenEmpty);

private:
    std::shared_ptr<Material> ownCopy(size_t slot);
    void buildDescribedMaterial();

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;  // slot holds a copy made for this renderer
    int sortingOrder_ = 0;
    std::string shader_;
    Color color_ = Color::white();
    int renderQueue_ = Material::kGeometryQueue;
};

}  // namespace engine
