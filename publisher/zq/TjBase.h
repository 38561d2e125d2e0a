#pragma once
// The platform interface of TjManager: statistics events as each platform sends them. Every
// default sends nothing; TjAndroid makes the Java calls. Attribute sets arrive as Java maps,
// JSON parameters as text. Owned by TjManager; main thread only.

#include "engine/android/JavaValue.h"

#include <string>

namespace posegame::zq {

class TjBase {
public:
    virtual ~TjBase() = default;
    virtual void init() {}

    virtual void TJCustomEvent(const std::string& eventId) {}
    virtual void TJCustomEvent(const std::string& eventId, const std::string& label) {}
    virtual void TJCustomEvent(const std::string& eventId, const engine::JavaMap& attributes) {}
    virtual void TJEventValue(const std::string& eventId, const engine::JavaMap& attributes,
                              int duration) {}
    virtual void StartLevel(const std::string& level) {}
    virtual void FinishLevel(const std::string& level, const std::string& score) {}
    virtual void FailLevel(const std::string& level, const std::string& score) {}
    virtual void TJPay(double money, double coin, int source) {}
    virtual void TJPayAndBuy(double money, const std::string& item, int number, double price,
                             int source) {}
    virtual void onPageStart(const std::string& sid) {}
    virtual void onPageEnd(const std::string& sid) {}
    virtual void TJChargeResult(const std::string& tradeId) {}
    /// "setTjParameter" with a JSON object.
    virtual void SetTjParameter(const std::string& json) {}
    virtual void SetTjArtifact(const std::string& json) {}
    virtual void SetCommonParameter(const std::string& json) {}
    virtual void SetALiYunUpData(const std::string& data) {}

    // No platform sends these yet.
    virtual void JxCallFunc(const std::string& funcName, const std::string& a, const std::string& b,
                            const std::string& c) {}
    virtual void TjSendShowEvent(const std::string& eventId, const std::string& value) {}
    virtual void TjSendClickEvent(const std::string& eventId, const std::string& value) {}
    virtual void TjSendVideoShowEvent(const std::string& eventId, const std::string& value) {}
    virtual void TjSendLevelEvent(const std::string& eventId, const std::string& value) {}
    virtual void TjSendAccountEvent(const std::string& eventId, const std::string& value) {}
    virtual void TjSendShareEvent(const std::string& eventId, const std::string& value) {}
    virtual void TjSendTrackingEvent(const std::string& eventId, const std::string& value) {}
    virtual void SetTjExtraData(const std::string& json) {}
    virtual void LoginPost() {}
};

}  // namespace posegame::zq
