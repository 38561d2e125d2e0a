/*
 * Puts the game's ad, statistics and overlay requests through the zq managers, which are looked up
 * on each use and may be absent. awake stores the shared instance, finds the overlay and requests
 * the remote switches, which arrive later through a callback. The channel reported by CoreManager
 * decides most ad paths: a free channel grants rewards without an ad and opens no interstitial or
 * banner. Panels that pause the game are kept in a list, and game time runs again once that list
 * is empty.
 */
#include "publisher/adapter/ZORAManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "publisher/adapter/AdPanel.h"
#include "publisher/zq/ADManager.h"
#include "publisher/zq/CoreManager.h"
#include "publisher/zq/PayManager.h"
#include "publisher/zq/TjManager.h"

#include <algorithm>
#include <charconv>

namespace posegame {

namespace {

// Real seconds between a change of the message slot and the banner toggle that goes with it.
constexpr float kSlotDelay = 0.1f;
constexpr float kTipStartY = 300;
constexpr float kTipEndY = 600;
constexpr float kTipDuration = 1;
constexpr const char* kGmButtonFallback = "Canvas/View/Button";
constexpr const char* kBanner = "banner";
constexpr const char* kMessageSlot = "load_msg";
constexpr const char* kMiniVideo = "mini_video";

void info(const std::string& line) {
    engine::Log::info("JXSDK: " + line);
}

/// Sets `value` from `text` when it is a whole decimal number ("01" is 1).
void readSwitch(const std::string& text, int& value, const char* label) {
    // Rejected text leaves the switch unchanged: an empty string, "1a" (parsing stops before the
    // a), " 1" (from_chars skips no spaces) or a number too large for int.
    int parsed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return;
    }
    value = parsed;
    engine::Log::error(label + text);
}

// A missing child gives an empty Ref instead of an error, so users of the overlay test the Ref
// before using it.
template <class T>
engine::Ref<T> childComponent(engine::Transform& root, std::string_view name) {
    engine::Transform* child = root.find(name);
    return child ? engine::Ref<T>(child->sceneObject().getComponent<T>()) : engine::Ref<T>();
}

}  // namespace

void ZORAManager::awake() {
    instance = this;
    // Has to run before wireGmButton, which reads the Gmbtn found here.
    findOverlay();
    if (GetChannel()) {
        wireGmButton();
    }
    OnTjCustom("app_loading_show");
    zq::CoreManager* core = zq::CoreManager::Instance();
    if (!core) {
        return;
    }
    // The configuration may arrive after this object is gone, so the callback holds a Ref and
    // checks it instead of capturing this.
    engine::Ref<ZORAManager> self(this);
    core->InitGameConfig(1, [self](bool success) {
        if (ZORAManager* adapter = self.get()) {
            adapter->onGameConfig(success);
        }
    });
}

void ZORAManager::findOverlay() {
    engine::Transform& root = transform();
    m_mainHT = childComponent<engine::RectTransform>(root, "mainHT");
    m_bottomHT = childComponent<engine::RectTransform>(root, "bottomHT");
    Tip = childComponent<engine::Text>(root, "Tip");
    if (engine::Transform* exit = root.find("ExitPanel")) {
        exitPanel = &exit->sceneObject();
    }
    if (engine::Transform* setting = root.find("SettingPanel")) {
        settingPanel = &setting->sceneObject();
    }
    if (engine::Transform* gm = root.find("GmPanel")) {
        gmPanel = &gm->sceneObject();
    }
    adPanel = childComponent<AdPanel>(root, "AdPanel");
    Gmbtn = childComponent<engine::Button>(root, "GmBtn");
}

void ZORAManager::wireGmButton() {
    engine::Button* button = Gmbtn.get();
    if (!button) {
        // The overlay's own button wins; the scene-wide lookup by path runs only when the overlay
        // has none.
        if (engine::SceneObject* fallback = world().find(kGmButtonFallback)) {
            button = fallback->getComponent<engine::Button>();
        }
    }
    if (!button || !gmPanelInFreeChannels) {
        return;
    }
    // Reached only in a free channel, since awake calls this method under that check; elsewhere
    // the button keeps the active state the scene gave it.
    button->sceneObject().setActive(true);
    engine::Ref<ZORAManager> self(this);
    button->onClick().addListener([self] {
        if (ZORAManager* adapter = self.get()) {
            adapter->ShowGmPanel();
        }
    });
}

