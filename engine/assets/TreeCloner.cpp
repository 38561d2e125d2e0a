/*
 * Copies scene-object trees in two passes. The first walks a tree depth first, copies field values
 * as they are, so that references still lead to the originals, and records a pair of original id
 * and copy for each object, transform and component. The second sorts those pairs and rewrites the
 * references held by the copies through a binary search. The pairs hold raw pointers to the
 * copies, so the returned trees must stay alive until finish() has run.
 */
#include "engine/assets/TreeCloner.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

// Index decides first, generation only on a tie: {3, 1} < {3, 2} < {4, 0}. Sorting and searching
// must share this order, or the search misses pairs.
bool idLess(ObjectId a, ObjectId b) {
    return a.index != b.index ? a.index < b.index : a.generation < b.generation;
}

}  // namespace

void ObjectMap::add(const Object& original, Object& copy) {
    pairs_.emplace_back(original.id(), &copy);
}

void ObjectMap::seal() {
    std::sort(pairs_.begin(), pairs_.end(),
              [](const auto& a, const auto& b) { return idLess(a.first, b.first); });
}

Object* ObjectMap::find(ObjectId original) const {
    auto found =
        std::lower_bound(pairs_.begin(), pairs_.end(), original,
                         [](const auto& pair, ObjectId id) { return idLess(pair.first, id); });
    // lower_bound stops at the first pair not below the id, which may belong to another object,
    // hence the equality check.
    return found != pairs_.end() && found->first == original ? found->second : nullptr;
}

void remapReferences(const ValueType& type, void* value, const ObjectMap& map) {
    switch (type.kind) {
        case ValueKind::Ref:
            if (Object* copy = map.find(type.refId(value))) {
                type.setRef(value, copy);
            }
            break;
        case ValueKind::List:
            // Spares a walk through a long list of, say, floats; a list of lists recurses down to
            // its references.
            if (type.element->holdsReferences) {
                for (size_t i = 0, n = type.size(value); i < n; ++i) {
                    remapReferences(*type.element, type.at(value, i), map);
                }
            }
            break;
        case ValueKind::Event:
            for (PersistentCall& call : type.event(value).persistentCalls()) {
                if (Object* copy = map.find(call.target.id())) {
                    // The cast holds because cloneObject pairs a component only with another
                    // component.
                    call.target = static_cast<Component*>(copy);
                }
                if (call.argument) {
                    if (auto* ref = std::get_if<Ref<Object>>(&*call.argument)) {
                        if (Object* copy = map.find(ref->id())) {
                            *ref = copy;
                        }
                    }
                }
            }
            break;
        default:
            break;
    }
}

std::unique_ptr<SceneObject> TreeCloner::clone(const SceneObject& original) {
    return cloneObject(original);
}

std::unique_ptr<SceneObject> TreeCloner::cloneObject(const SceneObject& original) {
    auto copy = SceneObject::create(original.name());
    copy->setTag(original.tag());
    copy->setLayer(original.layer());
    copy->setActive(original.activeSelf());
    copy->setKeepAcrossScenes(original.keepAcrossScenes());
    const Transform& from = original.transform();
    Transform& to = copy->transform();
    to.setLocalPosition(from.localPosition());
    to.setLocalRotation(from.localRotation());
    to.setLocalScale(from.localScale());
    map_.add(original, *copy);
    map_.add(from, to);

    const auto& components = original.components();
    // Index 0 is passed over; the transform got its values and its pair above.
    for (size_t i = 1; i < components.size(); ++i) {
        const Component& source = *components[i];
        const TypeInfo* type = types_.typeOf(source);
        if (!type || !type->canCreate()) {
            throw std::logic_error("Cannot copy a component of class '" +
                                   std::string(source.typeName()) + "' on '" + original.name() +
                                   "': the class is not registered");
        }
        std::unique_ptr<Component> made = type->create();
        for (const FieldInfo* field : type->fields()) {
            // A reference copied here may lead to an object that is not cloned yet, so it cannot
            // be re-pointed before finish().
            field->type().copy(field->address(source), field->address(*made));
        }
        made->setEnabled(source.enabled());
        Component& added = copy->addComponent(std::move(made));
        map_.add(source, added);
        if (!type->referenceFields().empty()) {
            withReferences_.push_back(Copied{&added, type});
        }
    }
    for (const auto& child : original.children()) {
        copy->addChild(cloneObject(*child));
    }
    return copy;
}

void TreeCloner::finish() {
    // Must come before the loop, since find() needs sorted pairs. A tree cloned later appends
    // pairs out of order, so finish() has to run again before copyOf is used.
    map_.seal();
    for (const Copied& copied : withReferences_) {
        for (const FieldInfo* field : copied.type->referenceFields()) {
            remapReferences(field->type(), field->address(*copied.copy), map_);
        }
    }
    withReferences_.clear();
}

}  // namespace engine
