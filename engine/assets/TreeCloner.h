#pragma once
// Deep copies of scene-object trees through the type registry: objects, transforms and every
// registered field of every component, with references into the copied trees re-pointed at the
// copies and references outside them left alone. No lifecycle runs; the copies are detached.

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/ValueType.h"

#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Component;
class TypeInfo;
class TypeRegistry;

/// Pairs of original and copy, looked up by the original's id.
class ObjectMap {
public:
    void add(const Object& original, Object& copy);
    /// Call once every pair is added, before find.
    void seal();
    /// The copy of the object with id `original`, or nullptr when it was not copied.
    Object* find(ObjectId original) const;
    bool empty() const { return pairs_.empty(); }

private:
    std::vector<std::pair<ObjectId, Object*>> pairs_;
};

/// Points the references inside `value` (of `type`) that `map` knows at their copies.
void remapReferences(const ValueType& type, void* value, const ObjectMap& map);

class TreeCloner {
public:
    explicit TreeCloner(const TypeRegistry& types) : types_(types) {}

    /// A detached copy of `original` and its subtree. Several trees cloned by one cloner may
    /// refer to each other; call finish() once all are cloned. Throws std::logic_error for a
    /// component whose type is not registered.
    std::unique_ptr<SceneObject> clone(const SceneObject& original);
    /// Re-points the references of every copy; afterwards copyOf answers.
    void finish();
    /// The copy of `original` (an object or component of a cloned tree), or nullptr.
    Object* copyOf(const Object& original) const { return map_.find(original.id()); }

private:
    struct Copied {
        Component* copy;
        const TypeInfo* type;
    };

    std::unique_ptr<SceneObject> cloneObject(const SceneObject& original);

    const TypeRegistry& types_;
    ObjectMap map_;
    std::vector<Copied> withReferences_;
};

}  // namespace engine
