/*
 * Runs the publisher's AndroidBridge against a scripted Java runtime and reads back the calls that
 * the engine bridge recorded: their kind, class, method and arguments. The first Instance() call
 * in a world looks for the Java class, so a script of missing classes or a missing activity has to
 * be set before it. From then on CallFun goes to the class that was found, or to the activity when
 * there is none, while CallActivityFun goes to the activity.
 */
#include "publisher/zq/AndroidBridge.h"

#include "tests/publisher/PublisherFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace posegame::zq {
namespace {

using engine::AndroidCallKind;
using engine::LogCapture;
using engine::LogLevel;

using ZqAndroidBridgeTest = posegame::testing::PublisherFixture;

const std::string kMissingMain =
    "AndroidBridge:OnsingletonInit can't find 'com.tarquel.game.AndroidBridge'";

TEST_F(ZqAndroidBridgeTest, CallsTheBridgeClassStaticallyAndTheActivityOnInstance) {
    java.setAnswer("getChannel", std::string("oppo"));
    java.setAnswer("getNetState", int32_t{2});
    // Starts before the first Instance() call, so a warning raised while the bridge is made would
    // be counted.
    LogCapture log;
    AndroidBridge& zq = AndroidBridge::Instance();
    EXPECT_EQ(&AndroidBridge::Instance(), &zq);
    EXPECT_EQ(log.count(LogLevel::Warning), 0);

    zq.CallFun("openRank");
    EXPECT_EQ(zq.CallFun<std::string>("getChannel"), "oppo");
    EXPECT_EQ(zq.CallFun<int32_t>("getNetState", {}), 2);
    zq.CallActivityFun("finish", {true});
    // The script answers by method name, so the getChannel answer set above serves this activity
    // call as well as the static one.
    EXPECT_EQ(zq.CallActivityFun<std::string>("getChannel"), "oppo");

    const auto& calls = bridge.calls();
    // Stops here on a mismatch, since the indexes below would read past the end of a shorter list.
    ASSERT_EQ(calls.size(), 5u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(calls[i].kind, AndroidCallKind::Static);
        EXPECT_EQ(calls[i].className, AndroidBridge::kBridgeClass);
    }
    EXPECT_EQ(calls[3].kind, AndroidCallKind::Activity);
    EXPECT_EQ(calls[3].method, "finish");
    EXPECT_EQ(calls[3].args, std::vector<engine::JavaValue>{true});
    EXPECT_EQ(calls[4].kind, AndroidCallKind::Activity);
}

TEST_F(ZqAndroidBridgeTest, AMissingBridgeClassFallsBackToTheSecondClassThenToTheActivity) {
    const std::string fallback(AndroidBridge::fallbackBridgeClass());
    java.setClassAvailable(std::string(AndroidBridge::kBridgeClass), false);
    {
        LogCapture log;
        AndroidBridge::Instance().CallFun("showToast", {std::string("hi")});
        EXPECT_EQ(log.texts(LogLevel::Warning), std::vector<std::string>{kMissingMain});
        EXPECT_EQ(bridge.calls().back().kind, AndroidCallKind::Static);
        EXPECT_EQ(bridge.calls().back().className, fallback);
    }

    engine::testing::TestWorld other;  // a fresh World makes a fresh bridge
    // The new world needs a runtime of its own: the missing class was scripted on the first
    // world's one.
    auto& otherJava = other.service<engine::AndroidBridge>().setRuntime(
        std::make_unique<engine::ScriptedJavaRuntime>());
    otherJava.setClassAvailable(std::string(AndroidBridge::kBridgeClass), false);
    otherJava.setClassAvailable(fallback, false);
    LogCapture log;
    AndroidBridge& zq = AndroidBridge::Instance();
    // Both warnings come from Instance() itself, in lookup order, before a call is made.
    EXPECT_EQ(log.texts(LogLevel::Warning),
              (std::vector<std::string>{
                  kMissingMain, "AndroidBridge:OnsingletonInit can't find '" + fallback + "'"}));
    EXPECT_FALSE(zq.androidBridgeClass());
    zq.CallFun("shockPhone");
    const engine::AndroidCall& call = other.service<engine::AndroidBridge>().calls().back();
    EXPECT_EQ(call.kind, AndroidCallKind::Activity);
    EXPECT_EQ(call.method, "shockPhone");
}

TEST_F(ZqAndroidBridgeTest, TheFallbackClassIsASetting) {
    // The setting is static and outlasts the world, so the old value is kept and put back for
    // later tests.
    const std::string previous = AndroidBridge::fallbackBridgeClass();
    AndroidBridge::setFallbackBridgeClass("com.example.Bridge");
    java.setClassAvailable(std::string(AndroidBridge::kBridgeClass), false);
    AndroidBridge::Instance().CallFun("setKeyEnable");
    AndroidBridge::setFallbackBridgeClass(previous);
    EXPECT_EQ(bridge.calls().back().className, "com.example.Bridge");
}

TEST_F(ZqAndroidBridgeTest, WithoutACurrentActivityTheBridgeIsNotMadeAndIsTriedAgainLater) {
    java.setCurrentActivity(false);
    // EXPECT_THROW checks only the type, so the inner catch compares the text and rethrows.
    EXPECT_THROW(
        {
            try {
                AndroidBridge::Instance();
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "AndroidManger curActivity is null !");
                throw;
            }
        },
        std::runtime_error);
    // The failed attempt left no instance behind, so the next Instance() call makes the bridge.
    java.setCurrentActivity(true);
    AndroidBridge::Instance().CallActivityFun("onResume");
    EXPECT_EQ(bridge.calls().back().method, "onResume");
}

}  // namespace
}  // namespace posegame::zq
