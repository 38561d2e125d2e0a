#pragma once
// TjManager's Android side: each statistics call is one static Java call of the SDK's bridge
// class (AndroidBridge); attribute sets go as java.util.HashMap. The calls the Java side lacks
// keep TjBase's nothing. Owned by TjManager; main thread only.

#include "publisher/zq/TjBase.h"

namespace posegame::zq {

class TjAndroid : public TjBase {
public:
    void TJCustomEvent(const std::string& eventId) override;
    void TJCustomEvent(const std::string& eventId, const std::string& label) override;
    void TJCustomEvent(const std::string& eventId, const engine::JavaMap& attributes) override;
    void TJEventValue(const std::string& eventId, const engine::JavaMap& attributes,
                      int duration) override;
    void StartLevel(const std::string& level) override;
    void FinishLevel(const std::string& level, const std::string& score) override;
    void FailLevel(const std::string& level, const std::string& score) override;
    void TJPay(double money, double coin, int source) override;
    void TJPayAndBuy(double money, const std::string& item, int number, double price,
                     int source) override;
    void onPageStart(const std::string& sid) override;
    void onPageEnd(const std::string& sid) override;
    void TJChargeResult(const std::string& tradeId) override;
    void SetTjParameter(const std::string& json) override;
    void SetTjArtifact(const std::string& json) override;
    void SetCommonParameter(const std::string& json) override;
    void SetALiYunUpData(const std::string& data) override;
};

}  // namespace posegame::zq
