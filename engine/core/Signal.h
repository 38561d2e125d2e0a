#pragma once
// Signal<Args...>: a code-side event. Listeners connect a callable and are called in the order
// they connected. A connection ends when its Connection handle is destroyed or disconnected,
// or, for a connection made with an owner, when that object is destroyed; either side may die
// first. Listeners may connect or disconnect (themselves or others) while the signal is being
// emitted: a listener added during an emission is first called by the next one. Main thread.

#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// The handle of one connection: disconnects when destroyed. Movable, not copyable.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<bool> live) : live_(std::move(live)) {}
    Connection(Connection&& other) noexcept = default;
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            disconnect();
            live_ = std::move(other.live_);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { disconnect(); }

    /// Ends the connection; harmless when it has ended already or its signal is gone.
    void disconnect() {
        if (std::shared_ptr<bool> live = live_.lock()) {
            *live = false;
        }
        live_.reset();
    }
    /// True while the listener would still be called.
    bool connected() const {
        std::shared_ptr<bool> live = live_.lock();
        return live && *live;
    }

private:
    std::weak_ptr<bool> live_;
};

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    // A copied object (a cloned component) starts with no listeners of its own.
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) { return *this; }

    /// Connects `listener` until the returned handle is destroyed or disconnected.
    [[nodiscard]] Connection connect(Listener listener) {
        auto slot = std::make_shared<Slot>(Slot{std::move(listener), std::make_shared<bool>(true)});
        slots_.push_back(slot);
        return Connection(slot->live);
    }
    /// Connects `listener` for as long as `owner` lives; it is never called after the owner was
    /// destroyed.
    void connect(const Object& owner, Listener listener) {
        auto slot = std::make_shared<Slot>(Slot{std::move(listener), std::make_shared<bool>(true)});
        slot->owner = owner.id();
        slot->hasOwner = true;
        slots_.push_back(std::move(slot));
    }

    /// Calls every live listener, in connection order.
    void emit(Args... args) {
        std::vector<std::shared_ptr<Slot>> current = slots_;
        std::weak_ptr<char> alive = alive_;  // a listener may destroy the signal's owner
        for (const std::shared_ptr<Slot>& slot : current) {
            if (slot->isLive()) {
                slot->listener(args...);
            }
        }
        if (!alive.expired()) {
            prune();
        }
    }

    /// Number of live connections.
    size_t size() const {
        size_t count = 0;
        for (const std::shared_ptr<Slot>& slot : slots_) {
            count += slot->isLive() ? 1 : 0;
        }
        return count;
    }
    bool empty() const { return size() == 0; }
    /// Ends every connection.
    void disconnectAll() {
        for (const std::shared_ptr<Slot>& slot : slots_) {
            *slot->live = false;
        }
        slots_.clear();
    }

private:
    struct Slot {
        Listener listener;
        std::shared_ptr<bool> live;
        ObjectId owner{};
        bool hasOwner = false;

        bool isLive() const { return *live && (!hasOwner || Object::find(owner) != nullptr); }
    };

    void prune() {
        std::erase_if(slots_, [](const std::shared_ptr<Slot>& slot) { return !slot->isLive(); });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace engine
