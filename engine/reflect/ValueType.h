#pragma once
// Describes one C++ value type that a reflected field or method parameter may have: its kind
// and the type-erased operations that loading, cloning and writing need. One static
// description per type, shared by every registry; obtain it with valueTypeOf<M>().

#include "engine/core/Color.h"
#include "engine/core/Gradient.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Event.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

enum class ValueKind : uint8_t {
    Bool,
    Int,
    Float,
    Double,
    String,
    Enum,
    Vec2,
    Vec3,
    Vec4,
    Quat,
    Color,
    Gradient,
    Flags3,
    Ref,
    List,
    Event
};

/// Operations take untyped pointers to a value of `cppType` (elements for lists).
struct ValueType {
    ValueKind kind;
    std::type_index cppType = typeid(void);
    void (*copy)(const void* from, void* to) = nullptr;
    bool (*equals)(const void* a, const void* b) = nullptr;
    /// A Ref, an Event or a list of Refs: values that must be re-pointed when a tree is copied.
    bool holdsReferences = false;

    // Enum: the value as an integer (names are registered with TypeRegistry::addEnum).
    int64_t (*enumValue)(const void* value) = nullptr;
    void (*setEnumValue)(void* value, int64_t number) = nullptr;

    // Ref: `refTarget` is SceneObject, a component class, or Component for any component.
    std::type_index refTarget = typeid(void);
    ObjectId (*refId)(const void* value) = nullptr;
    /// True when `object` can be held by this kind of Ref.
    bool (*accepts)(const Object& object) = nullptr;
    /// Points the Ref at `object`, which must be accepted (nullptr empties it).
    void (*setRef)(void* value, Object* object) = nullptr;

    // Flags3: the flag of axis 0 (x), 1 (y) or 2 (z).
    bool* (*flag)(void* value, int axis) = nullptr;

    // List (std::vector of another kind).
    const ValueType* element = nullptr;
    size_t (*size)(const void* list) = nullptr;
    void (*resize)(void* list, size_t size) = nullptr;
    void* (*at)(void* list, size_t index) = nullptr;

    // Event: the argument's type, nullptr for Event<>.
    const ValueType* eventArgument = nullptr;
    EventBase& (*event)(void* value) = nullptr;
};

/// A readable name of a value kind, for messages ("float", "reference", ...).
const char* kindName(ValueKind kind);

namespace detail {

template <class T>
struct RefTraits : std::false_type {};
template <class T>
struct RefTraits<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct ListTraits : std::false_type {};
template <class T>
struct ListTraits<std::vector<T>> : std::true_type {
    using Element = T;
};
template <class T>
struct EventTraits : std::false_type {};
template <class... Args>
struct EventTraits<Event<Args...>> : std::true_type {
    static constexpr bool hasArgument = sizeof...(Args) == 1;
};
template <class A>
struct EventTraits<Event<A>> : std::true_type {
    static constexpr bool hasArgument = true;
    using Argument = A;
};

template <class M>
constexpr bool isEventArgument =
    std::is_same_v<M, bool> || std::is_same_v<M, int> || std::is_same_v<M, float> ||
    std::is_same_v<M, std::string> || std::is_same_v<M, Vec3>;

/// A plain struct of three per-axis switches `bool x, y, z` (the game's own flag types).
template <class M>
concept FlagTriple = std::is_aggregate_v<M> && requires(M m) {
    requires std::is_same_v<decltype(m.x), bool>;
    requires std::is_same_v<decltype(m.y), bool>;
    requires std::is_same_v<decltype(m.z), bool>;
};

template <class M>
constexpr ValueKind plainKind() {
    if constexpr (std::is_same_v<M, bool>) {
        return ValueKind::Bool;
    } else if constexpr (std::is_same_v<M, int>) {
        return ValueKind::Int;
    } else if constexpr (std::is_same_v<M, float>) {
        return ValueKind::Float;
    } else if constexpr (std::is_same_v<M, double>) {
        return ValueKind::Double;
    } else if constexpr (std::is_same_v<M, std::string>) {
        return ValueKind::String;
    } else if constexpr (std::is_enum_v<M>) {
        return ValueKind::Enum;
    } else if constexpr (std::is_same_v<M, Vec2>) {
        return ValueKind::Vec2;
    } else if constexpr (std::is_same_v<M, Vec3>) {
        return ValueKind::Vec3;
    } else if constexpr (std::is_same_v<M, Vec4>) {
        return ValueKind::Vec4;
    } else if constexpr (std::is_same_v<M, Quat>) {
        return ValueKind::Quat;
    } else if constexpr (std::is_same_v<M, Color>) {
        return ValueKind::Color;
    } else if constexpr (std::is_same_v<M, Gradient>) {
        return ValueKind::Gradient;
    } else if constexpr (FlagTriple<M>) {
        return ValueKind::Flags3;
    } else {
        static_assert(!sizeof(M*), "This C++ type cannot be a reflected field");
        return ValueKind::Bool;
    }
}

template <class M>
ValueType makeValueType();

}  // namespace detail

