/*
 * Turns an object tree into indented JSON text, leaving out values that match a default or a
 * template. write() fixes the root, then writeObject recurses; a nested object that comes from a
 * template is first tried as an instance holding only its differences, and is written in full when
 * that cannot be done. Field values pass through writeValue, which deals with references and
 * events here and hands plain values to writePlainValue. References become paths relative to their
 * holder, checked by looking them up again. The methods share root_ and two per-type component
 * caches, so root_ must be set first. What cannot be expressed throws std::logic_error.
 */
#include "engine/assets/ContentWriter.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/JsonValues.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

/// The path from `from` to `to` ("." for itself, ".." up, names down), or nothing when
/// another object of the same name would be found first.
std::optional<std::string> relativePath(const SceneObject& from, const SceneObject& to) {
    if (&from == &to) {
        return ".";
    }
    std::vector<const SceneObject*> down;  // `to` and its ancestors, nearest first
    for (const SceneObject* object = &to; object; object = object->parent()) {
        down.push_back(object);
    }
    std::string path;
    const SceneObject* common = &from;
    // Climbs from `from` until it meets `to` or one of its ancestors, adding one ".." per step.
    // From root/A/B to root/C/D, `down` is D, C, root and the climb passes B and A, giving
    // "../..".
    while (common && std::find(down.begin(), down.end(), common) == down.end()) {
        path += path.empty() ? ".." : "/..";
        common = common->parent();
    }
    // The climb ran past the top, so the two objects share no ancestor and no path exists.
    if (!common) {
        return std::nullopt;
    }
    // Walks `down` backwards from the common ancestor, which is itself not named: "../.." grows to
    // "../../C" and then "../../C/D". When `to` is the common ancestor the loop adds nothing.
    for (auto it = std::find(down.begin(), down.end(), common); it != down.begin();) {
        --it;
        path += (path.empty() ? "" : "/") + (*it)->name();
    }
    // Names need not be unique among siblings, so the finished path is looked up the way a reader
    // would do it; only a path that leads back to `to` itself is returned.
    Transform* found = from.transform().find(path);
    if (!found || &found->sceneObject() != &to) {
        return std::nullopt;
    }
    return path;
}

// Goes by isInstance, so a component of a derived class counts too. A derived component placed
// earlier therefore hides a later one of exactly `type`.
Component* firstOfType(const SceneObject& object, const TypeInfo& type) {
    for (const auto& candidate : object.components()) {
        if (type.isInstance(*candidate)) {
            return candidate.get();
        }
    }
    return nullptr;
}

/// Pairs the objects and components of `original` and `copy`; false when their shapes differ.
bool pairTrees(const SceneObject& original, const SceneObject& copy, bool isRoot, ObjectMap& map,
               std::vector<std::pair<const SceneObject*, const SceneObject*>>& pairs) {
    const auto& fromComponents = original.components();
    const auto& toComponents = copy.components();
    // The root's name may differ, because an instance can be renamed and writeInstance records
    // that. Below the root a changed name means a changed shape, since overrides are addressed by
    // name.
    if ((!isRoot && original.name() != copy.name()) ||
        fromComponents.size() != toComponents.size() ||
        original.children().size() != copy.children().size()) {
        return false;
    }
    // The map wants a mutable target, hence the cast; nothing here changes the copy. After a false
    // result the map and pairs are only partly filled and must be dropped.
    map.add(original, const_cast<SceneObject&>(copy));
    for (size_t i = 0; i < fromComponents.size(); ++i) {
        // Components are matched by position and must have exactly the same class; writeOverrides
        // relies on this when it reads both lists with one index.
        if (typeid(*fromComponents[i]) != typeid(*toComponents[i])) {
            return false;
        }
        map.add(*fromComponents[i], *toComponents[i]);
    }
    // Added before the children, so overrides are later written parent first.
    pairs.emplace_back(&original, &copy);
    for (size_t i = 0; i < original.children().size(); ++i) {
        if (!pairTrees(*original.children()[i], *copy.children()[i], false, map, pairs)) {
            return false;
        }
    }
    return true;
}

