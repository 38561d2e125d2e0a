#include "publisher/zq/TjAndroid.h"

#include "publisher/zq/AndroidBridge.h"

namespace posegame::zq {

namespace {

AndroidBridge& java() {
    return AndroidBridge::Instance();
}

}  // namespace

void TjAndroid::TJCustomEvent(const std::string& eventId) {
    java().CallFun("TJCustomEvent", {eventId});
}

void TjAndroid::TJCustomEvent(const std::string& eventId, const std::string& label) {
    java().CallFun("TJCustomEvent", {eventId, label});
}

void TjAndroid::TJCustomEvent(const std::string& eventId, const engine::JavaMap& attributes) {
    java().CallFun("TJCustomEvent", {eventId, attributes});
}

void TjAndroid::TJEventValue(const std::string& eventId, const engine::JavaMap& attributes,
                             int duration) {
    java().CallFun("TJEventValue", {eventId, attributes, duration});
}

void TjAndroid::StartLevel(const std::string& level) {
    java().CallFun("startLevel", {level});
}

void TjAndroid::FinishLevel(const std::string& level, const std::string& score) {
    java().CallFun("finishLevel", {level, score});
}

void TjAndroid::FailLevel(const std::string& level, const std::string& score) {
    java().CallFun("failLevel", {level, score});
}

void TjAndroid::TJPay(double money, double coin, int source) {
    java().CallFun("TJPay", {money, coin, source});
}

void TjAndroid::TJPayAndBuy(double money, const std::string& item, int number, double price,
                            int source) {
    java().CallFun("TJPayAndBuy", {money, item, number, price, source});
}

void TjAndroid::onPageStart(const std::string& sid) {
    java().CallFun("onPageStart", {sid});
}

void TjAndroid::onPageEnd(const std::string& sid) {
    java().CallFun("onPageEnd", {sid});
}

void TjAndroid::TJChargeResult(const std::string& tradeId) {
    java().CallFun("TJChargeResult", {tradeId});
}

void TjAndroid::SetTjParameter(const std::string& json) {
    java().CallFun("setTjParameter", {json});
}

void TjAndroid::SetTjArtifact(const std::string& json) {
    java().CallFun("setTrackArtifact", {json});
}

void TjAndroid::SetCommonParameter(const std::string& json) {
    java().CallFun("setCommonParameter", {json});
}

void TjAndroid::SetALiYunUpData(const std::string& data) {
    java().CallFun("setALiYunUpData", {data});
}

}  // namespace posegame::zq
