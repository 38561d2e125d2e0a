/*
 * Builds a detached tree of SceneObjects from JSON text in two passes. The first creates objects,
 * components and plain fields, and queues each field that holds references in pending_. The
 * second, resolvePending, fills those fields once the whole tree exists, so a reference may point
 * at an object further down the file. An "instance" node fetches its template through the library,
 * which may start another reader for another file, and changes a clone of it. Throughout, path_
 * follows the position in the document, and fail reports it.
 */
#include "engine/assets/ContentReader.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/ContentFiles.h"
#include "engine/assets/JsonValues.h"
#include "engine/assets/TreeCloner.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"

#include <algorithm>
#include <filesystem>

namespace engine {

namespace {

// Bounds the recursion of readObject. A template's root counts as depth 0 and a scene's roots as
// depth 1; depth 128 is still accepted and 129 fails.
constexpr int kMaxDepth = 128;

const std::initializer_list<std::string_view> kObjectKeys = {
    "name", "active", "layer", "tag", "keepAcrossScenes", "transform", "components", "children"};
// "components" and "children" are absent because an instance takes its structure from the
// template; "set" is the way to change what lies inside it.
const std::initializer_list<std::string_view> kInstanceKeys = {
    "instance", "name", "active", "layer", "tag", "keepAcrossScenes", "transform", "set"};

// Tells object properties from component type names among the keys of a "set" entry. "name" is not
// one of them, so there it is looked up as a component type.
bool isObjectProperty(std::string_view key) {
    return key == "active" || key == "layer" || key == "tag" || key == "keepAcrossScenes" ||
           key == "transform";
}

// Looks at whole segments: "Arm/../Leg" is refused although it would end inside the subtree, while
// "Arm..old" passes.
bool leavesSubtree(std::string_view path) {
    while (!path.empty()) {
        size_t slash = path.find('/');
        if (path.substr(0, slash) == "..") {
            return true;
        }
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return false;
}

// The first match in component order wins, so a second component of the same type on one object
// cannot be reached this way.
Component* findComponent(const SceneObject& object, const TypeInfo& type) {
    for (const auto& candidate : object.components()) {
        if (type.isInstance(*candidate)) {
            return candidate.get();
        }
    }
    return nullptr;
}

// Escapes as JSON Pointer does, so a key stays one segment: the "set" key "Body/Arm" shows up as
// "Body~1Arm". '~' needs its own escape, or a key "a~1b" would read the same as "a/b".
std::string escapeSegment(std::string_view key) {
    std::string result;
    for (char c : key) {
        if (c == '~') {
            result += "~0";
        } else if (c == '/') {
            result += "~1";
        } else {
            result += c;
        }
    }
    return result;
}

}  // namespace

// size_ takes the length before anything is appended, which marks where the path has to be cut
// again when the segment ends. Segments must therefore nest like scopes.
ContentReader::Segment::Segment(std::string& path, std::string_view key)
    : path_(path), size_(path.size()) {
    path_ += '/';
    path_ += escapeSegment(key);
}

ContentReader::Segment::Segment(std::string& path, size_t index) : path_(path), size_(path.size()) {
    path_ += '/';
    path_ += std::to_string(index);
}

ContentReader::ContentReader(AssetLibrary& library, std::string file)
    : library_(library),
      types_(library.types_),
      layers_(library.world_.layers()),
      file_(std::move(file)) {}

// Callers rely on this throwing: they go on to use pointers and JSON values that the check before
// it has just found to be good. The position comes from path_, so the Segment for the faulty key
// has to be open at the time of the call.
void ContentReader::fail(const std::string& reason) const {
    throw ContentError(file_, path_, reason);
}

std::unique_ptr<SceneObject> ContentReader::readTemplate(std::string_view text) {
    Json document = parseContentJson(text, file_);
    auto root = readObject(document, 0);
    // Must run while document is alive, since the pending entries point at nodes inside it.
    resolvePending();
    return root;
}

std::unique_ptr<SceneObject> ContentReader::readScene(std::string_view text,
                                                      const std::string& name) {
    Json document = parseContentJson(text, file_);
    if (!document.is_object()) {
        fail("expected a scene {\"roots\": [...]}, got " + describeJson(document));
    }
    checkKeys(document, {"roots"});
    auto roots = document.find("roots");
    if (roots == document.end()) {
        fail("missing 'roots'");
    }
    Segment segment(path_, "roots");
    if (!roots->is_array()) {
        fail("expected an array of objects, got " + describeJson(*roots));
    }
    // The scene object is only a holder for the roots, which gives them a common ancestor while
    // references are resolved. AssetLibrary::loadScene clones its children, not the holder.
    auto scene = SceneObject::create(name);
    for (size_t i = 0; i < roots->size(); ++i) {
        Segment element(path_, i);
        scene->addChild(readObject((*roots)[i], 1));
    }
    resolvePending();
    return scene;
}

std::unique_ptr<SceneObject> ContentReader::readObject(const Json& node, int depth) {
    if (depth > kMaxDepth) {
        fail("objects are nested deeper than " + std::to_string(kMaxDepth) + " levels");
    }
    if (!node.is_object()) {
        fail("expected an object, got " + describeJson(node));
    }
    // Tested before checkKeys because the two kinds of node allow different keys. The depth count
    // does not carry over into the template, whose own file starts again at 0.
    if (node.contains("instance")) {
        return readInstance(node);
    }
    checkKeys(node, kObjectKeys);
    // Only presence and type are checked here; the loop below sets the name through readObjectKey,
    // which also checks its characters. Until then the object has an empty name.
    requireString(node, "name");
    auto object = SceneObject::create("");
    for (const auto& [key, value] : node.items()) {
        if (key != "components" && key != "children") {
            readObjectKey(key, value, *object);
        }
    }
    if (auto components = node.find("components"); components != node.end()) {
        Segment segment(path_, "components");
        if (!components->is_array()) {
            fail("expected an array of components, got " + describeJson(*components));
        }
        for (size_t i = 0; i < components->size(); ++i) {
            Segment element(path_, i);
            readComponent((*components)[i], *object);
        }
    }
    if (auto children = node.find("children"); children != node.end()) {
        Segment segment(path_, "children");
        if (!children->is_array()) {
            fail("expected an array of objects, got " + describeJson(*children));
        }
        for (size_t i = 0; i < children->size(); ++i) {
            Segment element(path_, i);
            object->addChild(readObject((*children)[i], depth + 1));
        }
    }
    return object;
}

// Applies the changes in layers: the clone brings the template's values, keys on the node then
// change its root, and "set" changes objects inside it. The work is done on the clone, so the
// template keeps its own values.
std::unique_ptr<SceneObject> ContentReader::readInstance(const Json& node) {
    checkKeys(node, kInstanceKeys);
    const SceneObject* original = nullptr;
    {
        Segment segment(path_, "instance");
        original = &requireTemplate(node["instance"]);
    }
    TreeCloner cloner(types_);
    auto instance = cloner.clone(*original);
    cloner.finish();
    for (const auto& [key, value] : node.items()) {
        if (key != "instance" && key != "set") {
            readObjectKey(key, value, *instance);
        }
    }
    // Ties the new root to its template. AssetLibrary::read copies these pairs into its own map
    // once the file has been read.
    origins_.emplace_back(instance->id(), original);
    if (auto overrides = node.find("set"); overrides != node.end()) {
        Segment segment(path_, "set");
        readOverrides(*overrides, *instance, node["instance"].get<std::string>());
    }
    return instance;
}

// Serves plain objects, instance roots and "set" targets. The callers have already limited the key
// to the known ones, so the last branch below can only be "tag".
void ContentReader::readObjectKey(const std::string& key, const Json& value, SceneObject& object) {
    Segment segment(path_, key);
    if (key == "transform") {
        readTransform(value, object.transform());
        return;
    }
    if (key == "layer") {
        object.setLayer(readLayer(value));
        return;
    }
    bool isFlag = key == "active" || key == "keepAcrossScenes";
    if (isFlag ? !value.is_boolean() : !value.is_string()) {
        fail(std::string("expected ") + (isFlag ? "true or false" : "a string") + ", got " +
             describeJson(value));
    }
    if (key == "name") {
        const std::string& name = value.get_ref<const std::string&>();
        // Object paths are split at '/' and give ".." a meaning of its own, so an object with such
        // a name could not be addressed by a reference or a "set" key.
        if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) {
            fail("an object name must not be empty, \".\" or \"..\" nor hold '/' (paths use them)");
        }
        object.setName(name);
    } else if (key == "active") {
        object.setActive(value.get<bool>());
    } else if (key == "keepAcrossScenes") {
        object.setKeepAcrossScenes(value.get<bool>());
    } else {
        object.setTag(value.get<std::string>());
    }
}

int ContentReader::readLayer(const Json& value) {
    if (value.is_number_integer()) {
        // Compared as 64-bit before narrowing to int: 4294967296 is refused here, whereas
        // converted to a 32-bit int first it would typically become 0 and pass as a layer. An
        // unsigned value too large for int64_t turns negative and fails the first test.
        if (value.get<int64_t>() < 0 || value.get<int64_t>() >= LayerTable::kCount) {
            fail("layer " + value.dump() + " is outside 0 to " +
                 std::to_string(LayerTable::kCount - 1));
        }
        return value.get<int>();
    }
    if (!value.is_string()) {
        fail("expected a layer name, got " + describeJson(value));
    }
    int layer = layers_.indexOf(value.get_ref<const std::string&>());
    if (layer < 0) {
        fail("unknown layer '" + value.get<std::string>() + "'");
    }
    return layer;
}

// Keys that are left out keep their current value, so an instance that gives only "position"
// retains the template's rotation and scale.
void ContentReader::readTransform(const Json& node, Transform& transform) {
    if (!node.is_object()) {
        fail("expected an object with position, rotationEuler and scale, got " +
             describeJson(node));
    }
    checkKeys(node, {"position", "rotationEuler", "scale"});
    for (const auto& [key, value] : node.items()) {
        Segment segment(path_, key);
        Vec3 vector(0);
        readPlain(value, valueTypeOf<Vec3>(), &vector);
        if (key == "position") {
            transform.setLocalPosition(vector);
        } else if (key == "rotationEuler") {
            transform.setLocalEulerAngles(vector);
        } else {
            transform.setLocalScale(vector);
        }
    }
}

void ContentReader::readComponent(const Json& node, SceneObject& object) {
    if (!node.is_object()) {
        fail("expected a component {\"type\": ...}, got " + describeJson(node));
    }
    const std::string& typeName = requireString(node, "type");
    const TypeInfo* type = types_.find(typeName);
    // A type that cannot be created is refused as well as an unknown one. Transform gets its own
    // message because it is written under a different key.
    if (!type || !type->canCreate()) {
        Segment segment(path_, "type");
        fail(!type ? "unknown component type '" + typeName + "'"
             : typeName == "Transform"
                 ? std::string("every object has a Transform; write it under \"transform\"")
                 : "component type '" + typeName + "' is abstract");
    }
    // The component joins the object before its fields are read, so the object owns it by the time
    // pending entries store its address.
    Component& component = object.addComponent(type->create());
    readFields(node, component, *type, object, true);
}

// Used for new components and for overrides. Fields not mentioned keep what they had: the created
// component's defaults, or the template's values in an override.
void ContentReader::readFields(const Json& node, Component& component, const TypeInfo& type,
                               SceneObject& holder, bool isComponentEntry) {
    for (const auto& [key, value] : node.items()) {
        // In a "set" entry the type is the enclosing key, so "type" is skipped only for component
        // entries and is otherwise looked up as a field.
        if (isComponentEntry && key == "type") {
            continue;
        }
        Segment segment(path_, key);
        // Handled before the field lookup, so this key always means the component's own switch,
        // even if the type registers a field called "enabled".
        if (key == "enabled") {
            if (!value.is_boolean()) {
                fail("expected true or false, got " + describeJson(value));
            }
            component.setEnabled(value.get<bool>());
            continue;
        }
        const FieldInfo* field = type.findField(key);
        if (!field) {
            fail("unknown field '" + key + "' of " + type.name());
        }
        if (field->type().holdsReferences) {
            // Stores a copy of path_, which will have moved on by the time the reference is
            // resolved, and a pointer to the JSON value, which stays in the document. holder is
            // the object that reference paths start from.
            pending_.push_back(Pending{&component, field, &value, &holder, path_});
        } else {
            readPlain(value, field->type(), field->address(component));
        }
    }
}

// Changes existing objects and components only; a path or component type the instance does not
// have is an error. Keys are paths from the instance's root, and each entry mixes object
// properties with component types.
void ContentReader::readOverrides(const Json& node, SceneObject& instance,
                                  const std::string& templateName) {
    if (!node.is_object()) {
        fail("expected an object of paths inside the instance, got " + describeJson(node));
    }
    for (const auto& [path, entry] : node.items()) {
        Segment segment(path_, path);
        // ".." is refused before the search, so an override cannot reach the instance's parents or
        // siblings.
        Transform* found = leavesSubtree(path) ? nullptr : instance.transform().find(path);
        if (!found) {
            fail("no object '" + path + "' in template '" + templateName + "'");
        }
        SceneObject& target = found->sceneObject();
        if (!entry.is_object()) {
            fail("expected an object of component types, got " + describeJson(entry));
        }
        for (const auto& [key, value] : entry.items()) {
            if (isObjectProperty(key)) {
                readObjectKey(key, value, target);
                continue;
            }
            Segment typeSegment(path_, key);
            const TypeInfo* type = types_.find(key);
            if (!type) {
                fail("unknown component type '" + key + "'");
            }
            Component* component = findComponent(target, *type);
            if (!component) {
                fail("no " + key + " on '" + path + "' in template '" + templateName + "'");
            }
            if (!value.is_object()) {
                fail("expected an object of fields, got " + describeJson(value));
            }
            // target is passed as the holder, so reference paths in an override start at the
            // object carrying the component, not at the instance's root.
            readFields(value, *component, *type, target, false);
        }
    }
}

// Repeats checks that AssetLibrary::read makes itself, so that the error names the place using the
// template instead of the template's own file.
const SceneObject& ContentReader::requireTemplate(const Json& nameNode) {
    if (!nameNode.is_string()) {
        fail("expected a template name, got " + describeJson(nameNode));
    }
    const std::string& name = nameNode.get_ref<const std::string&>();
    if (const char* problem = AssetLibrary::nameProblem(name)) {
        fail(problem);
    }
    std::string file = library_.fileOf(name).string();
    // Catches longer cycles too. If a.json instances b and b.json instances a, both files are
    // marked while b is being read; the request for a fails there, and the error names b.json.
    if (library_.isLoading(file)) {
        fail("template '" + name + "' includes itself");
    }
    // The error_code overload reports a file system failure as "not found" instead of throwing a
    // different exception type.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        fail("template '" + name + "' not found (" + file + ")");
    }
    try {
        return library_.loadTemplate(name);
    } catch (const ContentError& inner) {
        // File and path stay those of the innermost error, and each level of nesting appends who
        // used the template. The reason then reads as a chain from the fault outwards.
        throw ContentError(inner.file(), inner.path(),
                           inner.reason() + " (in template '" + name + "' used by " + file_ +
                               " at " + path_ + ")");
    }
}