// Limits one-line objects only, counted without their indentation or the key before them.
constexpr size_t kLineWidth = 80;

// Compact dump that keeps non-ASCII characters as they are. Invalid UTF-8 is replaced instead of
// making dump() throw, so one bad name cannot stop a write.
std::string scalarText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// `json` on one line when it holds only plain values (and an object of them is short).
bool writeOnOneLine(const Json& json, std::string& out) {
    // An empty array or object inside counts as structured as well, so its parent is spread over
    // several lines.
    if (std::any_of(json.begin(), json.end(), [](const Json& e) { return e.is_structured(); })) {
        return false;
    }
    bool isObject = json.is_object();
    std::string line = isObject ? "{" : "[";
    for (auto it = json.begin(); it != json.end(); ++it) {
        line += it == json.begin() ? "" : ", ";
        line += isObject ? scalarText(it.key()) + ": " + scalarText(*it) : scalarText(*it);
    }
    line += isObject ? "}" : "]";
    // Arrays skip this test and stay on one line at any length. `out` is still untouched here,
    // which lets format() fall back to the long form.
    if (isObject && line.size() > kLineWidth) {
        return false;
    }
    out += line;
    return true;
}

// Appends `json` to `out`; `indent` is the column of the closing bracket. The caller has already
// written the indentation and key in front of the value. For {"position": [0, 1, 0]} the outer
// object is spread over lines, as it holds an array, while the array itself fits on one.
void format(const Json& json, std::string& out, int indent) {
    // Empty containers go out as {} or [] here, so the code below can count on at least one
    // element.
    if (!json.is_structured() || json.empty()) {
        out += scalarText(json);
        return;
    }
    if (writeOnOneLine(json, out)) {
        return;
    }
    bool isObject = json.is_object();
    std::string inner(indent + 2, ' ');
    out += isObject ? "{\n" : "[\n";
    for (auto it = json.begin(); it != json.end(); ++it) {
        out += it == json.begin() ? "" : ",\n";
        out += inner;
        if (isObject) {
            out += scalarText(it.key()) + ": ";
        }
        format(*it, out, indent + 2);
    }
    out += '\n' + std::string(indent, ' ') + (isObject ? '}' : ']');
}

/// `json` as indented text; plain arrays and short plain objects on one line.
std::string formatContentJson(const Json& json) {
    std::string out;
    format(json, out, 0);
    return out + '\n';
}

}  // namespace

ContentWriter::ContentWriter(const AssetLibrary& library)
    : library_(library), types_(library.types_), layers_(library.world_.layers()) {}

// root_ has to be set before writeObject runs: it decides which references count as inside the
// tree and keeps the root itself from being written as an instance.
std::string ContentWriter::write(const SceneObject& root) {
    root_ = &root;
    return formatContentJson(writeObject(root));
}

// An unregistered class is an error rather than a skipped component, so that no data is lost
// silently.
const TypeInfo& ContentWriter::typeOf(const Component& component) const {
    const TypeInfo* type = types_.typeOf(component);
    if (!type) {
        throw std::logic_error("Cannot write a component of class '" +
                               std::string(component.typeName()) + "' on '" + component.name() +
                               "': the class is not registered");
    }
    return *type;
}

// Builds one component per type on first use and keeps it as the yardstick for omitted fields.
// Callers must not modify it, or later components of that type would be compared with wrong
// defaults.
Component& ContentWriter::defaultOf(const TypeInfo& type) {
    auto& made = defaults_[&type];
    if (!made) {
        made = type.create();
    }
    return *made;
}

// Kept apart from defaultOf because writeOverrides overwrites the fields of this component;
// sharing one object would spoil the defaults.
Component& ContentWriter::scratchOf(const TypeInfo& type) {
    auto& made = scratch_[&type];
    if (!made) {
        made = type.create();
    }
    return *made;
}

// True for the root as well, since the walk starts at the object itself.
bool ContentWriter::inTree(const SceneObject& object) const {
    for (const SceneObject* above = &object; above; above = above->parent()) {
        if (above == root_) {
            return true;
        }
    }
    return false;
}

