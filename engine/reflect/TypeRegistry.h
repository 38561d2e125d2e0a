#pragma once
// The component types that content files, template copies, events and messages know by name:
// one registry per World (world.service<TypeRegistry>()), filled at start-up by each folder's
// register<Folder>Types(TypeRegistry&), enums and bases before the types using them. Main thread.
//
//   static void describe(TypeBuilder<Mover>& type) {  // in struct Mover : Behaviour { ... }
//       type.field("speed", &Mover::speed).field("target", &Mover::target);  // defaults stay in
//       type.method("setSpeed", &Mover::setSpeed);                           // the initialisers
//   }
//   void registerKitTypes(TypeRegistry& types) { types.add<Mover>("Mover"); }
//   types.add<FastMover, Mover>("FastMover"); types.addEnum<Axis>("Axis", {{Axis::X, "X"}});
//
// Field kinds: bool, int, float, double, std::string, registered enums, Vec2/3/4, Quat, Color,
// Ref<SceneObject> or Ref<component>, std::vector of those, Event<> and Event<Arg>.
// "Transform" is built in (for references); it cannot be listed as a component.

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeInfo.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class TypeRegistry : public WorldService {
public:
    TypeRegistry();
    explicit TypeRegistry(World&) : TypeRegistry() {}

    /// Registers T under `name` with its base (Component or Behaviour count as no base; any
    /// other base must be registered first) and runs T::describe when T declares one.
    /// Throws std::logic_error for a repeated name or type, an unregistered base or enum, a
    /// field that repeats an inherited one, or a field named "type" or "enabled".
    template <class T, class Base = Component>
    const TypeInfo& add(std::string name);

    /// Registers the names of enum E's values; before any type that has an E field.
    template <class E>
    requires std::is_enum_v<E>
    void addEnum(std::string name, std::initializer_list<std::pair<E, std::string_view>> values);

    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index type) const;
    template <class T>
    const TypeInfo* find() const {
        return find(std::type_index(typeid(T)));
    }
    /// Every registered type, in the order registered.
    std::vector<const TypeInfo*> types() const;
    /// The registered type of `component`'s concrete class, or nullptr.
    const TypeInfo* typeOf(const Component& component) const;
    const EnumInfo* findEnum(std::type_index type) const;

private:
    TypeInfo& insert(std::string name, std::type_index type, const TypeInfo* base,
                     TypeInfo::Factory factory, TypeInfo::InstanceTest isInstance);
    void validate(const TypeInfo& info) const;
    void insertEnum(std::type_index type, EnumInfo info);

    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::map<std::string, const TypeInfo*, std::less<>> byName_;
    std::unordered_map<std::type_index, const TypeInfo*> byType_;
    std::unordered_map<std::type_index, EnumInfo> enums_;
};

template <class T, class Base>
const TypeInfo& TypeRegistry::add(std::string name) {
    static_assert(std::is_base_of_v<Component, T>, "A registered type is a Component");
    static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>,
                  "The base named in add<T, Base> must be a base class of T");
    const TypeInfo* base = nullptr;
    if constexpr (!std::is_same_v<Base, Component> && !std::is_same_v<Base, Behaviour>) {
        base = find<Base>();
        if (!base) {
            throw std::logic_error("Register the base of '" + name + "' before it");
        }
    }
    TypeInfo::Factory factory = nullptr;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        factory = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
    TypeInfo& info = insert(std::move(name), typeid(T), base, factory, [](const Object& object) {
        return dynamic_cast<const T*>(&object) != nullptr;
    });
    if constexpr (requires(TypeBuilder<T> & builder) { T::describe(builder); }) {
        TypeBuilder<T> builder(info);
        T::describe(builder);
    }
    validate(info);
    return info;
}

template <class E>
requires std::is_enum_v<E>
void TypeRegistry::addEnum(std::string name,
                           std::initializer_list<std::pair<E, std::string_view>> values) {
    EnumInfo info{std::move(name), {}};
    for (const auto& [value, valueName] : values) {
        info.values.emplace_back(static_cast<int64_t>(value), std::string(valueName));
    }
    insertEnum(typeid(E), std::move(info));
}

}  // namespace engine
