#pragma once
// Reads the JSON text of one content file into a detached tree for the AssetLibrary: objects,
// components and their fields, nested instances with their overrides, then the references
// (which may point anywhere in the finished tree). Throws ContentError; used once per file.

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Event.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class AssetLibrary;
class Component;
class FieldInfo;
class LayerTable;
class Transform;
class TypeInfo;
class TypeRegistry;
struct ValueType;

class ContentReader {
public:
    /// `file` names the file in messages.
    ContentReader(AssetLibrary& library, std::string file);

    /// A template: one object tree.
    std::unique_ptr<SceneObject> readTemplate(std::string_view text);
    /// A scene ({"roots": [...]}): a detached object named `name` whose children are the roots.
    std::unique_ptr<SceneObject> readScene(std::string_view text, const std::string& name);
    /// The roots of nested instances in the tree read, each with the template it copies.
    const std::vector<std::pair<ObjectId, const SceneObject*>>& instanceOrigins() const {
        return origins_;
    }

private:
    using Json = nlohmann::json;

    /// A reference-holding field, read once the whole tree exists.
    struct Pending {
        Component* component;
        const FieldInfo* field;
        const Json* value;
        SceneObject* holder;
        std::string path;
    };

    /// Appends a JSON path segment for the life of a scope.
    class Segment {
    public:
        Segment(std::string& path, std::string_view key);
        Segment(std::string& path, size_t index);
        ~Segment() { path_.resize(size_); }

    private:
        std::string& path_;
        size_t size_;
    };

    std::unique_ptr<SceneObject> readObject(const Json& node, int depth);
    std::unique_ptr<SceneObject> readInstance(const Json& node);
    void readObjectKey(const std::string& key, const Json& value, SceneObject& object);
    int readLayer(const Json& value);
    void readTransform(const Json& node, Transform& transform);
    void readComponent(const Json& node, SceneObject& object);
    void readFields(const Json& node, Component& component, const TypeInfo& type,
                    SceneObject& holder, bool isComponentEntry);
    void readOverrides(const Json& node, SceneObject& instance, const std::string& templateName);
    const SceneObject& requireTemplate(const Json& nameNode);

    void readPlain(const Json& json, const ValueType& type, void* value);
    void resolvePending();
    void resolveValue(const Json& json, const ValueType& type, void* value, SceneObject& holder);
    Object* resolveReference(const Json& json, const ValueType& type, SceneObject& holder);
    Object* pickComponent(SceneObject& target, const ValueType& type, const Json* componentName);
    void resolveEvent(const Json& json, const ValueType& type, void* value, SceneObject& holder);
    void readCall(const Json& node, const ValueType& eventType, EventBase& event,
                  SceneObject& holder);
    MethodArg readArgument(const Json& json, const ValueType& parameter, SceneObject& holder);
    Component* firstComponent(SceneObject& object, const Json& typeName);

    const std::string& requireString(const Json& node, std::string_view key);
    void checkKeys(const Json& node, std::initializer_list<std::string_view> allowed);
    [[noreturn]] void fail(const std::string& reason) const;

    AssetLibrary& library_;
    const TypeRegistry& types_;
    const LayerTable& layers_;
    std::string file_;
    std::string path_;
    std::vector<Pending> pending_;
    std::vector<std::pair<ObjectId, const SceneObject*>> origins_;
};

}  // namespace engine
