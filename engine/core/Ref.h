#pragma once
// Ref<T>: the only way to hold another scene object or component. It reads as empty once
// its target is destroyed; comparing with nullptr tests that. Cheap to copy (an id).

#include "engine/core/Object.h"

#include <cstddef>
#include <stdexcept>
#include <type_traits>

namespace engine {

/// Thrown when code dereferences a Ref whose target is missing.
class MissingReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object ? static_cast<const Object*>(object)->id() : ObjectId{}) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : id_(other.id()) {}

    /// The target, or nullptr once it is gone.
    T* get() const {
        Object* object = Object::find(id_);
        return object ? static_cast<T*>(object) : nullptr;
    }
    T* operator->() const { return &require(); }
    T& operator*() const { return require(); }
    /// The target; throws MissingReferenceError when it is gone.
    T& require() const {
        T* object = get();
        if (!object) {
            throw MissingReferenceError(
                "The object of this reference has been destroyed or was never set");
        }
        return *object;
    }

    explicit operator bool() const { return get() != nullptr; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return get() == nullptr ? other.get() == nullptr : id_ == other.id();
    }
    bool operator==(const T* object) const { return get() == object; }

    /// The same target seen as U, or an empty Ref when it is not a U.
    template <class U>
    Ref<U> as() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    ObjectId id() const { return id_; }
    void reset() { id_ = {}; }

private:
    ObjectId id_;
};

}  // namespace engine
