#pragma once
// What the registry knows about one component type: name, base, factory, fields and callable
// methods (inherited ones included). Owned by the TypeRegistry; read-only once registered.

#include "engine/reflect/Event.h"
#include "engine/reflect/ValueType.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Object;
class TypeInfo;

/// One reflected field: a name and the member it stands for.
class FieldInfo {
public:
    FieldInfo(std::string name, const ValueType& type) : name_(std::move(name)), type_(type) {}
    virtual ~FieldInfo() = default;

    const std::string& name() const { return name_; }
    const ValueType& type() const { return type_; }
    /// Address of the member inside `component`, which must be of the declaring type.
    virtual void* address(Component& component) const = 0;
    const void* address(const Component& component) const {
        return address(const_cast<Component&>(component));
    }

private:
    std::string name_;
    const ValueType& type_;
};

/// One method that events and messages may call: no parameter, or one of bool, int, float,
/// std::string, Vec3 or a Ref.
class MethodInfo {
public:
    MethodInfo(std::string name, const ValueType* parameter)
        : name_(std::move(name)), parameter_(parameter) {}
    virtual ~MethodInfo() = default;

    const std::string& name() const { return name_; }
    /// The parameter's type, or nullptr when the method takes none.
    const ValueType* parameter() const { return parameter_; }
    /// Calls the method on `target` (of the declaring type); `argument` must hold the
    /// parameter's type (monostate for none), or std::logic_error is thrown.
    virtual void invoke(Component& target, const MethodArg& argument) const = 0;

private:
    std::string name_;
    const ValueType* parameter_;
};

/// The names of an enumeration's values, as content files write them.
struct EnumInfo {
    std::string name;
    std::vector<std::pair<int64_t, std::string>> values;

    const std::string* nameOf(int64_t value) const;
    std::optional<int64_t> valueOf(std::string_view valueName) const;
};

class TypeInfo {
public:
    using Factory = std::unique_ptr<Component> (*)();
    using InstanceTest = bool (*)(const Object&);

    TypeInfo(std::string name, std::type_index type, const TypeInfo* base, Factory factory,
             InstanceTest isInstance);

    const std::string& name() const { return name_; }
    std::type_index type() const { return type_; }
    /// The registered base type, or nullptr when the type derives directly from Component.
    const TypeInfo* base() const { return base_; }
    /// True for this type and every type derived from it.
    bool isA(const TypeInfo& other) const;
    /// True when `object` is a component of this type or of a derived one.
    bool isInstance(const Object& object) const { return isInstance_(object); }

    /// False for abstract types and for Transform (part of every object).
    bool canCreate() const { return factory_ != nullptr; }
    /// A new default-constructed component; throws std::logic_error when !canCreate().
    std::unique_ptr<Component> create() const;

    /// Every field, the base's first, each in declaration order.
    const std::vector<const FieldInfo*>& fields() const { return fields_; }
    /// The fields that hold references (refs, lists of refs, events).
    const std::vector<const FieldInfo*>& referenceFields() const { return referenceFields_; }
    const FieldInfo* findField(std::string_view name) const;
    /// Every callable method, the base's first.
    const std::vector<const MethodInfo*>& methods() const { return methods_; }
    const MethodInfo* findMethod(std::string_view name) const;

    /// Adds a field or method; TypeBuilder calls these while the type is being described.
    void addField(std::unique_ptr<FieldInfo> field);
    void addMethod(std::unique_ptr<MethodInfo> method);

private:
    std::string name_;
    std::type_index type_;
    const TypeInfo* base_;
    Factory factory_;
    InstanceTest isInstance_;
    std::vector<std::unique_ptr<FieldInfo>> ownFields_;
    std::vector<std::unique_ptr<MethodInfo>> ownMethods_;
    std::vector<const FieldInfo*> fields_;
    std::vector<const FieldInfo*> referenceFields_;
    std::vector<const MethodInfo*> methods_;
};

}  // namespace engine