void ZORAManager::onGameConfig(bool success) {
    zq::CoreManager* core = zq::CoreManager::Instance();
    // On failure both switches keep their values, initially 0, so IsShowStoryAndLoveModel and
    // IsShowLevel return false.
    if (!success || !core) {
        return;
    }
    readSwitch(core->GetConfigValue("lawd"), lawd_V, "lawd=>");
    readSwitch(core->GetConfigValue("mggq"), mggq_V, "mggq=>");
}

void ZORAManager::update() {
    if (!world().service<engine::Input>().keyDown(engine::KeyCode::Escape)) {
        return;
    }
    zq::PayManager* pay = zq::PayManager::Instance();
    // Opening the publisher's dialog does not end the method, so on channels outside the three
    // named below the game's own panel can open on the same key press.
    if (pay && pay->IsSupportExit()) {
        pay->OpenExitGame();
    }
    engine::SceneObject* exit = exitPanel.get();
    if (exit && !exit->activeSelf() && !GetOppoChannel() && !GetVivoChannel() &&
        !GetXiaomiChannel()) {
        exit->setActive(true);
    }
}

std::string ZORAManager::channel() {
    zq::CoreManager* core = zq::CoreManager::Instance();
    // Without a CoreManager the channel is empty and equals none of the named channels, so the
    // game is not treated as free.
    return core ? core->GetChannel() : std::string();
}

bool ZORAManager::GetChannel() {
    std::string reported = channel();
    return reported == "sucai" || reported == "common" || GetTestChannel();
}

bool ZORAManager::GetTestChannel() {
    zq::CoreManager* core = zq::CoreManager::Instance();
    // An empty testProjectId switches the test off, even if the publisher reports an empty project
    // id.
    return core && !testProjectId.empty() && core->GetPrjid() == testProjectId;
}

bool ZORAManager::GetChannel(const std::string& part) {
    // A substring match, unlike the exact comparisons of the other channel checks: "vivo" would
    // also match "vivo2". An empty part matches whatever the channel is.
    return channel().find(part) != std::string::npos;
}

bool ZORAManager::IsShowStoryAndLoveModel() {
    // Computed afresh on each call because the configuration may arrive at any time after awake;
    // any value other than 1 gives false.
    isShowStoryAndLoveModel = lawd_V == 1;
    return isShowStoryAndLoveModel;
}

bool ZORAManager::IsShowLevel() {
    isShowLevel = mggq_V == 1;
    return isShowLevel;
}

void ZORAManager::OnShowAd(const std::string& title, Action callback, Action noReward) {
    // Checked before the channel, so a missing callback throws in free channels too, not only
    // where an ad would open.
    if (!callback) {
        throw std::invalid_argument("ZORAManager::OnShowAd needs a reward callback");
    }
    if (GetChannel()) {
        info("free channel, reward granted without an ad: " + title);
        // Runs before OnShowAd returns, so the caller must be ready for its reward by then.
        callback();
        return;
    }
    zq::ADManager* ads = zq::ADManager::Instance();
    if (!ads || !ads->IsAdReady(title)) {
        info("rewarded ad not ready: " + title);
        // This also runs inside the call, whereas the outcome of an opened ad comes through the
        // OpenAd callback.
        if (noReward) {
            noReward();
        }
        return;
    }
    info("OnShowAd:" + title);
    // The title and both actions are captured by value because the result can arrive after this
    // call has returned. Each result leads to at most one action: Success runs callback, anything
    // else runs noReward if given.
    ads->OpenAd(title, [title, callback, noReward](zq::ADResult result, zq::ADParam) {
        bool granted = result == zq::ADResult::Success;
        info(std::string(granted ? "reward granted: " : "no reward: ") + title);
        if (granted) {
            callback();
        } else if (noReward) {
            noReward();
        }
    });
}