// Callers check inTree(to) first, so a common ancestor exists and a missing path can only come
// from the names.
std::string ContentWriter::pathBetween(const SceneObject& from, const SceneObject& to) const {
    if (auto path = relativePath(from, to)) {
        return *path;
    }
    throw std::logic_error("Cannot write the reference from '" + from.name() + "' to '" +
                           to.name() + "': another object of that name comes first");
}

// Writes one object with its components and children, or a short instance entry in place of all
// that.
Json ContentWriter::writeObject(const SceneObject& object) {
    // The root is excluded: written as an instance, it would only name its template and not carry
    // its own content.
    if (&object != root_) {
        if (const SceneObject* original = library_.instanceOrigin(object)) {
            if (auto instance = writeInstance(object, *original)) {
                return *instance;
            }
            Log::warning("Instance '" + object.name() + "' of template '" +
                         *library_.templateName(*original) +
                         "' no longer matches its template's shape; written out in full");
        }
    }
    Json out = Json::object();
    out["name"] = object.name();
    writeProperties(out, object, nullptr);
    const auto& components = object.components();
    // The list starts at index 1; the transform's values go out through writeProperties under a
    // key of their own.
    if (components.size() > 1) {
        Json& list = out["components"] = Json::array();
        for (size_t i = 1; i < components.size(); ++i) {
            list.push_back(writeComponent(*components[i]));
        }
    }
    if (!object.children().empty()) {
        Json& list = out["children"] = Json::array();
        for (const auto& child : object.children()) {
            list.push_back(writeObject(*child));
        }
    }
    return out;
}

// Each value is compared with its counterpart in `like` or with the fixed default, and equal ones
// leave no key. An unmoved, untagged new object therefore adds nothing.
void ContentWriter::writeProperties(Json& out, const SceneObject& object, const SceneObject* like) {
    if (object.activeSelf() != (like ? like->activeSelf() : true)) {
        out["active"] = object.activeSelf();
    }
    if (object.layer() != (like ? like->layer() : 0)) {
        const std::string& name = layers_.nameOf(object.layer());
        // A layer without a name is written as its number, so the setting survives.
        out["layer"] = name.empty() ? Json(object.layer()) : Json(name);
    }
    if (object.tag() != (like ? like->tag() : std::string("Untagged"))) {
        out["tag"] = object.tag();
    }
    if (object.keepAcrossScenes() != (like && like->keepAcrossScenes())) {
        out["keepAcrossScenes"] = object.keepAcrossScenes();
    }
    const Transform& transform = object.transform();
    Json values = Json::object();
    Vec3 position = like ? like->transform().localPosition() : Vec3(0);
    Quat rotation = like ? like->transform().localRotation() : math::kIdentity;
    Vec3 scale = like ? like->transform().localScale() : Vec3(1);
    if (transform.localPosition() != position) {
        // Copied into the local because writePlainValue needs an address to read from.
        position = transform.localPosition();
        values["position"] = writePlainValue(valueTypeOf<Vec3>(), &position, types_);
    }
    if (transform.localRotation() != rotation) {
        // The test above compares quaternions exactly, but the file holds rounded Euler angles in
        // degrees.
        values["rotationEuler"] = eulerJson(transform.localRotation());
    }
    if (transform.localScale() != scale) {
        scale = transform.localScale();
        values["scale"] = writePlainValue(valueTypeOf<Vec3>(), &scale, types_);
    }
    if (!values.empty()) {
        out["transform"] = std::move(values);
    }
}

// Fields are compared with a freshly created component of the same type, so changing a class's
// default also changes what omitted fields in existing files mean.
Json ContentWriter::writeComponent(const Component& component) {
    const TypeInfo& type = typeOf(component);
    Json out = Json::object();
    out["type"] = type.name();
    if (!component.enabled()) {
        out["enabled"] = false;
    }
    const Component& defaults = defaultOf(type);
    for (const FieldInfo* field : type.fields()) {
        const void* value = field->address(component);
        if (!field->type().equals(value, field->address(defaults))) {
            out[field->name()] = writeValue(field->type(), value, component.sceneObject());
        }
    }
    return out;
}

