/*
 * Checks the bridge through which the game calls Java methods and receives their answers as
 * messages. Calls go through a replaceable runtime: the default one finds every class and answers
 * with default values, while the scripted one returns what a test has prepared. The bridge records
 * the calls it makes and converts each answer to the type the caller asked for. Messages take
 * another path: they are queued and reach a named method of a named object in the next frame.
 */
#include "engine/android/AndroidBridge.h"

#include "engine/android/ScriptedJavaRuntime.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr std::string_view kBridgeClass = "com.tarquel.game.AndroidBridge";

// Receives messages in place of a game component. Messages name their method as text, so it must
// be listed in describe and the type added to the registry before one can arrive.
struct AnswerReceiver : Component {
    std::vector<std::string> answers;
    void GetGameConfigCallBack(std::string text) { answers.push_back(text); }
    static void describe(TypeBuilder<AnswerReceiver>& type) {
        type.method("GetGameConfigCallBack", &AnswerReceiver::GetGameConfigCallBack);
    }
};

class AndroidBridgeTest : public ::testing::Test {
protected:
    testing::TestWorld world;
    AndroidBridge& bridge = world.service<AndroidBridge>();
};

TEST_F(AndroidBridgeTest, DesktopFindsEverythingAnswersDefaultsAndRecordsEachCall) {
    std::optional<JavaClass> javaClass = bridge.findClass(kBridgeClass);
    std::optional<JavaObject> activity = bridge.currentActivity();
    ASSERT_TRUE(javaClass && activity);

    bridge.callStatic(*javaClass, "openPrivacyPolicy");
    // Without a scripted answer a call returns the default of the requested type: empty text,
    // false or 0.
    EXPECT_EQ(bridge.callStatic<std::string>(*javaClass, "getConfigValue", {"lawd"}), "");
    EXPECT_FALSE(bridge.callStatic<bool>(*javaClass, "isPatch"));
    EXPECT_EQ(bridge.callStatic<int32_t>(*javaClass, "getNetState"), 0);
    EXPECT_EQ(bridge.call<int64_t>(*activity, "getTime"), 0);
    JavaMap userInfo = {{"k", "v"}};
    // One argument for each kind of value a call can carry. 1700000000000 does not fit into 32
    // bits and has to travel as int64_t; std::monostate stands for no value.
    bridge.callStatic(*javaClass, "notifyNotification",
                      {7, "body", int64_t{1700000000000}, true, 2.5, userInfo, std::monostate{}});

    const auto& calls = bridge.calls();
    // Only method calls are recorded; findClass and currentActivity above leave no entry. Index 4
    // is therefore getTime and index 5 notifyNotification.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].kind, AndroidCallKind::Static);
    EXPECT_EQ(calls[0].className, kBridgeClass);
    EXPECT_EQ(calls[0].method, "openPrivacyPolicy");
    EXPECT_EQ(calls[1].args, std::vector<JavaValue>{std::string("lawd")});
    EXPECT_EQ(calls[1].returns, JavaReturn::String);
    EXPECT_EQ(calls[4].kind, AndroidCallKind::Activity);
    // A call on the activity carries no class from the caller, so it is recorded under the player
    // class.
    EXPECT_EQ(calls[4].className, AndroidBridge::kPlayerClass);
    const auto& args = calls[5].args;
    ASSERT_EQ(args.size(), 7u);
    // std::get throws if the argument was stored as another type, so these lines check the type as
    // well as the value, for example that the literal "body" did not turn into a bool.
    EXPECT_EQ(std::get<int32_t>(args[0]), 7);
    EXPECT_EQ(std::get<std::string>(args[1]), "body");
    EXPECT_EQ(std::get<int64_t>(args[2]), 1700000000000);
    EXPECT_EQ(std::get<bool>(args[3]), true);
    EXPECT_EQ(std::get<double>(args[4]), 2.5);
    EXPECT_EQ(std::get<JavaMap>(args[5]), userInfo);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(args[6]));
}

