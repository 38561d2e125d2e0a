#pragma once
// The platform interface of ADManager: showing, closing and asking about advertisements by
// placement name as each platform offers them. These defaults show nothing and answer false,
// 0 or ""; ADAndroid makes the Java calls. Owned by ADManager; main thread only.

#include <string>

namespace posegame::zq {

class ADBase {
public:
    virtual ~ADBase() = default;
    virtual void init() {}

    virtual void OpenAd(const std::string& adName) {}
    /// A native ad in a pixel rectangle of the screen.
    virtual void OpenAd(const std::string& adName, int width, int height, int x, int y) {}
    /// A self-rendered ad in a pixel rectangle of the screen.
    virtual void OpenYsAd(const std::string& adName, int width, int height, int x, int y) {}
    virtual void CloseAd(const std::string& adName) {}
    virtual bool IsAdReady(const std::string& adName) { return false; }
    /// The publisher's rule whether the placement may open in level number `level`.
    virtual bool IsAdBeOpenInLevel(const std::string& adName, int level) { return false; }
    virtual std::string GetAdPositionParam(const std::string& adName, const std::string& param) {
        return "";
    }
    virtual bool IsAdTypeExist(const std::string& adType) { return false; }
    virtual int GetVideoLimitOpenNum() { return 0; }
    virtual std::string GetNativeData(const std::string& posName) { return ""; }
    /// A native message ad; `rectInfo` is the JSON of its rectangles.
    virtual void ShowMsgAD(const std::string& posName, const std::string& rectInfo) {}
    virtual void CloseMSGAD(const std::string& posName) {}
    virtual void SetHideAdFlag(bool isHide) {}
    virtual bool GetHideAdFlag() { return false; }
    virtual void OpenAutoPos(const std::string& pos) {}
    virtual void CloseAutoPos(const std::string& pos) {}
    virtual int GetBannerHeight(const std::string& pos) { return 0; }
    virtual void SetIsShowPcAd(bool isShow) {}
};

}  // namespace posegame::zq