// `holder` is the object that owns the field; reference paths start from it. Lists are split into
// elements only when these hold references, and other lists go whole to writePlainValue.
Json ContentWriter::writeValue(const ValueType& type, const void* value,
                               const SceneObject& holder) {
    switch (type.kind) {
        case ValueKind::Ref:
            // The field stores an id, so the object is looked up first; without a result the
            // reference is written as null.
            return writeReference(type, Object::find(type.refId(value)), holder);
        case ValueKind::Event:
            return writeEvent(type, value, holder);
        case ValueKind::List:
            if (type.element->holdsReferences) {
                Json list = Json::array();
                for (size_t i = 0, n = type.size(value); i < n; ++i) {
                    list.push_back(
                        writeValue(*type.element, type.at(const_cast<void*>(value), i), holder));
                }
                return list;
            }
            [[fallthrough]];
        default:
            return writePlainValue(type, value, types_);
    }
}

// Gives null, {"ref": path} for a target inside the tree or {"template": name} for a template's
// root, plus "component" where the field's type alone would not find the right one.
Json ContentWriter::writeReference(const ValueType& type, const Object* target,
                                   const SceneObject& holder) {
    if (!target) {
        return nullptr;
    }
    const auto* component = dynamic_cast<const Component*>(target);
    const SceneObject& object =
        component ? component->sceneObject() : static_cast<const SceneObject&>(*target);
    Json out = Json::object();
    // Tested before the template lookup, so a reference to the root being written stays a path
    // even if that root is a template too.
    if (inTree(object)) {
        out["ref"] = pathBetween(holder, object);
    } else if (const std::string* name = library_.templateName(object)) {
        out["template"] = *name;
    } else {
        throw std::logic_error("Cannot write the reference from '" + holder.name() + "' to '" +
                               object.name() +
                               "': it is outside the tree and not a template's root");
    }
    if (component) {
        writeComponentName(out, *component, types_.find(type.refTarget));
    }
    return out;
}

// A component is named by type only, so it must be the first match on its object. Anything else
// throws, because reading it back would pick a different component.
void ContentWriter::writeComponentName(Json& out, const Component& component,
                                       const TypeInfo* fieldType) {
    const TypeInfo& type = typeOf(component);
    const SceneObject& object = component.sceneObject();
    // The shortcut needs the exact field type. If the field is declared with a base class, the
    // component's own type is still written.
    if (fieldType == &type && firstOfType(object, type) == &component) {
        return;  // the reader picks it from the field's type
    }
    if (firstOfType(object, type) != &component) {
        throw std::logic_error("Cannot write a reference to the second " + type.name() + " on '" +
                               object.name() + "': only the first can be named");
    }
    out["component"] = type.name();
}

// Writes the persistent calls in order. Calls that lost their target or method are skipped with a
// warning, while a live target outside the tree throws: unlike a reference field, a call cannot
// name a template.
Json ContentWriter::writeEvent(const ValueType& type, const void* value,
                               const SceneObject& holder) {
    Json calls = Json::array();
    for (const PersistentCall& call : type.event(const_cast<void*>(value)).persistentCalls()) {
        const Component* target = call.target.get();
        if (!target || !call.method) {
            Log::warning("An event call on '" + holder.name() +
                         "' whose target is gone was left out");
            continue;
        }
        if (!inTree(target->sceneObject())) {
            throw std::logic_error("Cannot write the event call from '" + holder.name() + "' to '" +
                                   target->name() + "': it is outside the tree");
        }
        Json out = Json::object();
        out["target"] = pathBetween(holder, target->sceneObject());
        // There is no field type to pick the component from, so passing nullptr makes the name
        // always appear.
        writeComponentName(out, *target, nullptr);
        out["method"] = call.method->name();
        if (call.argument) {
            const ValueType& parameter = *call.method->parameter();
            // Object arguments need a path from the holder and so take the reference route; the
            // visit below deals with the plain ones.
            if (const auto* ref = std::get_if<Ref<Object>>(&*call.argument)) {
                out["arg"] = writeReference(parameter, ref->get(), holder);
            } else {
                std::visit(
                    [&](const auto& argument) {
                        using Value = std::decay_t<decltype(argument)>;
                        // The visitor is compiled for every alternative of the variant, including
                        // those writePlainValue cannot take; the constexpr test drops them.
                        if constexpr (detail::isEventArgument<Value>) {
                            out["arg"] = writePlainValue(valueTypeOf<Value>(), &argument, types_);
                        }
                    },
                    *call.argument);
            }
        }
        calls.push_back(std::move(out));
    }
    return calls;
}

