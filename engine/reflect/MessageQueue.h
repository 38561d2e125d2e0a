#pragma once
// One-string messages addressed to scene objects by name (the way platform answers reach the
// game). Sent from any thread; delivered on the main thread in FramePhase::Messages of the next
// frame to every component of the active object that registered a method of that name
// taking a std::string. One per World: world.service<MessageQueue>(), created on the main
// thread before other threads are handed it.

#include "engine/core/World.h"

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class TypeRegistry;

class MessageQueue : public WorldService {
public:
    explicit MessageQueue(World& world);
    ~MessageQueue() override;

    /// Queues the call `method(text)` for the active object named `objectName` (a path
    /// "Root/Child" works too). An unknown object or method is logged when it is delivered.
    void sendMessage(std::string objectName, std::string method, std::string text);

private:
    struct Message {
        std::string objectName;
        std::string method;
        std::string text;
        int sentInFrame;  // -1 when sent from another thread: due at the next delivery
    };

    void deliverDue();
    void deliver(const Message& message);

    World& world_;
    TypeRegistry& types_;
    std::thread::id mainThread_;
    int hookId_ = 0;
    std::mutex mutex_;
    std::vector<Message> queue_;
};

}  // namespace engine
