/*
 * Checks how an Event delivers an invoke: first its persistent calls, which name a component's
 * method through the type registry, then the listeners added from code. The fixture registers
 * Listener and puts one on an object, and call() builds persistent calls to it. Listener writes
 * down what it hears, so order and arguments can be compared as text.
 */
#include "engine/reflect/Event.h"

#include "engine/reflect/TypeRegistry.h"
#include "tests/support/TestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using ::testing::ElementsAre;

struct Listener : Component {
    std::vector<std::string> heard;
    void ping() { heard.push_back("ping"); }
    // The cast drops the decimals, so 2.0f is heard as "level 2".
    void level(float value) { heard.push_back("level " + std::to_string(static_cast<int>(value))); }
    static void describe(TypeBuilder<Listener>& type) {
        type.method("ping", &Listener::ping).method("level", &Listener::level);
    }
};

class EventTest : public ::testing::Test {
protected:
    EventTest() { types.add<Listener>("Listener"); }
    // Without an argument the call passes on the event's own value; with one, that fixed value is
    // used instead.
    PersistentCall call(const char* method, std::optional<MethodArg> argument = std::nullopt) {
        return PersistentCall{&listener, types.find<Listener>()->findMethod(method), argument};
    }
    testing::TestWorld world;
    // Members are initialised in the order declared, and each of these uses one above it.
    TypeRegistry& types = world.service<TypeRegistry>();
    SceneObject& object = world.createObject("o");
    Listener& listener = object.addComponent<Listener>();
};

TEST_F(EventTest, RunsPersistentCallsThenCodeListeners) {
    Event<float> event;
    std::vector<float> seen;
    // Invoked with 2, these give "level 2", "level 9" and a plain "ping", which takes no value.
    event.persistentCalls() = {call("level"), call("level", 9.0f), call("ping")};
    int id = event.addListener([&](float value) { seen.push_back(value); });
    event.addListener([&](float value) { seen.push_back(value * 10); });
    event.invoke(2);
    EXPECT_THAT(listener.heard, ElementsAre("level 2", "level 9", "ping"));
    EXPECT_THAT(seen, ElementsAre(2, 20));

    event.removeListener(id);
    event.invoke(3);
    EXPECT_THAT(seen, ElementsAre(2, 20, 30));
    event.removeAllListeners();
    EXPECT_EQ(event.listenerCount(), 0);
    EXPECT_EQ(event.persistentCalls().size(), 3u);  // the content's calls stay
}

TEST_F(EventTest, AnEmptyEventDoesNothing) {
    Event<> event;
    EXPECT_TRUE(event.empty());
    LogCapture log;
    event.invoke();
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(EventTest, ACallWhoseTargetIsGoneIsSkippedWithAWarning) {
    Event<> event;
    int heard = 0;
    event.persistentCalls() = {call("ping")};
    event.addListener([&] { ++heard; });
    // The persistent call still points to this component; the code listener has to run despite the
    // skipped call.
    world.destroyImmediate(listener);
    LogCapture log;
    event.invoke();
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "Event call 'ping' skipped: its target component is missing"));
}

TEST_F(EventTest, AListenerAddedDuringInvokeWaitsForTheNextOne) {
    Event<> event;
    int late = 0;
    // Each invoke adds one more listener. The second invoke runs the one added by the first, while
    // the one it adds itself waits, so late is 1 and not 2.
    event.addListener([&] { event.addListener([&] { ++late; }); });
    event.invoke();
    EXPECT_EQ(late, 0);
    event.invoke();
    EXPECT_EQ(late, 1);
}

}  // namespace
}  // namespace engine
