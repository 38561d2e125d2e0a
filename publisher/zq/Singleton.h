#pragma once
// Base of the publisher layer's plain single objects (not scene components): one T per
// World, made on first use of Instance() by SingletonCreator, which calls OnSingletonInit;
// it lives as long as that World. T needs a parameterless constructor. Main thread.

#include "engine/core/World.h"

#include <memory>
#include <mutex>
#include <stdexcept>
#include <type_traits>

namespace posegame::zq {

class SingletonCreator {
public:
    /// A new T from its parameterless constructor, after its OnSingletonInit. An exception of
    /// OnSingletonInit ends the creation and reaches the caller.
    template <class T>
    static std::unique_ptr<T> CreateSingleton() {
        auto instance = std::make_unique<T>();
        instance->OnSingletonInit();
        return instance;
    }
};

template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    /// The T of the current World, made on first use (under mLock). Throws what
    /// OnSingletonInit throws; the next call then tries again.
    static T& Instance();

    /// Runs once, right after construction; empty by default.
    virtual void OnSingletonInit() {}

private:
    struct Slot : engine::WorldService {
        explicit Slot(engine::World&) {}
        std::unique_ptr<T> mInstance;
    };

    static inline std::mutex mLock;
};

template <class T>
T& Singleton<T>::Instance() {
    static_assert(std::is_default_constructible_v<T>,
                  "A Singleton type needs a public parameterless constructor");
    engine::World* world = engine::World::current();
    if (!world) {
        throw std::logic_error("Singleton::Instance needs a World");
    }
    std::lock_guard lock(mLock);
    Slot& slot = world->service<Slot>();
    if (!slot.mInstance) {
        slot.mInstance = SingletonCreator::CreateSingleton<T>();
    }
    return *slot.mInstance;
}

}  // namespace posegame::zq
