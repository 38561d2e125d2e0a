#pragma once
// The game's adapter to the Chinese-market publisher layer (zq): which distribution channel
// the game runs in, rewarded, interstitial, banner and self-rendered placements through
// ADManager, statistics through TjManager, the remote switches of the game configuration,
// the publisher's pages, and the overlay panels under its object (exit, settings, ad offer,
// GM). The single instance of the game scene (instance is set when its object is created).
// Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class RectTransform;
class SceneObject;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace posegame {

class AdPanel;

/// The distribution channels, named as CoreManager reports them.
enum class ChanelType { sucai = 0, common = 1, vivo = 2, oppo = 3, xiaomi = 4, Holmwirth = 5 };

class ZORAManager : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    static inline engine::Ref<ZORAManager> instance;

    // Settings.
    /// The publisher's test project: a game reporting this project id runs as a free channel.
    std::string testProjectId = "704926";
    /// The GM panel (a developer tool) may open in free channels; nowhere when false.
    bool gmPanelInFreeChannels = true;

    // The overlay, found by child name when the object is created; each may be missing.
    engine::Ref<engine::RectTransform> m_mainHT;
    engine::Ref<engine::RectTransform> m_bottomHT;
    engine::Ref<engine::Text> Tip;
    engine::Ref<engine::SceneObject> exitPanel;
    engine::Ref<engine::SceneObject> settingPanel;
    engine::Ref<AdPanel> adPanel;
    engine::Ref<engine::SceneObject> gmPanel;
    engine::Ref<engine::Button> Gmbtn;

    /// True while the start panel is shown (set and cleared by MainPanel).
    bool isMainPanel = false;
    /// Last value returned by IsShowStoryAndLoveModel / IsShowLevel.
    bool isShowStoryAndLoveModel = false;
    bool isShowLevel = false;
    /// Remote switches "lawd" and "mggq"; 0 until the publisher's configuration arrives.
    int lawd_V = 0;
    int mggq_V = 0;

    /// The player's level number for statistics and plaques; the controller sets it when it
    /// adopts a level.
    int levelIndex = 1;
    /// Touch input is wanted (ShowOrHideInputManager); the level's InputManager follows it.
    bool touchInputShown = true;
    /// Raised by ShowOrHideInputManager with the new state.
    engine::Signal<bool> touchInputSwitched;

    static void describe(engine::TypeBuilder<ZORAManager>& type);

    /// Registers the instance, finds the overlay, wires the GM button in a free channel,
    /// sends "app_loading_show" and asks the publisher for the game configuration.
    void awake() override;
    /// The back key: the publisher's exit dialog and, on channels other than oppo, vivo and
    /// xiaomi, the game's exit panel.
    void update() override;

    // Channels and switches.
    /// A free channel: "sucai" or "common", or the test project.
    bool GetChannel();
    bool GetTestChannel();
    bool GetOppoChannel() { return channel() == "oppo"; }
    bool GetVivoChannel() { return channel() == "vivo"; }
    bool GetXiaomiChannel() { return channel() == "xiaomi"; }
    /// The channel string contains `part`.
    bool GetChannel(const std::string& part);
    bool IsShowStoryAndLoveModel();
    /// True when "mggq" is 1: the normal level lists; else the restricted one.
    bool IsShowLevel();

    // Rewarded placements.
    /// `callback` runs when the placement pays out, at once in a free channel. `noReward`
    /// (may be empty) runs instead when no reward comes: not ready, failed or closed early.
    void OnShowAd(const std::string& title, Action callback, Action noReward = nullptr);
    bool CheckAdReady(const std::string& title);
    /// CheckAdReady on the scene's adapter; false without one.
    static bool isAdReady(const std::string& title);
    /// Any, or every, placement of `titles` is ready on the scene's adapter.
    static bool isAnyAdReady(std::initializer_list<const char*> titles);
    static bool areAllAdsReady(std::initializer_list<const char*> titles);
    /// The statistic a reward callback sends before it grants its reward ("ad_video_ready",
    /// "ad_pos", title); nothing without an adapter.
    static void reportAdReward(const std::string& title);
    /// Sets `btn` active when the placement can be shown.
    void CheckAdReady(const std::string& title, engine::SceneObject& btn);

    // Interstitials, banner and self-rendered slots.
    /// The interstitial `title` for level number `level`; `callback` (may be empty) runs when
    /// its result arrives, whatever it is. Nothing in a free channel; on oppo a call that is
    /// not the oppo flavour opens nothing and runs `callback` at once.
    void OnShowAdPlaque(const std::string& title, int level, bool isOppoAdPlaque, Action callback);
    void ShowAdBanner();
    void HideAdBanner();
    /// Opens the ad-offer panel; `callBack` runs when the player accepts it. Without a panel
    /// in the scene nothing opens (logged) and the callback never runs.
    void ShowAdPanel(Action callBack);
    /// The ad-offer panel is open, waiting for the player's answer.
    bool IsAdPanelShow() const;
    void OnShowMSG(const std::string& title);
    void OnHideMSG(const std::string& title);
    void OnShowZq();
    void OnHideZq();

    // Statistics.
    void OnTjCustom(const std::string& eventId);
    void OnTjCustom(const std::string& eventId, const std::string& key, const std::string& value);
    void OnTjStartLevel();
    void OnTjStartWin();
    void OnTjLevelFail();

    // Panels and publisher pages.
    void ShowSettingPanel();
    void HideSettingPanel();
    bool IsSettingPanelShow() const;
    /// Opens the GM panel where gmPanelInFreeChannels allows it (free channels only).
    void ShowGmPanel();
    void ShowOrHideInputManager(bool isShow);
    void OpenUser();
    void OpenPrivacy();
    void OnMoreGame();
    /// Shows `tip` rising from y 300 to 600 in 1 s of real time, then hides it.
    void ShowTip(const std::string& tip);

    /// A panel that stops game time while it is open; time resumes (scale 1) when the last
    /// such panel closes.
    void pauseGameFor(engine::Component& panel);
    void resumeGameFor(engine::Component& panel);

private:
    std::string channel();
    void findOverlay();
    void wireGmButton();
    void onGameConfig(bool success);
    /// Calls `then` after `seconds` of real time (the banner toggles run while time stops).
    engine::Routine afterRealSeconds(float seconds, void (ZORAManager::*then)());

    std::vector<engine::Ref<engine::Component>> pausingPanels_;
};

}  // namespace posegame