/// The description of M; M is a plain kind, an enum, a FlagTriple, Ref<T>, std::vector of those
/// or an Event.
template <class M>
const ValueType& valueTypeOf() {
    static const ValueType type = detail::makeValueType<M>();
    return type;
}

namespace detail {

template <class M>
ValueType makeValueType() {
    ValueType type{};
    type.cppType = typeid(M);
    if constexpr (!EventTraits<M>::value) {
        type.copy = [](const void* from, void* to) {
            *static_cast<M*>(to) = *static_cast<const M*>(from);
        };
        type.equals = [](const void* a, const void* b) {
            return *static_cast<const M*>(a) == *static_cast<const M*>(b);
        };
    }
    if constexpr (RefTraits<M>::value) {
        using Target = typename RefTraits<M>::Target;
        static_assert(std::is_base_of_v<Component, Target> || std::is_same_v<Target, SceneObject>,
                      "A reflected Ref points at a SceneObject or a component");
        type.kind = ValueKind::Ref;
        type.holdsReferences = true;
        type.refTarget = typeid(Target);
        type.refId = [](const void* value) { return static_cast<const M*>(value)->id(); };
        type.accepts = [](const Object& object) {
            return dynamic_cast<const Target*>(&object) != nullptr;
        };
        type.setRef = [](void* value, Object* object) {
            *static_cast<M*>(value) = M(dynamic_cast<Target*>(object));
        };
    } else if constexpr (ListTraits<M>::value) {
        using Element = typename ListTraits<M>::Element;
        static_assert(!std::is_same_v<Element, bool>, "Use std::vector<int> for a list of flags");
        static_assert(!ListTraits<Element>::value && !EventTraits<Element>::value,
                      "A reflected list holds plain values or Refs");
        type.kind = ValueKind::List;
        type.element = &valueTypeOf<Element>();
        type.holdsReferences = type.element->holdsReferences;
        type.size = [](const void* list) { return static_cast<const M*>(list)->size(); };
        type.resize = [](void* list, size_t size) { static_cast<M*>(list)->resize(size); };
        type.at = [](void* list, size_t index) -> void* {
            return &(*static_cast<M*>(list))[index];
        };
    } else if constexpr (EventTraits<M>::value) {
        type.kind = ValueKind::Event;
        type.holdsReferences = true;
        if constexpr (EventTraits<M>::hasArgument) {
            using Argument = typename EventTraits<M>::Argument;
            static_assert(isEventArgument<Argument>,
                          "An event argument is a bool, int, float, std::string or Vec3");
            type.eventArgument = &valueTypeOf<Argument>();
        }
        // Copies carry the content's calls; code listeners stay with the original.
        type.copy = [](const void* from, void* to) {
            static_cast<M*>(to)->persistentCalls() = static_cast<const M*>(from)->persistentCalls();
        };
        type.equals = [](const void* a, const void* b) {
            return static_cast<const M*>(a)->persistentCalls() ==
                   static_cast<const M*>(b)->persistentCalls();
        };
        type.event = [](void* value) -> EventBase& { return *static_cast<M*>(value); };
    } else {
        type.kind = plainKind<M>();
        if constexpr (std::is_enum_v<M>) {
            type.enumValue = [](const void* value) {
                return static_cast<int64_t>(*static_cast<const M*>(value));
            };
            type.setEnumValue = [](void* value, int64_t number) {
                *static_cast<M*>(value) = static_cast<M>(number);
            };
        }
        if constexpr (FlagTriple<M>) {
            type.flag = [](void* value, int axis) -> bool* {
                M& flags = *static_cast<M*>(value);
                return axis == 0 ? &flags.x : axis == 1 ? &flags.y : &flags.z;
            };
        }
    }
    return type;
}

}  // namespace detail

}  // namespace engine
