#include "publisher/zq/PayAndroid.h"

#include "publisher/zq/AndroidBridge.h"

namespace posegame::zq {

namespace {

AndroidBridge& java() {
    return AndroidBridge::Instance();
}

}  // namespace

bool PayAndroid::IsSupportExit() {
    return java().CallFun<bool>("isSupportExit");
}

void PayAndroid::OpenExitGame() {
    java().CallFun("openExitGame");
}

bool PayAndroid::IsMoreGameBtn() {
    return java().CallFun<bool>("isMoreGameBtn");
}

void PayAndroid::OpenMoreGame() {
    java().CallFun("openMoreGame");
}

int PayAndroid::GetMarketType() {
    return java().CallFun<int32_t>("getMarketType");
}

void PayAndroid::OpenMarket(const std::string& packageName) {
    java().CallFun("openMarket", {packageName});
}

void PayAndroid::OpenAppraise() {
    java().CallFun("openAppraise");
}

int PayAndroid::GetButtonType(int id) {
    return java().CallFun<int32_t>("getButtonType", {id});
}

}  // namespace posegame::zq
