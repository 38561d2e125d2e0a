// The publisher layer's answer handlers on arbitrary text: the first byte picks the handler,
// the rest is the answer Java sends, with requests of every kind waiting for it. Any crash,
// leak or exception escaping a handler is a bug.

#include "engine/android/AndroidBridge.h"
#include "engine/android/ScriptedJavaRuntime.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "publisher/PublisherTypes.h"
#include "publisher/zq/ADManager.h"
#include "publisher/zq/CoreManager.h"
#include "publisher/zq/SocialManager.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace {

using namespace posegame::zq;

/// Requests that leave a callback waiting for each kind of answer.
void waitForAnswers(CoreManager& core, ADManager& ads, SocialManager& social) {
    // A callback that ignores its answer, shared by the requests here that are answered with a
    // success flag and a text.
    auto result = [](bool, std::string) {};
    core.InitGameConfig(1, [](bool) {});
    // Two users, so that more than one report request has been made when a single answer comes in.
    for (const char* user : {"u1", "u2"}) {
        core.GetReportUserData(user, result);
    }
    core.gameSystemLogin("o", "n", "h", 1, 1, 1, 1, nullptr, result);
    core.openQuestionH5("w", result);
    core.getQuestionWinConfig(result);
    core.openSurveyH5("w", result);
    core.OnNeedPrivacyAuthorization(result);
    core.GetPrivacySetting(result);
    core.SetApkUpdateInfoCallBack([](UpdateInfo) {});
    core.GetServerTime([](std::string) {});
    core.AuthCertify("n", "c", [](int, std::string, int) {});
    core.RequestPermission({"A", "B"}, [](bool, Permission) {});
    core.OpenQuestionnaire("u", [](bool) {});
    core.GetAccountLevel(result);
    // Several placements are asked for, so an answer can concern one of them, another or none.
    for (const char* placement : {"a", "banner", "pass_mfzs"}) {
        ads.OpenAd(
            placement, [](ADResult, ADParam) {}, [](bool, std::string) {});
    }
    ads.SetCoolSplashCallBack([](CoolSplash, std::string) {});
    social.Login(LoginType::TYPE_WX, [](bool) {});
    social.GetUserInfo(LoginType::TYPE_WX, [](bool, SocialUserInfo) {});
    social.OpenWxCustomer("c", "u", [](int, std::string) {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A static initialiser runs once per process, so logging is switched off on the first input
    // only; the comma expression just gives the variable its value.
    static const bool quiet = (engine::Log::setEnabled(false), true);
    (void)quiet;
    // An empty input has no byte to pick a handler with, and size - 1 below would wrap round to a
    // huge length.
    if (size == 0) {
        return 0;
    }
    engine::World world;
    posegame::registerPublisherTypes(world.service<engine::TypeRegistry>());
    // The bridge takes over the runtime and returns a reference to it, through which its answers
    // are scripted.
    auto& java = world.service<engine::AndroidBridge>().setRuntime(
        std::make_unique<engine::ScriptedJavaRuntime>());
    // Set before any ad is asked for, so that OpenAd finds the ad ready.
    java.setAnswer("isAdReady", true);
    CoreManager& core = *CoreManager::Instance();
    ADManager& ads = *ADManager::Instance();
    SocialManager& social = *SocialManager::Instance();
    // Shortened so that it runs out within the frames at the end: 40 frames of 1/60 s are about
    // 0.67 s, more than 0.5 s.
    ads.resultTimeout = 0.5f;
    waitForAnswers(core, ads, social);

    using Handler = std::function<void(std::string)>;
    // The position in this list is what the input's first byte selects, so inserting or reordering
    // entries changes the meaning of saved inputs. The lambdas hold the managers by reference and
    // are called only within this function.
    const Handler handlers[] = {
        [&](std::string t) { core.GetGameConfigCallBack(t); },
        [&](std::string t) { core.GetQuestionDataCallBack(t); },
        [&](std::string t) { core.GetSurveyDataCallBack(t); },
        [&](std::string t) { core.ApkUpdateCallBack(t); },
        [&](std::string t) { core.ReportUserDataCallBack(t); },
        [&](std::string t) { core.DataCallBack(t); },
        [&](std::string t) { core.AuthCertifyCallBack(t); },
        [&](std::string t) { core.RequestPermissionsCallBack(t); },
        [&](std::string t) { core.QuestionnaireCallBack(t); },
        [&](std::string t) { core.AccountLevelCallBack(t); },
        [&](std::string t) { core.PrivacyCallBack(t); },
        [&](std::string t) { core.GetSceneNameCallBack(t); },
        [&](std::string t) { ads.VideoCallBack(t); },
        [&](std::string t) { ads.AdStart(t); },
        [&](std::string t) { ads.MsgCallBack(t); },
        [&](std::string t) { ads.CoolSplashCallBack(t); },
        [&](std::string t) { social.LoginCallBack(t); },
        [&](std::string t) { social.GetUserInfoCallBack(t); },
        [&](std::string t) { social.WxConsumerCallBack(t); },
    };
    // With the 19 handlers listed, a first byte of 20 gives 20 % 19 = 1, the question data
    // handler.
    constexpr size_t kHandlers = sizeof(handlers) / sizeof(handlers[0]);
    // Built with an explicit length, so zero bytes stay in the text; a one-byte input gives an
    // empty answer.
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // Twice: the second answer finds the callbacks the first one used gone.
    const Handler& handler = handlers[data[0] % kHandlers];
    handler(text);
    handler(text);
    world.runFrames(40, 1.0f / 60.0f);  // past the ads' result time-out
    return 0;
}