void ContentReader::readPlain(const Json& json, const ValueType& type, void* value) {
    try {
        readPlainValue(json, type, value, types_);
    } catch (const ValueError& error) {
        // subPath extends the path to the element inside the value that failed. Nothing has to
        // undo this, because fail throws.
        path_ += error.subPath;
        fail(error.reason);
    }
}

// The returned reference points into node and lives as long as the document. A missing key is
// reported at the object itself, a wrong type at the key.
const std::string& ContentReader::requireString(const Json& node, std::string_view key) {
    auto found = node.find(key);
    if (found == node.end()) {
        fail("missing '" + std::string(key) + "'");
    }
    if (!found->is_string()) {
        Segment segment(path_, key);
        fail("expected a string, got " + describeJson(*found));
    }
    return found->get_ref<const std::string&>();
}

// Makes a misspelt key an error instead of silently ignoring it. node must be an object, since
// iterating an array would yield its indices as keys.
void ContentReader::checkKeys(const Json& node, std::initializer_list<std::string_view> allowed) {
    for (const auto& [key, value] : node.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            std::string expected;
            for (std::string_view name : allowed) {
                expected += (expected.empty() ? "" : ", ") + std::string(name);
            }
            Segment segment(path_, key);
            fail("unknown key '" + key + "' (expected " + expected + ")");
        }
    }
}

