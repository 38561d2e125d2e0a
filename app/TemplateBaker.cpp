/*
 * Carries what generators built on a running copy back into the template's own tree. The copy and
 * the template are matched through pairs_, a list of object and component ids. bake() takes one
 * object of the copy, clones its children, gives the template's object its values and swaps the
 * old children for the clones. References need translating on the way: one map leads from the copy
 * to the template, the other from the replaced children to their clones.
 */
#include "app/TemplateBaker.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <typeinfo>

namespace app {

using engine::ObjectId;
using engine::SceneObject;

// Matches by position: components need the same type, children the same name. With children Floor,
// Wall, New in the copy and Floor, Door in the template, only Floor is paired, and nothing below
// an unpaired child is visited.
void TemplateBaker::pair(const SceneObject& copy, SceneObject& original) {
    pairs_.emplace_back(copy.id(), original.id());
    const auto& from = copy.components();
    const auto& to = original.components();
    for (size_t i = 0; i < std::min(from.size(), to.size()); ++i) {
        if (typeid(*from[i]) == typeid(*to[i])) {
            pairs_.emplace_back(from[i]->id(), to[i]->id());
        }
    }
    for (size_t i = 0; i < std::min(copy.children().size(), original.children().size()); ++i) {
        if (copy.children()[i]->name() == original.children()[i]->name()) {
            pair(*copy.children()[i], *original.children()[i]);
        }
    }
}

// Null means that the copy's object or component has no match in the template, as with anything
// newly generated.
engine::Object* TemplateBaker::counterpart(ObjectId copy) const {
    for (const auto& [copyId, originalId] : pairs_) {
        if (copyId == copy) {
            return engine::Object::find(originalId);
        }
    }
    return nullptr;
}

std::string TemplateBaker::checkComponents(const SceneObject& object,
                                           const SceneObject& original) const {
    const auto& components = object.components();
    if (components.size() != original.components().size()) {
        return "its components changed while it ran";
    }
    // Starts at 1 because [0] is the Transform.
    for (size_t i = 1; i < components.size(); ++i) {
        // A type the registry does not know is refused too, since copyOwnValues uses the result of
        // typeOf without a null check.
        if (typeid(*components[i]) != typeid(*original.components()[i]) ||
            !types_.typeOf(*components[i])) {
            return "its components changed while it ran";
        }
    }
    return "";
}

// Gives the pairs that survive the bake. Those below `object` are left out because their template
// side is about to be destroyed and the clones take their place.
engine::ObjectMap TemplateBaker::pairsOutside(const SceneObject& object) const {
    engine::ObjectMap map;
    for (const auto& [copyId, originalId] : pairs_) {
        engine::Object* from = engine::Object::find(copyId);
        engine::Object* to = engine::Object::find(originalId);
        auto* component = dynamic_cast<engine::Component*>(from);
        const SceneObject* holder =
            component ? &component->sceneObject() : dynamic_cast<const SceneObject*>(from);
        bool inside = false;
        // The walk begins at the parent, so `object` itself and its components count as outside.
        // When baking Room, the pair for Room stays and the one for Room/Wall is dropped.
        for (const SceneObject* above = holder ? holder->parent() : nullptr; above;
             above = above->parent()) {
            inside = inside || above == &object;
        }
        if (from && to && !inside) {
            map.add(*from, *to);
        }
    }
    return map;
}

// Walks the copy and its clone in step and relies on both having the same components and children
// in the same order. It must run before replaceChildren, while the old template objects can still
// be found.
void TemplateBaker::pairClones(const SceneObject& copy, SceneObject& clone, engine::ObjectMap& map,
                               engine::ObjectMap& fromOld) const {
    auto pairOne = [&](const engine::Object& from, engine::Object& to) {
        map.add(from, to);
        // A newly generated object has no old counterpart and so enters `map` only.
        if (engine::Object* old = counterpart(from.id())) {
            fromOld.add(*old, to);
        }
    };
    pairOne(copy, clone);
    for (size_t i = 0; i < copy.components().size(); ++i) {
        pairOne(*copy.components()[i], *clone.components()[i]);
    }
    for (size_t i = 0; i < copy.children().size(); ++i) {
        pairClones(*copy.children()[i], *clone.children()[i], map, fromOld);
    }
}

void TemplateBaker::copyOwnValues(const SceneObject& object, SceneObject& original,
                                  const engine::ObjectMap& map) const {
    const auto& components = object.components();
    for (size_t i = 1; i < components.size(); ++i) {  // [0], the Transform, comes below
        engine::Component& target = *original.components()[i];
        for (const engine::FieldInfo* field : types_.typeOf(*components[i])->fields()) {
            // A copied reference still points into the running copy; remapComponent below turns it
            // towards the template, so it has to follow the copying.
            field->type().copy(field->address(*components[i]), field->address(target));
        }
        target.setEnabled(components[i]->enabled());
        remapComponent(target, map);
    }
    // The Transform goes through its setters and not through the field copy used for the other
    // components.
    const engine::Transform& from = object.transform();
    original.transform().setLocalPositionAndRotation(from.localPosition(), from.localRotation());
    original.transform().setLocalScale(from.localScale());
    original.setTag(object.tag());
    original.setLayer(object.layer());
}

void TemplateBaker::replaceChildren(SceneObject& original,
                                    std::vector<std::unique_ptr<SceneObject>> children,
                                    const engine::ObjectMap& map) {
    // Gathered first because destroying a child changes the list being walked.
    std::vector<engine::Ref<SceneObject>> oldChildren;
    for (const auto& child : original.children()) {
        oldChildren.emplace_back(child.get());
    }
    for (const auto& child : oldChildren) {
        world_.destroyImmediate(child.require());  // detached: no hook runs
    }
    // Added after the old ones are gone, so the template ends up with just the clones, in the
    // copy's order.
    for (auto& child : children) {
        remapTree(original.addChild(std::move(child)), map);
    }
}

void TemplateBaker::remapComponent(engine::Component& component,
                                   const engine::ObjectMap& map) const {
    // A component of an unregistered type is passed over, as its reference fields are not known.
    if (const engine::TypeInfo* type = types_.typeOf(component)) {
        for (const engine::FieldInfo* field : type->referenceFields()) {
            engine::remapReferences(field->type(), field->address(component), map);
        }
    }
}

void TemplateBaker::remapTree(SceneObject& root, const engine::ObjectMap& map) const {
    for (const auto& component : root.components()) {
        remapComponent(*component, map);
    }
    for (const auto& child : root.children()) {
        remapTree(*child, map);
    }
}

std::string TemplateBaker::bake(const SceneObject& object) {
    auto* original = dynamic_cast<SceneObject*>(counterpart(object.id()));
    if (!original) {
        return "its object no longer stands where the template has it";
    }
    // Both checks come before the first change, so a returned problem means this call left the
    // template as it was.
    if (std::string problem = checkComponents(object, *original); !problem.empty()) {
        return problem;
    }
    // One cloner handles all the children, and finish() is called once after the last of them.
    engine::TreeCloner cloner(types_);
    // Owns the clones until replaceChildren moves them into the template.
    std::vector<std::unique_ptr<SceneObject>> children;
    for (const auto& child : object.children()) {
        children.push_back(cloner.clone(*child));
    }
    cloner.finish();
    engine::ObjectMap map = pairsOutside(object);
    engine::ObjectMap fromOld;
    for (size_t i = 0; i < children.size(); ++i) {
        pairClones(*object.children()[i], *children[i], map, fromOld);
    }
    // Both maps are sealed after the last pair is added and before the first lookup.
    map.seal();
    fromOld.seal();

    copyOwnValues(object, *original, map);
    replaceChildren(*original, std::move(children), map);
    // Climbs to the top because any part of the template may refer to a replaced child. If a Door
    // elsewhere pointed at the old Wall, it now points at the Wall's clone.
    SceneObject* root = original;
    while (root->parent()) {
        root = root->parent();
    }
    remapTree(*root, fromOld);
    return "";
}
}  // namespace app
