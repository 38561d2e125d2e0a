#include "publisher/adapter/ZORAManager.h"

#include "engine/android/AndroidBridge.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "publisher/zq/CoreManager.h"

#include <charconv>

namespace posegame {

// The publisher's ad and statistics managers are not part of this build: no placement is
// ever ready, the level rule opens no interstitial and statistics events are dropped. What
// each operation does without them follows the publisher's defaults.

namespace {

/// Sets `value` from `text` when it is a whole decimal number ("01" is 1).
void readSwitch(const std::string& text, int& value, const char* label) {
    int parsed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return;
    }
    value = parsed;
    engine::Log::error(label + text);
}

}  // namespace

void ZORAManager::awake() {
    instance = this;
    if (zq::CoreManager* core = zq::CoreManager::Instance()) {
        engine::Ref<ZORAManager> self(this);
        core->InitGameConfig(1, [self](bool success) {
            if (ZORAManager* adapter = self.get()) {
                adapter->onGameConfig(success);
            }
        });
    }
}

void ZORAManager::onGameConfig(bool success) {
    zq::CoreManager* core = zq::CoreManager::Instance();
    if (!success || !core) {
        return;
    }
    readSwitch(core->GetConfigValue("lawd"), lawd_V, "lawd=>");
    readSwitch(core->GetConfigValue("mggq"), mggq_V, "mggq=>");
}

std::string ZORAManager::reportedString(const char* javaMethod) {
    auto& bridge = world().service<engine::AndroidBridge>();
    std::optional<engine::JavaClass> javaClass = bridge.findClass(kBridgeClass);
    return javaClass ? bridge.callStatic<std::string>(*javaClass, javaMethod) : std::string();
}

bool ZORAManager::GetChannel() {
    std::string channel = reportedString("getChannel");
    return channel == "sucai" || channel == "common" ||
           reportedString("getPrjid") == kTestProjectId;
}

bool ZORAManager::GetOppoChannel() {
    return reportedString("getChannel") == "oppo";
}

bool ZORAManager::CheckAdReady(const std::string& title) {
    return GetChannel();
}

void ZORAManager::OnShowAd(const std::string& title, Action callback) {
    if (GetChannel() && callback) {
        callback();
    }
}

void ZORAManager::OnShowAdPlaque(const std::string& title, int level, bool isOppoAdPlaque,
                                 Action callback) {
    if (GetChannel()) {
        return;
    }
    if (GetOppoChannel() && !isOppoAdPlaque) {
        engine::Log::info("Oppo需要自动插屏，广告埋点为:" + title);
        if (callback) {
            callback();
        }
    }
}

void ZORAManager::ShowAdPanel(Action callBack) {
    engine::Log::error("ZORAManager: the scene has no ad-offer panel; nothing was shown");
}

void ZORAManager::OnShowZq() {
    if (!GetChannel()) {
        engine::Log::info("show ZQ:");
    }
}

void ZORAManager::OnTjCustom(const std::string& eventId, const std::string& key,
                             const std::string& value) {}

}  // namespace posegame