// Resolving can load further templates, but each of those files gets its own reader, so pending_
// does not change during the loop. Every entry starts from its saved path, and the path is cleared
// at the end because no Segment restores it here.
void ContentReader::resolvePending() {
    for (const Pending& pending : pending_) {
        path_ = pending.path;
        resolveValue(*pending.value, pending.field->type(),
                     pending.field->address(*pending.component), *pending.holder);
    }
    pending_.clear();
    path_.clear();
}

void ContentReader::resolveValue(const Json& json, const ValueType& type, void* value,
                                 SceneObject& holder) {
    if (type.kind == ValueKind::Ref) {
        type.setRef(value, resolveReference(json, type, holder));
    } else if (type.kind == ValueKind::Event) {
        resolveEvent(json, type, value, holder);
    } else if (type.kind == ValueKind::List && type.element->holdsReferences) {
        if (!json.is_array()) {
            fail("expected an array, got " + describeJson(json));
        }
        // Sized before any element address is taken, since resizing can move the elements. The
        // array sets the whole length: two entries over a template's list of five leave two.
        type.resize(value, json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            Segment element(path_, i);
            resolveValue(json[i], *type.element, type.at(value, i), holder);
        }
    } else {
        readPlain(json, type, value);
    }
}

Object* ContentReader::resolveReference(const Json& json, const ValueType& type,
                                        SceneObject& holder) {
    // null is a valid reference, which lets an override clear one the template has set.
    if (json.is_null()) {
        return nullptr;
    }
    if (!json.is_object()) {
        fail("expected a reference {\"ref\": \"Path\"} or {\"template\": \"name\"}, got " +
             describeJson(json));
    }
    checkKeys(json, {"ref", "template", "component"});
    SceneObject* target = nullptr;
    // Equal means both keys are present or both are missing, and either case is an error.
    if (json.contains("ref") == json.contains("template")) {
        fail("a reference has either 'ref' or 'template'");
    } else if (json.contains("ref")) {
        const std::string& path = requireString(json, "ref");
        Transform* found = holder.transform().find(path);
        if (!found) {
            Segment segment(path_, "ref");
            fail("reference '" + path + "' points nowhere (from '" + holder.name() + "')");
        }
        target = &found->sceneObject();
    } else {
        Segment segment(path_, "template");
        // Yields the template's root itself, not a copy, so the cast restores the mutable access
        // that loadTemplate gives. A template cannot refer to itself this way: its file is still
        // marked as loading while its references are resolved.
        target = const_cast<SceneObject*>(&requireTemplate(json["template"]));
    }
    auto componentName = json.find("component");
    return pickComponent(*target, type, componentName == json.end() ? nullptr : &*componentName);
}

