/*
 * Checks that a message, addressed by object name and method name with a string as argument, waits
 * in the queue until the next frame and is then delivered or dropped with a warning. Receiver is
 * registered so that its methods can be found by name, and it notes the text and the frame of each
 * delivery. Sender sends from inside a frame, the case where delivery could come too early.
 */
#include "engine/reflect/MessageQueue.h"

#include "engine/reflect/TypeRegistry.h"
#include "tests/support/TestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

namespace engine {
namespace {

using ::testing::ElementsAre;

struct Receiver : Behaviour {
    std::vector<std::string> received;
    int frameOfLast = -1;
    void onAnswer(std::string text) {
        received.push_back(text);
        frameOfLast = world().time().frameCount();
    }
    void ping() {}
    static void describe(TypeBuilder<Receiver>& type) {
        type.method("onAnswer", &Receiver::onAnswer).method("ping", &Receiver::ping);
    }
};

/// Sends a message from its update, to show delivery waits for the next frame.
struct Sender : Behaviour {
    // Keeps it to one message, although update() runs in every frame.
    bool sent = false;
    void update() override {
        if (!sent) {
            sent = true;
            world().service<MessageQueue>().sendMessage("CoreManager", "onAnswer", "from update");
        }
    }
};

class MessageQueueTest : public ::testing::Test {
protected:
    MessageQueueTest() {
        types.add<Receiver>("Receiver");
        // Done in the body, after the registration and once the members below are set up;
        // receiver's own initialiser would otherwise put it back to null.
        receiver = &world.createObject("CoreManager").addComponent<Receiver>();
    }
    testing::TestWorld world;
    TypeRegistry& types = world.service<TypeRegistry>();
    MessageQueue& messages = world.service<MessageQueue>();
    Receiver* receiver = nullptr;
};

TEST_F(MessageQueueTest, DeliversInTheNextFrameNotTheSame) {
    // Sender needs no registration, as nothing looks up its methods.
    world.createObject("Sender").addComponent<Sender>();
    messages.sendMessage("CoreManager", "onAnswer", "between frames");
    EXPECT_TRUE(receiver->received.empty());
    world.frame();  // frame 1 delivers the first; its update sends the second
    EXPECT_THAT(receiver->received, ElementsAre("between frames"));
    EXPECT_EQ(receiver->frameOfLast, 1);
    world.frame();
    EXPECT_THAT(receiver->received, ElementsAre("between frames", "from update"));
    EXPECT_EQ(receiver->frameOfLast, 2);
}

TEST_F(MessageQueueTest, AcceptsMessagesFromOtherThreads) {
    // join() returns only after the message is queued, so the frame below is sure to find it. The
    // text arrives whole, with its # signs.
    std::thread([this] { messages.sendMessage("CoreManager", "onAnswer", "a#b#c"); }).join();
    world.frame();
    EXPECT_THAT(receiver->received, ElementsAre("a#b#c"));
}

TEST_F(MessageQueueTest, DropsMessagesToUnknownObjectsOrMethodsWithAWarning) {
    // Has a fitting method, but an inactive object counts as not there.
    world.createObject("Hidden").addComponent<Receiver>().sceneObject().setActive(false);
    messages.sendMessage("ADManager", "onAnswer", "x");
    messages.sendMessage("Hidden", "onAnswer", "x");
    messages.sendMessage("CoreManager", "onMissing", "x");
    messages.sendMessage("CoreManager", "ping", "x");  // takes no string
    // Opened after the sends, yet it catches all four warnings: names are looked up at delivery,
    // not in sendMessage().
    LogCapture log;
    world.frame();
    EXPECT_TRUE(receiver->received.empty());
    EXPECT_THAT(
        log.texts(LogLevel::Warning),
        ElementsAre("Message 'onAnswer' to 'ADManager' dropped: no active object of that name",
                    "Message 'onAnswer' to 'Hidden' dropped: no active object of that name",
                    "Message 'onMissing' to 'CoreManager' dropped: no component of it has "
                    "a method 'onMissing' taking a string",
                    "Message 'ping' to 'CoreManager' dropped: no component of it has a "
                    "method 'ping' taking a string"));
    world.frame();
    EXPECT_EQ(log.count(LogLevel::Warning), 4);  // dropped, not retried
}

}  // namespace
}  // namespace engine
