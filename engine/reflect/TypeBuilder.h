#pragma once
// Handed to a component type's `static void describe(TypeBuilder<T>& type)` while the type is
// registered; lists the type's own fields (by name and member pointer) and the methods that
// events and messages may call. Used only inside TypeRegistry::add.

#include "engine/reflect/TypeInfo.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

namespace detail {

template <class T, class M, class C>
class MemberField final : public FieldInfo {
public:
    MemberField(std::string name, M C::*member)
        : FieldInfo(std::move(name), valueTypeOf<M>()), member_(member) {}
    void* address(Component& component) const override {
        return &(static_cast<T&>(component).*member_);
    }

private:
    M C::*member_;
};

template <class P>
constexpr bool isParameter = isEventArgument<P> || RefTraits<P>::value;

/// The method's argument as P; throws std::logic_error when `argument` holds another type.
template <class P>
P argumentAs(const MethodArg& argument, const std::string& method) {
    if constexpr (RefTraits<P>::value) {
        if (const auto* ref = std::get_if<Ref<Object>>(&argument)) {
            return P(dynamic_cast<typename RefTraits<P>::Target*>(ref->get()));
        }
    } else if (const auto* value = std::get_if<P>(&argument)) {
        return *value;
    }
    throw std::logic_error("Method '" + method + "' was called with an argument of another type");
}

template <class T, class F, class P>
class MemberMethod final : public MethodInfo {
public:
    MemberMethod(std::string name, F method)
        : MethodInfo(std::move(name), parameterType()), method_(method) {}
    void invoke(Component& target, const MethodArg& argument) const override {
        T& self = static_cast<T&>(target);
        if constexpr (std::is_void_v<P>) {
            (self.*method_)();
        } else {
            (self.*method_)(argumentAs<P>(argument, name()));
        }
    }

private:
    static const ValueType* parameterType() {
        if constexpr (std::is_void_v<P>) {
            return nullptr;
        } else {
            return &valueTypeOf<P>();
        }
    }
    F method_;
};

}  // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    /// A field of T (or of an unregistered class T derives from).
    template <class M, class C>
    requires(std::is_base_of_v<C, T> && !std::is_function_v<M>) TypeBuilder& field(std::string name,
                                                                                   M C::*member) {
        info_.addField(std::make_unique<detail::MemberField<T, M, C>>(std::move(name), member));
        return *this;
    }

    /// A method without parameter; its result, if any, is ignored.
    template <class R, class C>
    requires std::is_base_of_v<C, T> TypeBuilder& method(std::string name, R (C::*method)()) {
        return addMethod<R (C::*)(), void>(std::move(name), method);
    }
    /// A method with one parameter of a supported kind (taken by value or const reference).
    template <class R, class C, class P>
    requires std::is_base_of_v<C, T> TypeBuilder& method(std::string name, R (C::*method)(P)) {
        return addMethod<R (C::*)(P), std::remove_cvref_t<P>>(std::move(name), method);
    }

    const TypeInfo& info() const { return info_; }

private:
    template <class F, class P>
    TypeBuilder& addMethod(std::string name, F method) {
        static_assert(std::is_void_v<P> || detail::isParameter<P>,
                      "A callable method takes nothing, or a bool, int, float, std::string, "
                      "Vec3 or Ref");
        info_.addMethod(std::make_unique<detail::MemberMethod<T, F, P>>(std::move(name), method));
        return *this;
    }

    TypeInfo& info_;
};

}  // namespace engine