bool ZORAManager::CheckAdReady(const std::string& title) {
    if (GetChannel()) {
        return true;
    }
    zq::ADManager* ads = zq::ADManager::Instance();
    return ads && ads->IsAdReady(title);
}

bool ZORAManager::isAdReady(const std::string& title) {
    ZORAManager* adapter = instance.get();
    return adapter && adapter->CheckAdReady(title);
}

bool ZORAManager::isAnyAdReady(std::initializer_list<const char*> titles) {
    // An empty list gives false here, but true in areAllAdsReady, even without an adapter.
    return std::any_of(titles.begin(), titles.end(),
                       [](const char* title) { return isAdReady(title); });
}

bool ZORAManager::areAllAdsReady(std::initializer_list<const char*> titles) {
    return std::all_of(titles.begin(), titles.end(),
                       [](const char* title) { return isAdReady(title); });
}

void ZORAManager::reportAdReward(const std::string& title) {
    if (ZORAManager* adapter = instance.get()) {
        adapter->OnTjCustom("ad_video_ready", "ad_pos", title);
    }
}

void ZORAManager::CheckAdReady(const std::string& title, engine::SceneObject& btn) {
    // In a free channel this always activates the button, because CheckAdReady returns true there.
    btn.setActive(CheckAdReady(title));
}

void ZORAManager::OnShowAdPlaque(const std::string& title, int level, bool isOppoAdPlaque,
                                 Action callback) {
    // The callback is not run on this path, unlike the oppo path below, which calls it at once.
    if (GetChannel()) {
        info("free channel, no interstitial: " + title);
        return;
    }
    if (GetOppoChannel() && !isOppoAdPlaque) {
        engine::Log::info("Oppo需要自动插屏，广告埋点为:" + title);
        if (callback) {
            callback();
        }
        return;
    }
    zq::ADManager* ads = zq::ADManager::Instance();
    // The publisher decides per placement and level whether to open. A refusal returns without
    // running the callback, so for such a level the caller hears nothing.
    if (!ads || !ads->IsAdBeOpenInLevel(title, level)) {
        info("interstitial not opened at level " + std::to_string(level) + ": " + title);
        return;
    }
    info("OnShowAdPlaque:" + title);
    ads->OpenAd(title, [title, callback](zq::ADResult result, zq::ADParam) {
        // The callback takes no result and runs on success and failure alike; the result only
        // picks the log line when there is no callback.
        if (callback) {
            callback();
        } else if (result != zq::ADResult::Success) {
            engine::Log::info("插屏回调失败:" + title);
        } else {
            engine::Log::info("空回调:" + title);
        }
    });
}

void ZORAManager::ShowAdBanner() {
    // Free channels never open the banner. HideAdBanner has no such check and sends the close
    // request in any channel.
    if (GetChannel()) {
        return;
    }
    if (zq::ADManager* ads = zq::ADManager::Instance()) {
        ads->OpenAd(kBanner);
        info("open banner:");
    }
}

void ZORAManager::HideAdBanner() {
    if (zq::ADManager* ads = zq::ADManager::Instance()) {
        ads->CloseAd(kBanner);
        info("close banner:");
    }
}

void ZORAManager::ShowAdPanel(Action callBack) {
    AdPanel* panel = adPanel.get();
    // Returning here also leaves the banner alone, since it is hidden only once the panel has
    // taken the callback.
    if (!panel) {
        engine::Log::error("ZORAManager: the overlay has no 'AdPanel'; no ad offer was shown");
        return;
    }
    panel->OnOpen(std::move(callBack));
    HideAdBanner();
}

bool ZORAManager::IsAdPanelShow() const {
    const AdPanel* panel = adPanel.get();
    return panel && panel->sceneObject().activeSelf();
}

