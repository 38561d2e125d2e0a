#pragma once
// Scene events: an Event<> or Event<Arg> (Arg one of bool, int, float, std::string, Vec3) field
// of a component, with persistent calls read from content and listeners added in code.
// Main thread only; invoking an event without calls or listeners does nothing.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Component;
class MethodInfo;

/// The argument handed to a registered method: none, or one value of a parameter kind.
using MethodArg = std::variant<std::monostate, bool, int, float, std::string, Vec3, Ref<Object>>;

/// One call wired in content: `method` of the component `target`, with the fixed `argument`
/// when it has one and with the event's own argument otherwise.
struct PersistentCall {
    Ref<Component> target;
    const MethodInfo* method = nullptr;
    std::optional<MethodArg> argument;

    bool operator==(const PersistentCall& other) const;
};

/// What every event shares: the persistent calls (copied when a template is instantiated).
class EventBase {
public:
    std::vector<PersistentCall>& persistentCalls() { return calls_; }
    const std::vector<PersistentCall>& persistentCalls() const { return calls_; }

protected:
    /// Calls each persistent call in order; a call whose target is gone is skipped with a
    /// warning.
    void invokePersistent(const MethodArg& eventArgument) const;

private:
    std::vector<PersistentCall> calls_;
};

template <class... Args>
class Event : public EventBase {
    static_assert(sizeof...(Args) <= 1, "An event carries at most one argument");

public:
    using Listener = std::function<void(Args...)>;

    /// Adds a code listener, called after the persistent calls; returns its id for removal.
    int addListener(Listener listener) {
        listeners_.emplace_back(++lastListenerId_, std::move(listener));
        return lastListenerId_;
    }
    void removeListener(int id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    /// Removes the code listeners; the persistent calls stay.
    void removeAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }
    bool empty() const { return persistentCalls().empty() && listeners_.empty(); }

    /// Runs the persistent calls, then the listeners present when the call began.
    void invoke(Args... args) {
        if (!persistentCalls().empty()) {
            invokePersistent(MethodArg(std::in_place_type<std::decay_t<Args>>..., args...));
        }
        if (listeners_.empty()) {
            return;
        }
        auto listeners = listeners_;
        for (auto& entry : listeners) {
            entry.second(args...);
        }
    }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int lastListenerId_ = 0;
};

}  // namespace engine
