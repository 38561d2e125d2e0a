#pragma once
// Writes a tree in the content format for AssetLibrary::write: fields equal to a
// default-constructed component are left out, nested instances are written as
// {"instance", "set"} with what differs from their template. One writer per call.

#include "engine/assets/TreeCloner.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class AssetLibrary;
class Component;
class LayerTable;
class Object;
class SceneObject;
class TypeInfo;
class TypeRegistry;
struct ValueType;

class ContentWriter {
public:
    explicit ContentWriter(const AssetLibrary& library);

    std::string write(const SceneObject& root);

private:
    using Json = nlohmann::ordered_json;
    using ObjectPairs = std::vector<std::pair<const SceneObject*, const SceneObject*>>;

    Json writeObject(const SceneObject& object);
    std::optional<Json> writeInstance(const SceneObject& object, const SceneObject& original);
    std::optional<Json> writeOverrides(const SceneObject& original, const SceneObject& object,
                                       const SceneObject& instanceRoot, const ObjectMap& map);
    /// Adds the object keys (active, layer, tag, keepAcrossScenes, transform) in which
    /// `object` differs from `like`, or from a new object when `like` is nullptr.
    void writeProperties(Json& out, const SceneObject& object, const SceneObject* like);
    Json writeComponent(const Component& component);
    Json writeValue(const ValueType& type, const void* value, const SceneObject& holder);
    Json writeReference(const ValueType& type, const Object* target, const SceneObject& holder);
    Json writeEvent(const ValueType& type, const void* value, const SceneObject& holder);
    /// "component" for a reference to `component`, unless the field's type picks it anyway.
    void writeComponentName(Json& out, const Component& component, const TypeInfo* fieldType);

    const TypeInfo& typeOf(const Component& component) const;
    Component& defaultOf(const TypeInfo& type);
    Component& scratchOf(const TypeInfo& type);
    bool inTree(const SceneObject& object) const;
    /// The reference path from `from` to `to`; throws when names along it are ambiguous.
    std::string pathBetween(const SceneObject& from, const SceneObject& to) const;

    const AssetLibrary& library_;
    const TypeRegistry& types_;
    const LayerTable& layers_;
    const SceneObject* root_ = nullptr;
    std::map<const TypeInfo*, std::unique_ptr<Component>> defaults_;
    std::map<const TypeInfo*, std::unique_ptr<Component>> scratch_;
};

}  // namespace engine