void ZORAManager::OnShowMSG(const std::string&) {
    // Scheduled before the slot is checked, so the banner is hidden even when the message itself
    // cannot open. The title argument is ignored; the slot name is fixed.
    startRoutine(afterRealSeconds(kSlotDelay, &ZORAManager::HideAdBanner));
    engine::RectTransform* slot = m_bottomHT.get();
    zq::ADManager* ads = zq::ADManager::Instance();
    if (!slot || !ads) {
        return;
    }
    // The slot object is activated before the ad is opened into it.
    slot->sceneObject().setActive(true);
    ads->OpenYsAd(*slot, kMessageSlot);
    info("OnShowMSG:load_msg");
}

void ZORAManager::OnHideMSG(const std::string&) {
    if (engine::RectTransform* slot = m_bottomHT.get()) {
        slot->sceneObject().setActive(false);
    }
    if (zq::ADManager* ads = zq::ADManager::Instance()) {
        ads->CloseAd(kMessageSlot);
    }
    // The toggles keep the order of the calls: a message opened at 0 s and closed at 0.05 s hides
    // the banner at 0.10 s and asks for it again at 0.15 s. ShowAdBanner checks the channel when
    // it fires, not now.
    startRoutine(afterRealSeconds(kSlotDelay, &ZORAManager::ShowAdBanner));
    info("OnHideMSG:load_msg");
}

engine::Routine ZORAManager::afterRealSeconds(float seconds, void (ZORAManager::*then)()) {
    // Waits on real time because a scaled wait would not end while a pausing panel holds the time
    // scale at 0.
    co_await engine::realtimeSeconds(seconds);
    (this->*then)();
}

void ZORAManager::OnShowZq() {
    engine::RectTransform* slot = m_mainHT.get();
    zq::ADManager* ads = zq::ADManager::Instance();
    // Nothing is activated unless an ad can be requested, so a free channel never shows an empty
    // slot.
    if (GetChannel() || !slot || !ads) {
        return;
    }
    slot->sceneObject().setActive(true);
    ads->OpenYsAdWhenReady(*slot, kMiniVideo);
    info("show ZQ:");
}

void ZORAManager::OnHideZq() {
    // Slot and ad are handled separately, so a missing slot object does not keep the ad from being
    // closed.
    if (engine::RectTransform* slot = m_mainHT.get()) {
        slot->sceneObject().setActive(false);
    }
    if (zq::ADManager* ads = zq::ADManager::Instance()) {
        ads->CloseAd(kMiniVideo);
    }
    info("hide ZQ:");
}

void ZORAManager::OnTjCustom(const std::string& eventId) {
    if (zq::TjManager* tj = zq::TjManager::Instance()) {
        tj->TJCustomEvent(eventId);
    }
}

void ZORAManager::OnTjCustom(const std::string& eventId, const std::string& key,
                             const std::string& value) {
    if (zq::TjManager* tj = zq::TjManager::Instance()) {
        tj->TJCustomEvent(eventId, zq::TjManager::Attributes{{key, value}});
    }
}

void ZORAManager::OnTjStartLevel() {
    if (zq::TjManager* tj = zq::TjManager::Instance()) {
        // Level 7 is sent as "L_7". Start, finish and fail build the same id from levelIndex, so
        // it must not change between the start of a level and its result.
        tj->StartLevel("L_" + std::to_string(levelIndex));
    }
}

void ZORAManager::OnTjStartWin() {
    if (zq::TjManager* tj = zq::TjManager::Instance()) {
        tj->FinishLevel("L_" + std::to_string(levelIndex), "");
    }
}

void ZORAManager::OnTjLevelFail() {
    if (zq::TjManager* tj = zq::TjManager::Instance()) {
        tj->FailLevel("L_" + std::to_string(levelIndex), "");
    }
}

void ZORAManager::ShowSettingPanel() {
    if (engine::SceneObject* panel = settingPanel.get()) {
        panel->setActive(true);
    }
}

void ZORAManager::HideSettingPanel() {
    if (engine::SceneObject* panel = settingPanel.get()) {
        panel->setActive(false);
    }
}

bool ZORAManager::IsSettingPanelShow() const {
    const engine::SceneObject* panel = settingPanel.get();
    // Tests the panel's own active flag, which PausingPanel::onDisable reads to decide whether
    // touch input may return.
    return panel && panel->activeSelf();
}

