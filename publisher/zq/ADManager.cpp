/*
 * Opening an ad by name stores the caller's callbacks under the placement and then calls the
 * platform object; Java's later answers are parsed and matched to those entries by name. A result
 * wait lives in callFunDt, and both the answer and the time-out end it through finishWait, which
 * gives back the audio mute before the callback runs. Rectangle opens take another path: canvas
 * units become screen pixels and no callback is stored. Ready polls are routines kept in
 * ysEnumDics until they fire or CloseAd stops them.
 */
#include "publisher/zq/ADManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Waits.h"
#include "engine/ui/RectTransform.h"
#include "publisher/zq/ADAndroid.h"
#include "publisher/zq/AnswerText.h"
#include "publisher/zq/CoreManager.h"
#include "publisher/zq/Log.h"
#include "publisher/zq/Sound.h"

#include <fmt/format.h>

namespace posegame::zq {

namespace {

constexpr std::string_view kTag = "AD";

void ignored(std::string_view answer, std::string_view why, std::string_view text) {
    AnswerText::ignored(kTag, answer, why, text);
}

/// An answer read as an ADParam. `complete` is false when a field held a value of the
/// wrong kind; nothing (logged) when the text is no JSON object or names no placement.
std::optional<ADParam> readParam(std::string_view answer, const std::string& text, bool& complete) {
    std::optional<nlohmann::json> json = AnswerText::parseObject(text);
    if (!json) {
        ignored(answer, "not a JSON object", text);
        return std::nullopt;
    }
    ADParam param;
    // adName is the first key read, so a later field of the wrong kind still leaves the placement
    // known: with adName "reward" and a bad ecpm, complete is false and param.adName is "reward".
    // VideoCallBack needs that to end the right wait.
    complete = ADParam::FromJson(*json, param);
    if (param.adName.empty()) {
        ignored(answer, "no placement (adName)", text);
        return std::nullopt;
    }
    return param;
}

}  // namespace

// Java's messages arrive under these strings, so they must stay as they are even if a C++ method
// is renamed.
void ADManager::describe(engine::TypeBuilder<ADManager>& type) {
    type.method("VideoCallBack", &ADManager::VideoCallBack)
        .method("AdStart", &ADManager::AdStart)
        .method("MsgCallBack", &ADManager::MsgCallBack)
        .method("CoolSplashCallBack", &ADManager::CoolSplashCallBack);
}

void ADManager::init() {
    // An implementation already in place is kept, so a second call neither replaces it nor runs
    // its init again.
    if (!mInterface) {
        mInterface = std::make_unique<ADAndroid>();
        mInterface->init();
    }
}

// Opening ------------------------------------------------------------------------------

void ADManager::OpenAd(const std::string& adName, ADCallback callBackFun,
                       AdStartCallback adStartFun) {
    Log::Debug(kTag, "ADManger OpenAd :" + adName);
    // The banner goes on to the platform even when it is not ready. For other placements nothing
    // has been stored or muted yet at this point, so the early return has nothing to undo.
    if (!IsAdReady(adName) && adName != "banner") {
        if (callBackFun) {
            // The ADParam is blank, without even the placement name, so the callback must judge by
            // its first argument.
            callBackFun(ADResult::NotReady, ADParam());
        }
        return;
    }
    // Without a result callback no wait is stored: the audio is left alone, no time-out runs, and
    // VideoCallBack drops the answer unless an earlier open of the placement still waits.
    if (callBackFun) {
        Sound& sound = world().service<Sound>();
        // Kept with the wait, because finishWait may call SoundOpen only for an ad that took the
        // mute itself.
        bool muted = sound.SoundMute();
        // One placement has one waiting result. The earlier callback is dropped without being
        // called, and a mute it held is released here because its entry is about to be
        // overwritten.
        if (auto earlier = callFunDt.find(adName); earlier != callFunDt.end()) {
            Log::Debug(kTag, "ADManager " + adName + ": the earlier result callback is replaced");
            if (earlier->second.muted) {
                sound.SoundOpen();
            }
        }
        // Time-out routines are not stopped when an answer arrives, so each wait gets its own
        // number for the routine to check on waking. The limit is passed by value, so a later
        // change of resultTimeout affects new waits only.
        uint64_t ticket = nextTicket_++;
        callFunDt[adName] = WaitingResult{std::move(callBackFun), muted, ticket};
        startRoutine(timeOut(adName, ticket, resultTimeout));
    }
    if (adStartFun) {
        callOnShowFunDt[adName] = std::move(adStartFun);
    }
    // Called last, so that an answer arriving during the call already finds its callbacks.
    platform().OpenAd(adName);
}

std::optional<ADManager::Pixels> ADManager::toPixels(float width, float height, float x, float y,
                                                     float winSizeW, float winSizeH) {
    Log::Debug(kTag, "winSizeW:{0} winSizeH:{1}",
               {fmt::format("{}", winSizeW), fmt::format("{}", winSizeH)});
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes;
    // either would spoil the divisions below.
    if (!(winSizeW > 0) || !(winSizeH > 0)) {
        Log::Error(kTag, "the canvas has no size; the ad is not placed");
        return std::nullopt;
    }
    // Each axis has its own scale. On a screen 1920 wide with a canvas 960 wide, sx is 2, and a
    // width of 100.4 becomes 200.8, cut to 200.
    float sx = world().screen().width() / winSizeW;
    float sy = world().screen().height() / winSizeH;
    return Pixels{static_cast<int>(sx * width), static_cast<int>(sy * height),
                  static_cast<int>(sx * x), static_cast<int>(sy * y)};
}

void ADManager::OpenYsAd(const engine::RectTransform& rect, const std::string& adName) {
    // A rectangle that cannot be converted opens nothing, and the caller is not told.
    if (std::optional<NativeParam> param = CoreManager::Instance()->ConvertNativeParam(rect)) {
        OpenYsAd(adName, param->width, param->height, param->x, param->y, param->winWidth,
                 param->winHeight);
    }
}

void ADManager::OpenYsAd(const std::string& adName, float width, float height, float x, float y,
                         float winSizeW, float winSizeH) {
    std::optional<Pixels> pixels = toPixels(width, height, x, y, winSizeW, winSizeH);
    if (!pixels) {
        return;
    }
    Log::Debug(kTag, "openYsAd: w: {0}  h:{1}  x:{2}  y:{3}, {4},{5}",
               {std::to_string(pixels->w), std::to_string(pixels->h), std::to_string(pixels->x),
                std::to_string(pixels->y), std::to_string(world().screen().width()),
                std::to_string(world().screen().height())});
    platform().OpenYsAd(adName, pixels->w, pixels->h, pixels->x, pixels->y);
}

void ADManager::OpenNativeAd(const engine::RectTransform& rect, const std::string& adName) {
    if (std::optional<NativeParam> param = CoreManager::Instance()->ConvertNativeParam(rect)) {
        OpenAd(adName, param->width, param->height, param->x, param->y, param->winWidth,
               param->winHeight);
    }
}

void ADManager::OpenAd(const std::string& adName, float width, float height, float x, float y,
                       float winSizeW, float winSizeH) {
    std::optional<Pixels> pixels = toPixels(width, height, x, y, winSizeW, winSizeH);
    if (!pixels) {
        return;
    }
    Log::Debug(kTag, " w: {0}  h:{1}  x:{2}  y:{3}, {4},{5}",
               {std::to_string(pixels->w), std::to_string(pixels->h), std::to_string(pixels->x),
                std::to_string(pixels->y), std::to_string(world().screen().width()),
                std::to_string(world().screen().height())});
    platform().OpenAd(adName, pixels->w, pixels->h, pixels->x, pixels->y);
}

// Waiting for readiness ----------------------------------------------------------------

void ADManager::ExecuteWhenAdReady(const std::string& positionName,
                                   std::function<void()> callback) {
    // The poll already running keeps its own callback; the new one is dropped and never called.
    if (ysEnumDics.contains(positionName)) {
        engine::Log::warning("Don't open same positionName repeated!");
        return;
    }
    ysEnumDics[positionName] = startRoutine(waitForReady(positionName, std::move(callback)));
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references would dangle after the first wait.
engine::Routine ADManager::waitForReady(std::string positionName, std::function<void()> callback) {
    do {
        // Waiting comes before the first check, so even a ready placement opens about a second
        // later. It also means ExecuteWhenAdReady has stored the handle before the erase below can
        // run.
        co_await engine::realtimeSeconds(1.0);
    } while (!IsAdReady(positionName));
    Log::Debug(kTag, "ExecuteWhenAdReady callback");
    // Erased before the callback runs, so the callback may queue the same placement again, and a
    // CloseAd inside it does not stop the routine that is calling it.
    ysEnumDics.erase(positionName);
    callback();
}

void ADManager::OpenYsAdWhenReady(const engine::RectTransform& rect,
                                  const std::string& positionName) {
    // The rectangle may be destroyed while the poll runs, so it is looked up again when the
    // placement is ready. Its position is converted at that moment too, not when the request was
    // made.
    engine::Ref<const engine::RectTransform> slot(&rect);
    ExecuteWhenAdReady(positionName, [this, slot, positionName] {
        if (const engine::RectTransform* target = slot.get()) {
            OpenYsAd(*target, positionName);
        } else {
            Log::Error(kTag, positionName + " is ready but its slot is gone; nothing opened");
        }
    });
}

void ADManager::OpenYsAdWhenReady(const std::string& positionName, float width, float height,
                                  float x, float y, float winSizeW, float winSizeH) {
    // The rectangle and canvas size are copied now, but the screen size is read when the ad opens.
    ExecuteWhenAdReady(positionName, [=, this] {
        OpenYsAd(positionName, width, height, x, y, winSizeW, winSizeH);
    });
}

void ADManager::CloseAd(const std::string& adName) {
    Log::Debug(kTag, "ADManger CloseAd : " + adName);
    // The entry has to go along with the routine, or ExecuteWhenAdReady would refuse this
    // placement from then on. A result wait in callFunDt is left as it is and still ends by its
    // answer or time-out.
    if (auto poll = ysEnumDics.find(adName); poll != ysEnumDics.end()) {
        stopRoutine(poll->second);
        ysEnumDics.erase(poll);
    }
    platform().CloseAd(adName);
}

// Native message ads -------------------------------------------------------------------

std::string ADManager::GetRectJson(const engine::RectTransform& rect) {
    std::optional<NativeParam> param = CoreManager::Instance()->ConvertNativeParam(rect);
    std::optional<Pixels> pixels = param ? toPixels(param->width, param->height, param->x, param->y,
                                                    param->winWidth, param->winHeight)
                                         : std::nullopt;
    if (!pixels) {
        return "{}";
    }
    // Doubled braces are fmt's escape for literal ones, giving for example
    // {"w":200,"h":100,"x":0,"y":50}.
    return fmt::format(R"({{"w":{},"h":{},"x":{},"y":{}}})", pixels->w, pixels->h, pixels->x,
                       pixels->y);
}

void ADManager::ShowMsgAD(const std::string& adName, const engine::RectTransform& showRect,
                          const std::vector<const engine::RectTransform*>& clickRect,
                          ADCallback callBackFun1, ADCallback callBackFun2) {
    Log::Debug(kTag, "ADManger ShowMsgAD : " + adName);
    // Both are checked here because MsgCallBack calls whichever one it picks without testing it.
    if (!callBackFun1 || !callBackFun2) {
        Log::Error(kTag, "AddCallBackFun callBackFun is null !");
        return;
    }
    msgCallFunDt[adName] = MessageCallbacks{std::move(callBackFun1), std::move(callBackFun2)};
    std::string json = R"({"showRect":)" + GetRectJson(showRect) + R"(,"clickRect":[)";
    for (size_t i = 0; i < clickRect.size(); ++i) {
        // A null or unplaceable rectangle becomes "{}" instead of being skipped, so the array
        // keeps the order and length of clickRect.
        json += (i == 0 ? "" : ",") + (clickRect[i] ? GetRectJson(*clickRect[i]) : "{}");
    }
    json += "]}";
    Log::Debug(kTag, "ADManger ShowMsgAD json : " + json);
    platform().ShowMsgAD(adName, json);
}

void ADManager::CloseMSGAD(const std::string& adName) {
    Log::Debug(kTag, "ADManger CloseMSGAD : " + adName);
    // Once the entry is gone, an answer that still comes for this placement is logged and dropped.
    msgCallFunDt.erase(adName);
    platform().CloseMSGAD(adName);
}

void ADManager::AdClicked(const std::string& positionName) {
    if (adClicked_) {
        adClicked_(positionName);
    }
}

// Answers from Java --------------------------------------------------------------------

void ADManager::finishWait(const std::string& adName, ADResult result, ADParam param) {
    // The caller must have checked that adName is waiting; the iterator is used untested. The
    // entry is moved out and erased before the callback runs, so the callback may open the same
    // placement again without its new wait being erased.
    auto waiting = callFunDt.find(adName);
    WaitingResult entry = std::move(waiting->second);
    callFunDt.erase(waiting);
    if (entry.muted) {
        world().service<Sound>().SoundOpen();
    }
    if (entry.callback) {
        entry.callback(result, std::move(param));
    }
}

engine::Routine ADManager::timeOut(std::string adName, uint64_t ticket, float seconds) {
    co_await engine::realtimeSeconds(seconds);
    auto waiting = callFunDt.find(adName);
    // Say ticket 1 is answered after 5 seconds and the placement is opened again as ticket 2. When
    // the first routine wakes it finds ticket 2 and leaves, and the second wait keeps its full
    // time.
    if (waiting == callFunDt.end() || waiting->second.ticket != ticket) {
        co_return;  // answered, or opened again since
    }
    Log::Error(kTag, fmt::format("ADManager {}: no result within {} s; the ad ends as failed",
                                 adName, seconds));
    // Java sent nothing, so an answer is made up with the name and the failed code, letting the
    // callback read it like a real one. Should Java answer later, VideoCallBack finds no wait and
    // drops it.
    ADParam param;
    param.adName = adName;
    param.adResult = static_cast<int>(ADResult::Failed);
    finishWait(adName, ADResult::Failed, std::move(param));
}

void ADManager::VideoCallBack(std::string param) {
    Log::Debug(kTag, "ADManager VideoCallBack param = " + param);
    if (AnswerText::isBlank(param)) {
        ignored("VideoCallBack", "empty", param);
        return;
    }
    // The '#' count is taken over the whole text, values inside the JSON included: five '#' signs
    // make six fields and the answer is dropped, leaving the wait to its time-out.
    if (AnswerText::split(param, '#', 7).size() > 5) {
        ignored("VideoCallBack", "more than five '#' fields", param);
        return;
    }
    bool complete = true;
    std::optional<ADParam> answer = readParam("VideoCallBack", param, complete);
    if (!answer) {
        return;
    }
    Log::Debug(kTag, "ADManager positionName = " + answer->adName);
    if (!callFunDt.contains(answer->adName)) {
        ignored("VideoCallBack", "the placement was not opened or has had its result", param);
        return;
    }
    ADResult result = answer->GetResult();
    // A damaged answer still ends the wait, since the placement is known; dropping it would keep
    // the audio muted until the time-out. It must not count as a success, whatever adResult says.
    if (!complete) {
        ignored("VideoCallBack", "a field of the wrong kind; the ad ends as failed", param);
        result = ADResult::Failed;
    }
    Log::Debug(kTag, "ADManager ecpm = " + std::to_string(answer->ecpm));
    // Copied because the answer is moved into the call below, which would empty a name passed by
    // reference from it.
    std::string adName = answer->adName;
    std::string openType = answer->openType;
    finishWait(adName, result, std::move(*answer));
    Log::Debug(kTag, "ADManager openType = " + openType);
}

void ADManager::AdStart(std::string param) {
    Log::Debug(kTag, "AdStart param = " + param);
    if (AnswerText::isBlank(param)) {
        return;
    }
    std::vector<std::string> parts = AnswerText::split(param, '#', 2);
    if (parts.size() < 2) {
        ignored("AdStart", "no flag#placement", param);
        return;
    }
    auto waiting = callOnShowFunDt.find(parts[1]);
    if (waiting == callOnShowFunDt.end()) {
        // Opening a placement without a start callback is ordinary: nothing to tell.
        Log::Debug(kTag, "AdStart: no start callback waits for " + parts[1]);
        return;
    }
    // Taken out before the call, so it runs once per registration and may itself open the
    // placement with a new start callback. Only the exact text "true" counts as started.
    AdStartCallback callback = std::move(waiting->second);
    callOnShowFunDt.erase(waiting);
    callback(parts[0] == "true", parts[1]);
}

void ADManager::MsgCallBack(std::string param) {
    Log::Debug(kTag, "ADManager MsgCallBack param = " + param);
    bool complete = true;
    std::optional<ADParam> answer = readParam("MsgCallBack", param, complete);
    if (!answer) {
        return;
    }
    // Unlike in VideoCallBack, a damaged answer is dropped here: no mute or time-out hangs on it,
    // and the entry stays for the next answer.
    if (!complete) {
        ignored("MsgCallBack", "a field of the wrong kind", param);
        return;
    }
    auto shown = msgCallFunDt.find(answer->adName);
    if (shown == msgCallFunDt.end()) {
        ignored("MsgCallBack", "no message ad of that placement is shown", param);
        return;
    }
    // Success goes to the shown callback, Failed and NotReady to the ended one. The entry is not
    // erased, so one ad can report shown first and ended later, until CloseMSGAD removes it.
    ADResult result = answer->GetResult();
    // Copied: a callback may close the ad, which drops the entry.
    ADCallback callback = result == ADResult::Success ? shown->second.shown : shown->second.ended;
    callback(result, std::move(*answer));
}

void ADManager::CoolSplashCallBack(std::string param) {
    Log::Debug(kTag, "ADManager CoolSplashCallBack param = " + param);
    // A status may come as a number or a word, and "0" and "Show" mean the same. The match is
    // exact, including case.
    static const std::map<std::string, CoolSplash, std::less<>> kStatus = {
        {"0", CoolSplash::Show},
        {"Show", CoolSplash::Show},
        {"1", CoolSplash::Error},
        {"2", CoolSplash::Close},
        {"Loading", CoolSplash::Loading},
        {"OpenSuccess", CoolSplash::OpenSuccess},
        {"OpenFail", CoolSplash::OpenFail},
    };
    std::vector<std::string> parts = AnswerText::split(param, '#', 2);
    auto status = kStatus.find(parts[0]);
    if (status == kStatus.end()) {
        ignored("CoolSplashCallBack", "an unknown status", param);
        return;
    }
    if (!coolSplash_) {
        ignored("CoolSplashCallBack", "no splash callback is set", param);
        return;
    }
    // The delegate stays set and is called for every known status; without a '#' part the info is
    // empty.
    coolSplash_(status->second, parts.size() > 1 ? parts[1] : "");
}

}  // namespace posegame::zq