// With a component name, the first component of that type is taken and then tested against the
// field. Without one, the field's own class decides which component to look for.
Object* ContentReader::pickComponent(SceneObject& target, const ValueType& type,
                                     const Json* componentName) {
    if (type.refTarget == typeid(SceneObject)) {
        if (componentName) {
            Segment segment(path_, "component");
            fail("this field holds an object; a reference to it takes no 'component'");
        }
        return &target;
    }
    Component* component = nullptr;
    if (componentName) {
        Segment segment(path_, "component");
        component = firstComponent(target, *componentName);
        if (!type.accepts(*component)) {
            fail(std::string(component->typeName()) + " on '" + target.name() +
                 "' is not the kind of component this field holds");
        }
    } else {
        // A field may be declared with a class the registry does not know, in which case there is
        // nothing to search by and the content has to name the component.
        const TypeInfo* wanted = types_.find(type.refTarget);
        if (!wanted) {
            fail(
                "the class this field holds is no registered type: name the component with "
                "\"component\": \"Type\"");
        }
        component = findComponent(target, *wanted);
        if (!component) {
            fail("no " + wanted->name() + " on '" + target.name() + "'");
        }
    }
    return component;
}

// Does not return nullptr, so callers use the result without a check.
Component* ContentReader::firstComponent(SceneObject& object, const Json& typeName) {
    if (!typeName.is_string()) {
        fail("expected a component type name, got " + describeJson(typeName));
    }
    const std::string& name = typeName.get_ref<const std::string&>();
    const TypeInfo* type = types_.find(name);
    if (!type) {
        fail("unknown component type '" + name + "'");
    }
    Component* component = findComponent(object, *type);
    if (!component) {
        fail("no " + name + " on '" + object.name() + "'");
    }
    return component;
}

