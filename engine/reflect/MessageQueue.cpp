/*
 * Collects messages from any thread in one mutex-guarded list and delivers them from a hook in the
 * Messages phase. Each message carries the frame it was sent in; deliverDue takes out those of
 * earlier frames, and deliver then resolves the object, its components and their methods by name.
 * Names are therefore looked up at delivery, not when sending.
 */
#include "engine/reflect/MessageQueue.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

namespace engine {

MessageQueue::MessageQueue(World& world)
    : world_(world),
      types_(world.service<TypeRegistry>()),
      mainThread_(std::this_thread::get_id()) {
    hookId_ = world_.addPhaseHook(FramePhase::Messages, [this] { deliverDue(); });
}

MessageQueue::~MessageQueue() {
    world_.removePhaseHook(hookId_);
}

void MessageQueue::sendMessage(std::string objectName, std::string method, std::string text) {
    // Only the main thread reads the world's frame count here.
    int frame = std::this_thread::get_id() == mainThread_ ? world_.time().frameCount() : -1;
    std::lock_guard lock(mutex_);
    queue_.push_back(Message{std::move(objectName), std::move(method), std::move(text), frame});
}

void MessageQueue::deliverDue() {
    int frame = world_.time().frameCount();
    std::vector<Message> due;
    {
        std::lock_guard lock(mutex_);
        // Stable, so the messages taken and those kept both stay in queue order. In frame 8, a
        // message sent in frame 7 or stamped -1 is due, while one sent in frame 8 waits for frame
        // 9.
        auto notYet = std::stable_partition(
            queue_.begin(), queue_.end(), [frame](const auto& m) { return m.sentInFrame < frame; });
        due.assign(std::make_move_iterator(queue_.begin()), std::make_move_iterator(notYet));
        queue_.erase(queue_.begin(), notYet);
    }
    // Runs after the lock is released, so a receiver may call sendMessage; locking the same
    // std::mutex again on this thread would be undefined behaviour.
    for (const Message& message : due) {
        // Caught per message, so a throwing receiver ends only its own message and the later ones
        // still go out.
        try {
            deliver(message);
        } catch (const std::exception& error) {
            Log::error(fmt::format("Message '{}' to '{}' failed: {}", message.method,
                                   message.objectName, error.what()));
        }
    }
}

void MessageQueue::deliver(const Message& message) {
    SceneObject* object = world_.find(message.objectName);
    if (!object) {
        Log::warning(fmt::format("Message '{}' to '{}' dropped: no active object of that name",
                                 message.method, message.objectName));
        return;
    }
    // Collected first: a receiver may add or remove components.
    std::vector<std::pair<Ref<Component>, const MethodInfo*>> receivers;
    for (const auto& component : object->components()) {
        const TypeInfo* type = types_.typeOf(*component);
        const MethodInfo* method = type ? type->findMethod(message.method) : nullptr;
        if (method && method->parameter() && method->parameter()->kind == ValueKind::String) {
            receivers.emplace_back(component.get(), method);
        }
    }
    if (receivers.empty()) {
        Log::warning(fmt::format(
            "Message '{}' to '{}' dropped: no component of it has a method '{}' taking a string",
            message.method, message.objectName, message.method));
        return;
    }
    for (const auto& [receiver, method] : receivers) {
        // An earlier receiver may have destroyed this component, so the ref is resolved right
        // before the call.
        if (Component* component = receiver.get()) {
            method->invoke(*component, MethodArg(message.text));
        }
    }
}

}  // namespace engine