TEST_F(AndroidBridgeTest, ScriptedAnswersPerMethodAndRefusesAnswersOfAnotherType) {
    // The bridge owns the runtime from here on; the reference stays usable for scripting as long
    // as this runtime is installed.
    auto& java = bridge.setRuntime(std::make_unique<ScriptedJavaRuntime>());
    java.setAnswer("getChannel", std::string("oppo"));
    java.setAnswer("getAuditSwitch", true);
    java.setAnswer("getNetState", int64_t{3});  // a long that fits an int
    // 2^40 is 1099511627776, far beyond an int32_t. It must be refused and replaced by 0, not cut
    // down to its lower bits.
    java.setAnswer("getQuestionResState", int64_t{1} << 40);
    java.setAnswer("getPrjid", 12);  // not a string
    JavaClass javaClass = *bridge.findClass(kBridgeClass);
    JavaObject activity = *bridge.currentActivity();

    LogCapture log;
    EXPECT_EQ(bridge.callStatic<std::string>(javaClass, "getChannel"), "oppo");
    // Answers are looked up by method name alone, so the static call and the call on the activity
    // get the same one.
    EXPECT_EQ(bridge.call<std::string>(activity, "getChannel"), "oppo");
    EXPECT_TRUE(bridge.callStatic<bool>(javaClass, "getAuditSwitch"));
    EXPECT_EQ(bridge.callStatic<int32_t>(javaClass, "getNetState"), 3);
    // The same stored 3 is read as int and as long: whole numbers convert between the two widths
    // as long as the value fits.
    EXPECT_EQ(bridge.callStatic<int64_t>(javaClass, "getNetState"), 3);
    EXPECT_EQ(bridge.callStatic<int32_t>(javaClass, "getQuestionResState"), 0);
    EXPECT_EQ(bridge.callStatic<std::string>(javaClass, "getPrjid"), "");
    EXPECT_EQ(bridge.callStatic<std::string>(javaClass, "getAppName"), "");
    EXPECT_TRUE(log.contains(LogLevel::Error,
                             "AndroidBridge: com.tarquel.game.AndroidBridge.getPrjid answered a "
                             "value of type int where string was expected; using the default"));
    // The two refused answers are getQuestionResState and getPrjid. getAppName has no answer at
    // all, which gives the default without an error.
    EXPECT_EQ(log.count(LogLevel::Error), 2);
}

TEST_F(AndroidBridgeTest, ScriptedClassesAndActivityCanBeMissing) {
    auto& java = bridge.setRuntime(std::make_unique<ScriptedJavaRuntime>());
    java.setClassAvailable(std::string(kBridgeClass), false);
    java.setCurrentActivity(false);
    EXPECT_FALSE(bridge.findClass(kBridgeClass));
    // Availability is set per class, so hiding one leaves the others to be found. An empty name is
    // not found in any case.
    EXPECT_TRUE(bridge.findClass("com.other.Bridge"));
    EXPECT_FALSE(bridge.findClass(""));
    EXPECT_FALSE(bridge.currentActivity());
    // The change takes effect on the next lookup, so a class or activity that was missing before
    // must not be remembered as missing.
    java.setClassAvailable(std::string(kBridgeClass), true);
    java.setCurrentActivity(true);
    EXPECT_TRUE(bridge.findClass(kBridgeClass));
    EXPECT_TRUE(bridge.currentActivity());
}

TEST_F(AndroidBridgeTest, AnswerMessagesReachTheNamedObjectInTheNextFrame) {
    world.service<TypeRegistry>().add<AnswerReceiver>("AnswerReceiver");
    auto& receiver = world.createObject("CoreManager").addComponent<AnswerReceiver>();
    auto& java = bridge.setRuntime(std::make_unique<ScriptedJavaRuntime>());
    // Calling initGameConfig will now queue this message, as a device would answer through a
    // callback and not through the return value.
    java.addReply("initGameConfig", {"CoreManager", "GetGameConfigCallBack", "0"});

    world.frame();
    bridge.callStatic(*bridge.findClass(kBridgeClass), "initGameConfig", {1});
    bridge.sendMessage({"CoreManager", "GetGameConfigCallBack", "1#late"});
    // Nothing is delivered during the call itself; the receiver must not be entered while the
    // caller is still running.
    EXPECT_TRUE(receiver.answers.empty());
    world.frame();
    // Both messages arrive in one frame in the order they were queued: first the reply to the
    // call, then the one sent by hand.
    EXPECT_EQ(receiver.answers, (std::vector<std::string>{"0", "1#late"}));
    // Delivery does not remove messages from this list, which stays as a record for tests.
    EXPECT_EQ(bridge.messages().size(), 2u);
    EXPECT_EQ(bridge.messages()[0], (AndroidMessage{"CoreManager", "GetGameConfigCallBack", "0"}));
}

}  // namespace
}  // namespace engine