// Returns nothing when the differences cannot be addressed by path and type name; writeObject then
// writes the object in full. Exceptions from single values still pass through.
std::optional<Json> ContentWriter::writeInstance(const SceneObject& object,
                                                 const SceneObject& original) {
    const std::string* name = library_.templateName(original);
    ObjectMap map;
    ObjectPairs pairs;
    if (!name || !pairTrees(original, object, true, map, pairs)) {
        return std::nullopt;
    }
    // The map is complete here and must be sealed before writeOverrides uses it to re-point
    // references.
    map.seal();
    Json out = Json::object();
    out["instance"] = *name;
    if (object.name() != original.name()) {
        out["name"] = object.name();
    }
    writeProperties(out, object, &original);
    Json set = Json::object();
    for (const auto& [from, to] : pairs) {
        // For the root pair this yields only component changes, stored under the path "."; its
        // name and properties already stand beside "instance".
        auto entry = writeOverrides(*from, *to, object, map);
        if (!entry) {
            return std::nullopt;
        }
        if (!entry->empty()) {
            // Two siblings of the same name share a path, so a change on the second cannot be
            // expressed and the whole instance is given up.
            auto path = relativePath(object, *to);
            if (!path) {
                return std::nullopt;
            }
            set[*path] = std::move(*entry);
        }
    }
    if (!set.empty()) {
        out["set"] = std::move(set);
    }
    return out;
}

// Collects what one object of the instance changes against its partner in the template. An empty
// object means no change, and no value means the change cannot be written as an override. Requires
// the matching component lists that pairTrees has checked.
std::optional<Json> ContentWriter::writeOverrides(const SceneObject& original,
                                                  const SceneObject& object,
                                                  const SceneObject& instanceRoot,
                                                  const ObjectMap& map) {
    Json entry = Json::object();
    if (&object != &instanceRoot) {
        writeProperties(entry, object, &original);
    }
    for (size_t i = 1; i < object.components().size(); ++i) {
        const Component& from = *original.components()[i];
        const Component& to = *object.components()[i];
        const TypeInfo& type = typeOf(to);
        // What a fresh instance holds: the template's value, re-pointed into the instance.
        Component& expected = scratchOf(type);
        Json fields = Json::object();
        if (to.enabled() != from.enabled()) {
            fields["enabled"] = to.enabled();
        }
        for (const FieldInfo* field : type.fields()) {
            void* value = field->address(expected);
            // Every field is overwritten before it is compared, so values left in the scratch
            // component by an earlier object do no harm.
            field->type().copy(field->address(from), value);
            if (field->type().holdsReferences) {
                // If a template's field points to its own child, the instance's field points to
                // the copied child. Re-pointing makes the two equal; without it each such field
                // would look like an override.
                remapReferences(field->type(), value, map);
            }
            if (!field->type().equals(value, field->address(to))) {
                fields[field->name()] = writeValue(field->type(), field->address(to), object);
            }
        }
        if (fields.empty()) {
            continue;
        }
        // Overrides are keyed by type name, so only the first component of a type can be reached.
        // The name must not clash with a key already in the entry either, such as a property
        // written above.
        if (firstOfType(object, type) != &to || entry.contains(type.name())) {
            return std::nullopt;
        }
        entry[type.name()] = std::move(fields);
    }
    return entry;
}

}  // namespace engine
