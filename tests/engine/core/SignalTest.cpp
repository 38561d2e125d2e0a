/*
 * Checks how a signal calls its listeners and when a connection ends. Each test connects lambdas
 * that count or record their calls, emits, and compares the result with the expected one. A
 * listener stays connected through the Connection handle that connect returns, so the tests keep
 * handles in variables; passing an owner component ties the listener to that component instead.
 */
#include "engine/core/Signal.h"

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace engine {
namespace {

using testing::TestWorld;

TEST(SignalTest, CallsListenersInConnectionOrderWithTheEmittedValue) {
    Signal<int> signal;
    std::vector<int> calls;
    Connection first = signal.connect([&](int value) { calls.push_back(value); });
    Connection second = signal.connect([&](int value) { calls.push_back(value * 10); });
    signal.emit(2);
    EXPECT_EQ(calls, (std::vector<int>{2, 20}));
    EXPECT_EQ(signal.size(), 2u);
}

TEST(SignalTest, AConnectionEndsWithItsHandleAndOutlivesItsSignalHarmlessly) {
    int calls = 0;
    std::optional<Connection> kept;
    {
        Signal<> signal;
        {
            Connection scoped = signal.connect([&] { ++calls; });
            signal.emit();
        }
        signal.emit();  // the scoped handle is gone
        kept = signal.connect([&] { ++calls; });
        EXPECT_TRUE(kept->connected());
        signal.emit();
    }
    // One call comes from the scoped listener inside its block and one from the kept listener; the
    // emission between them reaches nobody.
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(kept->connected());
    kept->disconnect();  // the signal is gone: nothing happens
    Connection moved = std::move(*kept);
    EXPECT_FALSE(moved.connected());
}

TEST(SignalTest, ListenersMayConnectAndDisconnectDuringAnEmission) {
    Signal<> signal;
    std::vector<int> calls;
    // Both handles are declared ahead of the first listener because its lambda captures them by
    // reference and uses them during the emission.
    Connection second;
    Connection added;
    Connection first = signal.connect([&] {
        calls.push_back(1);
        second.disconnect();  // not called in this emission any more
        if (!added.connected()) {
            added = signal.connect([&] { calls.push_back(3); });  // first called next time
        }
    });
    second = signal.connect([&] { calls.push_back(2); });
    signal.emit();
    signal.emit();
    // The first emission records 1, drops the second listener before its turn and connects the
    // third. The next one records 1, then 3.
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 3}));
}

class Owner : public Behaviour {};

TEST(SignalTest, AnOwnedConnectionEndsWhenItsOwnerIsDestroyed) {
    TestWorld world;
    Signal<> signal;
    SceneObject& object = world.createObject("Owner");
    int calls = 0;
    signal.connect(object.addComponent<Owner>(), [&] { ++calls; });
    signal.emit();
    world.destroy(object);
    world.frame();
    signal.emit();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(signal.empty());
}

TEST(SignalTest, AListenerMayDestroyTheSignalItIsCalledFrom) {
    auto signal = std::make_unique<Signal<>>();
    int calls = 0;
    Connection first = signal->connect([&] {
        ++calls;
        // Destroys the Signal while its own emit is still running, so emit must not depend on the
        // object once a listener returns.
        signal.reset();
    });
    signal->emit();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(signal, nullptr);
}

TEST(SignalTest, ACopyStartsWithoutListeners) {
    Signal<> original;
    int calls = 0;
    Connection connection = original.connect([&] { ++calls; });
    Signal<> copy = original;
    copy.emit();
    EXPECT_EQ(calls, 0);
    original.emit();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