void ZORAManager::ShowGmPanel() {
    engine::SceneObject* panel = gmPanel.get();
    // The channel is checked again here because the method is also registered by name and can be
    // called without the GM button. The same warning is logged when the panel is missing.
    if (!panel || !gmPanelInFreeChannels || !GetChannel()) {
        engine::Log::warning("ZORAManager: the GM panel opens only in free channels");
        return;
    }
    panel->setActive(true);
}

void ZORAManager::ShowOrHideInputManager(bool isShow) {
    // Stored before the signal is raised, so a listener reading touchInputShown sees the new
    // state. The signal is raised even when the state has not changed.
    touchInputShown = isShow;
    touchInputSwitched.emit(isShow);
}

void ZORAManager::OpenUser() {
    if (zq::CoreManager* core = zq::CoreManager::Instance()) {
        core->OpenUserAgreement();
    }
}

void ZORAManager::OpenPrivacy() {
    if (zq::CoreManager* core = zq::CoreManager::Instance()) {
        core->OpenPrivacyPolicy();
    }
}

void ZORAManager::OnMoreGame() {
    if (zq::PayManager* pay = zq::PayManager::Instance()) {
        pay->OpenMoreGame();
    }
}

void ZORAManager::ShowTip(const std::string& tip) {
    engine::Text* text = Tip.get();
    if (!text) {
        return;
    }
    engine::SceneObject& object = text->sceneObject();
    object.setActive(true);
    text->setText(tip);
    engine::Transform& at = object.transform();
    // The tween ends at 600, so each tip has to be put back at the start height before it rises
    // again.
    at.setLocalPosition({0, kTipStartY, 0});
    // The tip object may be destroyed before the tween completes, so the completion handler checks
    // a Ref.
    engine::Ref<engine::SceneObject> shown(&object);
    engine::tweens::localMoveY(world().service<engine::TweenManager>(), at, kTipEndY, kTipDuration)
        .setUnscaledTime()
        .onComplete([shown] {
            if (engine::SceneObject* tipObject = shown.get()) {
                tipObject->setActive(false);
            }
        });
}

void ZORAManager::pauseGameFor(engine::Component& panel) {
    // A panel is listed once however often it asks, and the time scale is set to 0 on each call.
    if (std::none_of(pausingPanels_.begin(), pausingPanels_.end(),
                     [&](const auto& open) { return open.get() == &panel; })) {
        pausingPanels_.emplace_back(&panel);
    }
    world().time().setTimeScale(0);
}

void ZORAManager::resumeGameFor(engine::Component& panel) {
    // Entries whose panel has been destroyed are dropped as well, so a panel that never resumed
    // cannot hold time at 0 past the next resume.
    std::erase_if(pausingPanels_,
                  [&](const auto& open) { return !open.get() || open.get() == &panel; });
    // With panels A and B open, closing A leaves B in the list and the scale at 0; closing B
    // empties it and sets 1. The scale always returns to 1, not to the value it had before the
    // pause.
    if (pausingPanels_.empty()) {
        world().time().setTimeScale(1);
    }
}

void ZORAManager::describe(engine::TypeBuilder<ZORAManager>& type) {
    using Z = ZORAManager;
    // The overlay references are not registered here; findOverlay fills them by child name in
    // awake.
    type.field("testProjectId", &Z::testProjectId)
        .field("gmPanelInFreeChannels", &Z::gmPanelInFreeChannels);
    type.method("ShowAdBanner", &Z::ShowAdBanner)
        .method("HideAdBanner", &Z::HideAdBanner)
        .method("OnShowZq", &Z::OnShowZq)
        .method("OnHideZq", &Z::OnHideZq)
        .method("ShowSettingPanel", &Z::ShowSettingPanel)
        .method("HideSettingPanel", &Z::HideSettingPanel)
        .method("ShowGmPanel", &Z::ShowGmPanel)
        .method("OpenUser", &Z::OpenUser)
        .method("OpenPrivacy", &Z::OpenPrivacy)
        .method("OnMoreGame", &Z::OnMoreGame)
        .method("ShowTip", &Z::ShowTip);
}

}  // namespace posegame
