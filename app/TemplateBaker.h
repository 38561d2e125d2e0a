#pragma once
// Used by `posegame generate`: carries what generators built in a running copy of a template
// back onto the template itself, so that the template can be written without anything else of
// the run. Works on detached template trees; main thread.

#include "engine/assets/TreeCloner.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace app {

/// Carries what generators built in a running copy back onto the template it was copied
/// from, so that the template can be written without anything else of the run: a generator
/// object's own values and its whole subtree replace its counterpart's. Objects are matched
/// by position and name, components by position and class.
class TemplateBaker {
public:
    TemplateBaker(const engine::TypeRegistry& types, engine::World& world,
                  engine::SceneObject& original, const engine::SceneObject& copy)
        : types_(types), world_(world) {
        pair(copy, original);
    }

    /// Bakes the generator object `object` of the copy; "" when done, else why it cannot be.
    std::string bake(const engine::SceneObject& object);

private:
    void pair(const engine::SceneObject& copy, engine::SceneObject& original);
    engine::Object* counterpart(engine::ObjectId copy) const;
    std::string checkComponents(const engine::SceneObject& object,
                                const engine::SceneObject& original) const;
    /// Copy → template for everything paired outside `object`'s subtree.
    engine::ObjectMap pairsOutside(const engine::SceneObject& object) const;
    /// Adds copy → clone to `map`, and template object → clone (the object the clone now
    /// stands for) to `fromOld`.
    void pairClones(const engine::SceneObject& copy, engine::SceneObject& clone,
                    engine::ObjectMap& map, engine::ObjectMap& fromOld) const;
    void copyOwnValues(const engine::SceneObject& object, engine::SceneObject& original,
                       const engine::ObjectMap& map) const;
    void replaceChildren(engine::SceneObject& original,
                         std::vector<std::unique_ptr<engine::SceneObject>> children,
                         const engine::ObjectMap& map);
    void remapTree(engine::SceneObject& root, const engine::ObjectMap& map) const;
    void remapComponent(engine::Component& component, const engine::ObjectMap& map) const;

    const engine::TypeRegistry& types_;
    engine::World& world_;
    /// Copy → original, by id: objects baked away earlier are gone, and read as such.
    std::vector<std::pair<engine::ObjectId, engine::ObjectId>> pairs_;
};

}  // namespace app
