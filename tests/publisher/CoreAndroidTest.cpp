/*
 * Checks both directions of the traffic between CoreManager and the Java bridge class. A table
 * runs operations one by one and compares the single recorded call of each with the expected
 * method and arguments; a second test scripts Java answers and checks the C++ results made from
 * them. The last test uses a bare CoreBase, without a world, to pin the values returned where no
 * SDK stands behind it.
 */
#include "publisher/zq/CoreAndroid.h"

#include "publisher/zq/CoreManager.h"
#include "tests/publisher/PublisherFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace posegame::zq {
namespace {

using engine::JavaMap;
using engine::JavaReturn;
using engine::JavaValue;

using CoreAndroidTest = posegame::testing::PublisherFixture;

// One row of the table: the operation to run, then the Java method and the arguments, in order,
// that it must produce.
struct CallCase {
    std::function<void(CoreManager&)> operation;
    const char* method;
    std::vector<JavaValue> args;
};

TEST_F(CoreAndroidTest, EachOperationIsOneStaticCallOfTheBridgeClass) {
    // Two rows pass the address of this map and expect its contents as an argument, so it has to
    // outlive the loop.
    const JavaMap userinfo = {{"level", "3"}};
    // The setGameSystemUrl rows show two rules. A "/" is added to an address that lacks one at its
    // end. The version is sent only when it is above 2, compared part by part as numbers: "2" and
    // "2.0" are left out, while "2.0.1", "3" and "10" are sent.
    const CallCase cases[] = {
        {[](CoreManager& c) { c.OpenPrivacyPolicy(); }, "openPrivacyPolicy", {}},
        {[](CoreManager& c) { c.OpenUserAgreementByWeb(); }, "openUserAgreementByWeb", {}},
        {[](CoreManager& c) { c.OpenFeedback("u1", "Help"); },
         "openFeedback",
         {std::string("u1"), std::string("Help")}},
        {[](CoreManager& c) { c.GetPackageName(); }, "getPkgName", {}},
        {[](CoreManager& c) { c.GetAuthSwith(); }, "authState", {}},
        {[](CoreManager& c) { c.GetRedPacketSwitch(); },
         "getCustomSwitch",
         {std::string("redpacket")}},
        {[](CoreManager& c) { c.SpecialScreenCheck(); }, "checkHasCutout", {}},
        {[](CoreManager& c) { c.GetConfigValue("lawd"); }, "getConfigValue", {std::string("lawd")}},
        {[&](CoreManager& c) { c.NotifyNotification(7, "Come back", 1700000000000, 2, &userinfo); },
         "notifyNotification",
         {7, std::string("Come back"), int64_t{1700000000000}, 2, userinfo}},
        {[](CoreManager& c) { c.NotifyNotification(8, "b", 5, 0); },
         "notifyNotification",
         {8, std::string("b"), int64_t{5}, 0, std::monostate()}},
        {[](CoreManager& c) { c.CancleNotification(7); }, "cancleNotification", {7}},
        {[](CoreManager& c) { c.InitGameConfig(1, nullptr); }, "initGameConfig", {1}},
        {[](CoreManager& c) { c.RequestPermission({"CAMERA"}, nullptr); },
         "requestPermissions",
         {std::string("CAMERA")}},
        {[](CoreManager& c) {
             // Java gets one string, not a list: several permissions are joined with "#", and a
             // single one has no separator.
             c.RequestPermission({"CAMERA", "MIC", "GPS"}, nullptr);
         },
         "requestPermissions",
         {std::string("CAMERA#MIC#GPS")}},
        {[](CoreManager& c) { c.SumbitRankData("u1", 3, 900, 20, 80); },
         "sumbitRankData",
         {std::string("u1"), 3, 900, 20, 80}},
        {[](CoreManager& c) { c.getTasksActivities(); }, "getTasksActvitys", {}},
        {[](CoreManager& c) { c.setIsShowLog(true); }, "setLogFlag", {true}},
        {[&](CoreManager& c) {
             // The order changes on the way to Java: the numbers 1, 2, 3, 4 arrive as 2, 3, 4, 1,
             // and the three strings move to the end behind three empty ones.
             c.gameSystemLogin("o1", "Ann", "h.png", 1, 2, 3, 4, &userinfo, nullptr);
         },
         "gameSystemLogin",
         {std::string(), std::string(), std::string(), 2, 3, 4, 1, userinfo, std::string("o1"),
          std::string("Ann"), std::string("h.png")}},
        {[](CoreManager& c) { c.gameSystemQuery("L9", nullptr); },
         "gameSystemQuery",
         {std::string("L9"), std::string(), std::string(), std::string(), 0, 0, 0, 0,
          std::monostate(), std::string(), std::string(), std::string()}},
        {[](CoreManager& c) { c.gameSystemReport("L9", 1, 2, 3, nullptr, nullptr); },
         "gameSystemReport",
         {std::string("L9"), 1, 2, 3, std::monostate(), std::string(), std::string()}},
        {[](CoreManager& c) {
             // This overload keeps that order, with text in place of the map and the bool added as
             // a twelfth argument.
             c.gameSystemLogin("o1", "Ann", "h.png", 1, 2, 3, 4, "[1,2]", true, nullptr);
         },
         "gameSystemLogin",
         {std::string(), std::string(), std::string(), 2, 3, 4, 1, std::string("[1,2]"),
          std::string("o1"), std::string("Ann"), std::string("h.png"), true}},
        {[](CoreManager& c) {
             // Here all twelve values go through in the order given; the short form above fills
             // the ones it lacks with "", 0 or std::monostate.
             c.gameSystemQuery("L9", "pw", "e@x", "ann", 1, 2, 3, 4, "[]", "w", "n", "h", nullptr);
         },
         "gameSystemQuery",
         {std::string("L9"), std::string("pw"), std::string("e@x"), std::string("ann"), 1, 2, 3, 4,
          std::string("[]"), std::string("w"), std::string("n"), std::string("h")}},
        {[](CoreManager& c) { c.gameSystemReport("L9", 1, 2, 3, "[]", "g", "t", nullptr); },
         "gameSystemReport",
         {std::string("L9"), 1, 2, 3, std::string("[]"), std::string("g"), std::string("t")}},
        {[](CoreManager& c) { c.setGameSystemUrl("https://a.b/api", "2"); },
         "setGameSystemUrl",
         {std::string("https://a.b/api/")}},
        {[](CoreManager& c) { c.setGameSystemUrl("https://a.b/", "10"); },  // 10 is above 2
         "setGameSystemUrl",
         {std::string("https://a.b/"), std::string("10")}},
        {[](CoreManager& c) { c.setGameSystemUrl("https://a.b/", "2.0"); },
         "setGameSystemUrl",
         {std::string("https://a.b/")}},
        {[](CoreManager& c) { c.setGameSystemUrl("https://a.b/", "2.0.1"); },
         "setGameSystemUrl",
         {std::string("https://a.b/"), std::string("2.0.1")}},
        {[](CoreManager& c) { c.setGameSystemUrl("https://a.b/", "v3"); },  // logged, not sent
         "setGameSystemUrl",
         {std::string("https://a.b/")}},
        {[](CoreManager& c) { c.setGameSystemUrl("https://a.b/", "3"); },
         "setGameSystemUrl",
         {std::string("https://a.b/"), std::string("3")}},
    };
    CoreManager& core = *CoreManager::Instance();
    for (const CallCase& c : cases) {
        SCOPED_TRACE(c.method);
        // Drops the previous row's call, so the size check below counts this row alone.
        bridge.clearRecords();
        c.operation(core);
        // Guards front(), which must not be used on an empty list; a failure also ends the test,
        // leaving later rows unchecked.
        ASSERT_EQ(bridge.calls().size(), 1u);
        const engine::AndroidCall& call = bridge.calls().front();
        EXPECT_EQ(call.kind, engine::AndroidCallKind::Static);
        // Spelled out instead of using kBridgeClass, so a change of that constant fails here.
        EXPECT_EQ(call.className, "com.tarquel.game.AndroidBridge");
        EXPECT_EQ(call.method, c.method);
        EXPECT_EQ(call.args, c.args);
    }
}

// An int flag is true only when it equals 1: openDeepLink answers 1 and gives true, openZfbDp
// answers 2 and gives false although 2 is not zero.
TEST_F(CoreAndroidTest, ResultsComeFromJavaAndIntFlagsMeanOne) {
    java.setAnswer("getChannel", std::string("oppo"));
    java.setAnswer("getNetState", 2);
    java.setAnswer("getAuditSwitch", false);
    java.setAnswer("openDeepLink", 1);
    java.setAnswer("openZfbDp", 2);
    CoreManager& core = *CoreManager::Instance();
    EXPECT_EQ(core.GetChannel(), "oppo");
    EXPECT_EQ(core.GetNetState(), 2);
    EXPECT_FALSE(core.GetAuditSwitch());
    EXPECT_TRUE(core.openDeepLink("alipays://x"));
    EXPECT_FALSE(core.openZfbDp());
    // Index 3 is openDeepLink, the fourth operation above, as each makes one call. Java is asked
    // for an int even though the C++ method returns a bool.
    EXPECT_EQ(bridge.calls()[3].returns, JavaReturn::Int);
}

// Needs no fixture because these defaults come from the object alone. They are not uniform: the
// two checks and the module query say yes, while the permission query says no.
TEST(CoreBaseTest, DefaultsOfAPlatformWithoutTheSdk) {
    CoreBase base;
    EXPECT_EQ(base.GetChannel(), "");
    EXPECT_EQ(base.GetNetState(), -1);
    EXPECT_TRUE(base.SpecialScreenCheck());
    EXPECT_TRUE(base.GetAuditSwitch());
    EXPECT_TRUE(base.IsExistModule("pay"));
    EXPECT_FALSE(base.GrantedPermission("CAMERA"));
    EXPECT_EQ(base.GetAuthState(), 0);
}

}  // namespace
}  // namespace posegame::zq
