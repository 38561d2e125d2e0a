/*
 * Checks the static CorvantideVantor calls in a bare world with no SDK object, then in one whose
 * WesternSdk runs on a scripted backend. Without the object, the calls must fall back to a default
 * or run the caller's action themselves. With it, the tests play the SDK's side through its report
 * calls and prepared answers, then read the calls it recorded.
 */
#include "publisher/western/CorvantideVantor.h"

#include "engine/western/ScriptedWesternSdkBackend.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace posegame {
namespace {

using engine::TrackingAuthorization;
using engine::WesternSdk;
using engine::WesternSdkCallKind;

TEST(CorvantideVantorTest, WithoutTheSdkObjectEveryOperationTakesItsMissingBranch) {
    engine::testing::TestWorld world;
    // Both subscriptions count into this number, so 0 at the end shows that neither was called
    // back.
    int loaded = 0;
    CorvantideVantor::OnLoadedEvent(world, [&](bool, const std::string&) { ++loaded; });
    CorvantideVantor::OnReadyEvent(world, [&] { ++loaded; });
    CorvantideVantor::Init(world);
    EXPECT_FALSE(CorvantideVantor::IsReady(world));
    CorvantideVantor::NotifyLevelStarted(world, 3, std::nullopt);

    std::vector<std::string> ran;
    CorvantideVantor::NotifyLevelCompleted(
        world, 3, [&] { ran.push_back("completed"); }, std::nullopt);
    CorvantideVantor::NotifyLevelFailed(
        world, 3, [&] { ran.push_back("failed"); }, std::nullopt);
    CorvantideVantor::OpenPrivacy(world, [&] { ran.push_back("privacy"); });
    // No frame has run since the calls, so a deferred action would be missing here, and one run
    // twice would show up.
    EXPECT_EQ(ran, (std::vector<std::string>{"completed", "failed", "privacy"}))
        << "each action runs at once";

    EXPECT_EQ(CorvantideVantor::GetConfigValue(world, "InterstitialsTimer", 20), 20);
    EXPECT_FALSE(CorvantideVantor::IsAttAuthorizationRequired(world));
    // Starts empty, so a callback that never runs can be told from one that answers NotDetermined.
    std::optional<TrackingAuthorization> status;
    CorvantideVantor::RequestAttAuthorization(world, [&](TrackingAuthorization s) { status = s; });
    EXPECT_EQ(status, TrackingAuthorization::NotDetermined);
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(CorvantideVantor::sdk(world), nullptr) << "no operation creates the SDK's object";
}

class CorvantideVantorWithSdkTest : public ::testing::Test {
protected:
    engine::testing::TestWorld world;
    // Members initialise in declaration order: the world, its SDK, then the backend installed in
    // it. Reordering them would use a reference before it is bound.
    WesternSdk& sdk = world.service<WesternSdk>();
    engine::ScriptedWesternSdkBackend& backend =
        sdk.setBackend(std::make_unique<engine::ScriptedWesternSdkBackend>());
};

TEST_F(CorvantideVantorWithSdkTest, ConfigValuesAreIntegersOrTheDefault) {
    struct Case {
        const char* name;
        std::optional<engine::WesternConfigValue> value;
        int expected;
    };
    // Text is parsed and an integer is taken as it is, but the double 30.0 isn't converted and
    // yields the default. That default, 20, differs from both accepted values, so a fallback can't
    // pass for a hit.
    const Case cases[] = {
        {"missing", std::nullopt, 20},
        {"decimal text", std::string("30"), 30},
        {"text that is no number", std::string("abc"), 20},
        {"whole number", int64_t{45}, 45},
        {"another kind", 30.0, 20},
    };
    for (const Case& c : cases) {
        if (c.value) {
            backend.setConfigValue(c.name, *c.value);
        }
        EXPECT_EQ(CorvantideVantor::GetConfigValue(world, c.name, 20), c.expected) << c.name;
    }
}

TEST_F(CorvantideVantorWithSdkTest, OperationsReachTheSdk) {
    std::vector<std::string> events;
    CorvantideVantor::OnLoadedEvent(world, [&](bool ok, const std::string&) {
        events.push_back(ok ? "loaded" : "load failed");
    });
    CorvantideVantor::OnReadyEvent(world, [&] { events.push_back("ready"); });
    CorvantideVantor::Init(world);
    // Init alone doesn't make the SDK ready; the ready report below does.
    EXPECT_FALSE(CorvantideVantor::IsReady(world));
    sdk.reportLoaded(true, "");
    sdk.reportReady();
    EXPECT_TRUE(CorvantideVantor::IsReady(world));

    CorvantideVantor::NotifyLevelStarted(world, 4, std::nullopt);
    CorvantideVantor::NotifyLevelCompleted(
        world, 4, [&] { events.push_back("handled"); }, std::nullopt);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "ready", "handled"}));

    EXPECT_TRUE(CorvantideVantor::IsAttAuthorizationRequired(world));
    backend.setTrackingAnswer(TrackingAuthorization::Denied);
    std::optional<TrackingAuthorization> status;
    CorvantideVantor::RequestAttAuthorization(world, [&](TrackingAuthorization s) { status = s; });
    EXPECT_EQ(status, TrackingAuthorization::Denied);
    EXPECT_FALSE(CorvantideVantor::IsAttAuthorizationRequired(world));

    const auto& calls = sdk.calls();
    // Init, the two level notices and the tracking request make four; the queries and
    // subscriptions leave no record. This asserts because the lines below index up to 3.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].kind, WesternSdkCallKind::Initialise);
    EXPECT_EQ(calls[1].kind, WesternSdkCallKind::LevelStarted);
    EXPECT_EQ(calls[2].kind, WesternSdkCallKind::LevelCompleted);
    EXPECT_EQ(calls[2].level, 4);
    EXPECT_EQ(calls[2].levelName, std::nullopt);
    EXPECT_EQ(calls[3].kind, WesternSdkCallKind::RequestTrackingAuthorization);
}

}  // namespace
}  // namespace posegame