void ContentReader::resolveEvent(const Json& json, const ValueType& type, void* value,
                                 SceneObject& holder) {
    if (!json.is_array()) {
        fail("expected an array of calls, got " + describeJson(json));
    }
    EventBase& event = type.event(value);
    // The array replaces the calls rather than adding to them: an override with [] removes those
    // that came from the template.
    event.persistentCalls().clear();
    for (size_t i = 0; i < json.size(); ++i) {
        Segment element(path_, i);
        readCall(json[i], type, event, holder);
    }
}

void ContentReader::readCall(const Json& node, const ValueType& eventType, EventBase& event,
                             SceneObject& holder) {
    if (!node.is_object()) {
        fail("expected a call {\"target\", \"component\", \"method\", \"arg\"}, got " +
             describeJson(node));
    }
    checkKeys(node, {"target", "component", "method", "arg"});
    const std::string& targetPath = requireString(node, "target");
    // Checked here so that a missing key gets the usual message before node["component"] is read
    // below.
    requireString(node, "component");
    const std::string& methodName = requireString(node, "method");
    Transform* found = holder.transform().find(targetPath);
    if (!found) {
        Segment segment(path_, "target");
        fail("target '" + targetPath + "' points nowhere (from '" + holder.name() + "')");
    }
    PersistentCall call;
    {
        Segment segment(path_, "component");
        call.target = firstComponent(found->sceneObject(), node["component"]);
    }
    // The lookup cannot fail, because firstComponent has just found the same name. Methods are
    // searched on the type named in the content, which need not be the component's most derived
    // type.
    const TypeInfo& type = *types_.find(node["component"].get_ref<const std::string&>());
    call.method = type.findMethod(methodName);
    if (!call.method) {
        Segment segment(path_, "method");
        fail(type.name() + " has no callable method '" + methodName + "'");
    }
    const ValueType* parameter = call.method->parameter();
    // Three cases pass: "arg" is given for a method with a parameter, the method has no parameter
    // and no "arg" is given, or the event passes exactly the parameter's C++ type. The types are
    // not converted, so an event passing an int cannot feed a float parameter without an "arg".
    if (auto argument = node.find("arg"); argument != node.end()) {
        Segment segment(path_, "arg");
        if (!parameter) {
            fail("method '" + methodName + "' takes no argument");
        }
        call.argument = readArgument(*argument, *parameter, holder);
    } else if (parameter && (!eventType.eventArgument ||
                             eventType.eventArgument->cppType != parameter->cppType)) {
        fail("method '" + methodName + "' takes a " + kindName(parameter->kind) +
             (eventType.eventArgument ? std::string(" and the event passes a ") +
                                            kindName(eventType.eventArgument->kind)
                                      : std::string(" and the event passes nothing")) +
             ": give it an \"arg\"");
    }
    // Added only after every check has passed, so the event does not receive a half-filled call.
    event.persistentCalls().push_back(std::move(call));
}

// readPlain writes through a void pointer, so each case needs a local of exactly the type the
// parameter describes. That type also selects what the MethodArg holds.
MethodArg ContentReader::readArgument(const Json& json, const ValueType& parameter,
                                      SceneObject& holder) {
    switch (parameter.kind) {
        case ValueKind::Bool: {
            bool value = false;
            readPlain(json, parameter, &value);
            return value;
        }
        case ValueKind::Int: {
            int value = 0;
            readPlain(json, parameter, &value);
            return value;
        }
        case ValueKind::Float: {
            float value = 0;
            readPlain(json, parameter, &value);
            return value;
        }
        case ValueKind::String: {
            std::string value;
            readPlain(json, parameter, &value);
            return value;
        }
        case ValueKind::Vec3: {
            Vec3 value(0);
            readPlain(json, parameter, &value);
            return value;
        }
        default:
            // Follows the same rules as reference fields, with paths starting at holder; null
            // gives an empty Ref.
            return Ref<Object>(resolveReference(json, parameter, holder));
    }
}

}  // namespace engine
