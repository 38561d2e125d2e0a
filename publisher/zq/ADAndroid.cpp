/*
 * Turns each ad request into a call by method name on the shared AndroidBridge instance. Arguments
 * travel as a braced list, and queries state the expected result type as CallFun's template
 * argument. No state is kept here. Since methods are named by strings, the C++ compiler cannot
 * check a name or its arguments against the Java side.
 */
#include "publisher/zq/ADAndroid.h"

#include "publisher/zq/AndroidBridge.h"

namespace posegame::zq {

namespace {

AndroidBridge& java() {
    return AndroidBridge::Instance();
}

}  // namespace

void ADAndroid::OpenAd(const std::string& adName) {
    java().CallFun("openAd", {adName});
}

void ADAndroid::OpenAd(const std::string& adName, int width, int height, int x, int y) {
    // This overload calls "openYsAd", not the "openAd" of the one-argument form.
    java().CallFun("openYsAd", {adName, width, height, x, y});
}

void ADAndroid::OpenYsAd(const std::string& adName, int width, int height, int x, int y) {
    // The bridge method is the same as for the sized OpenAd; the sixth argument, 1, is what sets
    // this call apart.
    java().CallFun("openYsAd", {adName, width, height, x, y, 1});
}

void ADAndroid::CloseAd(const std::string& adName) {
    java().CallFun("closeAd", {adName});
}

bool ADAndroid::IsAdReady(const std::string& adName) {
    return java().CallFun<bool>("isAdReady", {adName});
}

bool ADAndroid::IsAdBeOpenInLevel(const std::string& adName, int level) {
    return java().CallFun<bool>("isAdBeOpenInLevel", {adName, level});
}

std::string ADAndroid::GetAdPositionParam(const std::string& adName, const std::string& param) {
    return java().CallFun<std::string>("getAdPositionParam", {adName, param});
}

bool ADAndroid::IsAdTypeExist(const std::string& adType) {
    return java().CallFun<bool>("isAdTypeExist", {adType});
}

int ADAndroid::GetVideoLimitOpenNum() {
    return java().CallFun<int32_t>("getVideoLimitOpenNum");
}

std::string ADAndroid::GetNativeData(const std::string& posName) {
    return java().CallFun<std::string>("getNativeData", {posName});
}

void ADAndroid::ShowMsgAD(const std::string& posName, const std::string& rectInfo) {
    java().CallFun("showMsgAD", {posName, rectInfo});
}

void ADAndroid::CloseMSGAD(const std::string& posName) {
    java().CallFun("closeMSGAD", {posName});
}

void ADAndroid::SetHideAdFlag(bool isHide) {
    java().CallFun("setHideAdFlag", {isHide});
}

bool ADAndroid::GetHideAdFlag() {
    // The flag is set as a bool but read back as an integer: 1 gives true, and 0 or any other
    // number gives false.
    return java().CallFun<int32_t>("getHideAdFlag") == 1;
}

void ADAndroid::OpenAutoPos(const std::string& pos) {
    java().CallFun("openAutoPos", {pos});
}

void ADAndroid::CloseAutoPos(const std::string& pos) {
    java().CallFun("closeAutoPos", {pos});
}

int ADAndroid::GetBannerHeight(const std::string& pos) {
    // The height is returned just as the bridge reports it, with no conversion of units.
    return java().CallFun<int32_t>("getBannerHeight", {pos});
}

}  // namespace posegame::zq
