#pragma once
// The publisher layer's advertisement facade: opens ads by placement name and keeps, per
// placement, the callbacks waiting for the Java side's answers ("VideoCallBack", "AdStart",
// "MsgCallBack", "CoolSplashCallBack" to the object "ADManager"), the audio muted while a
// full-screen ad waits for its result, and the routines that open a placement once it is
// ready. One per World (ADManager::Instance()); main thread only.

#include "engine/core/Ref.h"
#include "publisher/zq/ADBase.h"
#include "publisher/zq/ADParam.h"
#include "publisher/zq/ADResult.h"
#include "publisher/zq/CoolSplash.h"
#include "publisher/zq/MonoSingleton.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace posegame::zq {

class ADManager : public MonoSingleton<ADManager, ADBase> {
public:
    using ADCallback = std::function<void(ADResult result, ADParam param)>;
    using AdStartCallback = std::function<void(bool playEnable, std::string adName)>;
    using CoolSplashDelegate = std::function<void(CoolSplash status, std::string info)>;
    using AdClickedCallback = std::function<void(std::string positionName)>;

    /// A result callback still waiting for its ad's answer.
    struct WaitingResult {
        ADCallback callback;
        bool muted = false;   ///< this ad holds the audio mute
        uint64_t ticket = 0;  ///< tells a later open of the placement from this one
    };
    /// The two callbacks of a native message ad: shown, and failed or closed.
    struct MessageCallbacks {
        ADCallback shown;
        ADCallback ended;
    };

    static void describe(engine::TypeBuilder<ADManager>& type);
    /// Makes the Android implementation when there is none.
    void init() override;

    /// Opens `adName` when it is ready (the banner always). With a result callback the audio
    /// is muted (unless already paused) until the answer, or until `resultTimeout` seconds of
    /// real time pass without one, which ends the ad as Failed. Not ready: the callback
    /// receives NotReady at once.
    void OpenAd(const std::string& adName, ADCallback callBackFun = nullptr,
                AdStartCallback adStartFun = nullptr);
    bool IsAdReady(const std::string& adName) { return platform().IsAdReady(adName); }
    bool IsAdBeOpenInLevel(const std::string& adName, int level) {
        return platform().IsAdBeOpenInLevel(adName, level);
    }
    /// A self-rendered ad drawn in `rect`, converted to screen pixels.
    void OpenYsAd(const engine::RectTransform& rect, const std::string& adName);
    /// The same from a rectangle in canvas units and the canvas size.
    void OpenYsAd(const std::string& adName, float width, float height, float x, float y,
                  float winSizeW, float winSizeH);
    /// A native ad drawn in `rect`, converted to screen pixels.
    void OpenNativeAd(const engine::RectTransform& rect, const std::string& adName);
    void OpenAd(const std::string& adName, float width, float height, float x, float y,
                float winSizeW, float winSizeH);
    /// Pixel forms.
    void OpenAd(const std::string& adName, int width, int height, int x, int y) {
        platform().OpenAd(adName, width, height, x, y);
    }
    void OpenYsAd(const std::string& adName, int width, int height, int x, int y) {
        platform().OpenYsAd(adName, width, height, x, y);
    }
    /// Asks every second of real time whether `positionName` is ready and then runs `callback`
    /// once (also while game time is stopped); a
    /// placement already waiting is refused with a warning.
    void ExecuteWhenAdReady(const std::string& positionName, std::function<void()> callback);
    /// OpenYsAd(rect, positionName) once the placement is ready (nothing if rect is gone).
    void OpenYsAdWhenReady(const engine::RectTransform& rect, const std::string& positionName);
    void OpenYsAdWhenReady(const std::string& positionName, float width, float height, float x,
                           float y, float winSizeW, float winSizeH);
    /// Stops the placement's ready poll and closes it.
    void CloseAd(const std::string& adName);

    /// A native message ad in `showRect`, clickable in `clickRect`; both callbacks required.
    void ShowMsgAD(const std::string& adName, const engine::RectTransform& showRect,
                   const std::vector<const engine::RectTransform*>& clickRect,
                   ADCallback callBackFun1, ADCallback callBackFun2);
    void CloseMSGAD(const std::string& adName);
    /// {"w":W,"h":H,"x":X,"y":Y} in screen pixels; "{}" for a rect on no canvas.
    std::string GetRectJson(const engine::RectTransform& rect);

    void AdClicked(const std::string& positionName);
    void RegisterAdClickedCallFun(AdClickedCallback callFun) { adClicked_ = std::move(callFun); }
    void UnRegisterAdClickedCallFun() { adClicked_ = nullptr; }
    void SetCoolSplashCallBack(CoolSplashDelegate callBack) { coolSplash_ = std::move(callBack); }

    void SetWakeAdFlag(bool isHide) { platform().SetHideAdFlag(isHide); }
    bool GetWakeAdFlag() { return platform().GetHideAdFlag(); }
    void OpenAutoPos(const std::string& pos) { platform().OpenAutoPos(pos); }
    void CloseAutoPos(const std::string& pos) { platform().CloseAutoPos(pos); }
    int GetBannerHeight() { return platform().GetBannerHeight("banner"); }
    std::string GetAdPositionParam(const std::string& adName, const std::string& param) {
        return platform().GetAdPositionParam(adName, param);
    }
    bool IsAdTypeExist(const std::string& adType) { return platform().IsAdTypeExist(adType); }
    int GetVideoLimitOpenNum() { return platform().GetVideoLimitOpenNum(); }
    std::string GetNativeData(const std::string& posName) {
        return platform().GetNativeData(posName);
    }
    void SetIsShowPcAd(bool isShow) { platform().SetIsShowPcAd(isShow); }

    // Answers from Java (messages to "ADManager").
    /// The result of an ad opened with a callback: JSON of an ADParam. Only a placement that
    /// still waits receives it; anything else is logged and dropped.
    void VideoCallBack(std::string param);
    /// "true#placement" or "false#placement": the ad starts (or cannot).
    void AdStart(std::string param);
    /// A native message ad's result: JSON of an ADParam.
    void MsgCallBack(std::string param);
    /// "status#info" of the splash ad.
    void CoolSplashCallBack(std::string param);

    /// Seconds of real time a result callback waits for its answer.
    float resultTimeout = 120;
    std::map<std::string, WaitingResult, std::less<>> callFunDt;
    std::map<std::string, AdStartCallback, std::less<>> callOnShowFunDt;
    std::map<std::string, MessageCallbacks, std::less<>> msgCallFunDt;
    /// The ready polls, by placement.
    std::map<std::string, engine::RoutineHandle, std::less<>> ysEnumDics;

private:
    /// Canvas units to screen pixels, truncated; nothing (logged) for an empty canvas.
    struct Pixels {
        int w, h, x, y;
    };
    std::optional<Pixels> toPixels(float width, float height, float x, float y, float winSizeW,
                                   float winSizeH);
    /// Ends the wait of `adName`: the mute released, then the callback called.
    void finishWait(const std::string& adName, ADResult result, ADParam param);
    engine::Routine waitForReady(std::string positionName, std::function<void()> callback);
    engine::Routine timeOut(std::string adName, uint64_t ticket, float seconds);

    AdClickedCallback adClicked_;
    CoolSplashDelegate coolSplash_;
    uint64_t nextTicket_ = 1;
};

}  // namespace posegame::zq
