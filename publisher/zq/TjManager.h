#pragma once
// The publisher layer's statistics: custom events with labels or attribute sets, level
// starts, completions and failures, payments, pages and JSON parameters, sent to the
// publisher's SDK through TjBase. JSON built here escapes its keys and values. One per World
// (TjManager::Instance()); main thread only.

#include "publisher/zq/MonoSingleton.h"
#include "publisher/zq/TjBase.h"
#include "publisher/zq/ToolManager.h"

#include <string>

namespace posegame::zq {

class TjManager : public MonoSingleton<TjManager, TjBase> {
public:
    /// Keys and values in order.
    using Attributes = ToolManager::TextDictionary;

    /// Makes the Android implementation when there is none.
    void init() override;

    void TJCustomEvent(const std::string& eventId) { platform().TJCustomEvent(eventId); }
    void TJCustomEvent(const std::string& eventId, const std::string& label) {
        platform().TJCustomEvent(eventId, label);
    }
    /// The attributes as a Java map (a repeated key keeps its last value, as put does).
    void TJCustomEvent(const std::string& eventId, const Attributes& attributes);
    void TJEventValue(const std::string& eventId, const Attributes& attributes, int duration);
    void StartLevel(const std::string& level) { platform().StartLevel(level); }
    void FinishLevel(const std::string& level, const std::string& score) {
        platform().FinishLevel(level, score);
    }
    void FailLevel(const std::string& level, const std::string& score) {
        platform().FailLevel(level, score);
    }
    void TJPay(double money, double coin, int source) { platform().TJPay(money, coin, source); }
    void TJPayAndBuy(double money, const std::string& item, int number, double price, int source) {
        platform().TJPayAndBuy(money, item, number, price, source);
    }
    void onPageStart(const std::string& sid) { platform().onPageStart(sid); }
    void onPageEnd(const std::string& sid) { platform().onPageEnd(sid); }
    void TJChargeResult(const std::string& tradeId) { platform().TJChargeResult(tradeId); }
    void TjPayOnAccount(const std::string& tradeId) { platform().TJChargeResult(tradeId); }
    /// {"level_id":"<levelId>"}.
    void SetTjLevelId(const std::string& levelId);
    /// {"activities":<json>}; a `json` that is no JSON is logged and not sent.
    void SetTjActivityProgress(const std::string& json);
    /// The attributes as one flat JSON object; logged, then sent.
    void SetTjArtifact(const Attributes& attributes);
    void SetCommonParameter(const Attributes& dic);
    void SetALiYunUpData(const std::string& data) { platform().SetALiYunUpData(data); }

    // Events no platform sends yet.
    void JxCallFunc(const std::string& funcName, const std::string& a, const std::string& b,
                    const std::string& c) {
        platform().JxCallFunc(funcName, a, b, c);
    }
    void TjSendShowEvent(const std::string& eventId, const std::string& value) {
        platform().TjSendShowEvent(eventId, value);
    }
    void TjSendClickEvent(const std::string& eventId, const std::string& value) {
        platform().TjSendClickEvent(eventId, value);
    }
    void TjSendVideoShowEvent(const std::string& eventId, const std::string& value) {
        platform().TjSendVideoShowEvent(eventId, value);
    }
    void TjSendLevelEvent(const std::string& eventId, const std::string& value) {
        platform().TjSendLevelEvent(eventId, value);
    }
    void TjSendAccountEvent(const std::string& eventId, const std::string& value) {
        platform().TjSendAccountEvent(eventId, value);
    }
    void TjSendShareEvent(const std::string& eventId, const std::string& value) {
        platform().TjSendShareEvent(eventId, value);
    }
    void TjSendTrackingEvent(const std::string& eventId, const std::string& value) {
        platform().TjSendTrackingEvent(eventId, value);
    }
    /// Builds and logs the JSON of the attributes; no platform sends it yet.
    void SetTjExtraData(const Attributes& attributes);
    void LoginPost() { platform().LoginPost(); }
};

}  // namespace posegame::zq
