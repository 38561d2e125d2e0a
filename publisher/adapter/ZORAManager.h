#pragma once
// The game's adapter to the Chinese-market publisher services: which distribution channel the
// game runs in, rewarded and interstitial placements, the ad-offer panel, statistics, and the
// remote switches (one of which decides which level list is in force). The single instance
// of the game scene (instance is set when its object is created). Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace posegame {

class ZORAManager : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    static inline engine::Ref<ZORAManager> instance;
    /// The project id of the publisher's test project, as the core layer reports it.
    static constexpr const char* kTestProjectId = "704926";
    /// The Java class through which the publisher's SDK answers.
    static constexpr const char* kBridgeClass = "com.tarquel.game.AndroidBridge";

    /// Last value returned by IsShowLevel.
    bool isShowLevel = false;
    /// Remote switch "lawd"; 0 until the publisher's configuration arrives.
    int lawd_V = 0;
    /// Remote switch "mggq"; 0 until the publisher's configuration arrives.
    int mggq_V = 0;

    /// Registers the instance and asks the publisher's core for the game configuration; a
    /// successful answer sets lawd_V and mggq_V from the values that parse as whole numbers.
    void awake() override;

    /// True when the switch "mggq" is 1: the normal level lists; else the restricted one.
    bool IsShowLevel() {
        isShowLevel = mggq_V == 1;
        return isShowLevel;
    }

    /// A free channel: no advertisement is ever shown and rewards are granted at once (the
    /// channel "sucai" or "common", or the publisher's test project).
    virtual bool GetChannel();
    virtual bool GetOppoChannel();

    /// The placement `title` can be shown: always in a free channel (no ad manager otherwise).
    virtual bool CheckAdReady(const std::string& title);
    /// A rewarded placement: `callback` runs when it pays out (at once in a free channel).
    virtual void OnShowAd(const std::string& title, Action callback);
    /// An interstitial placement for level number `level`; `callback` (may be empty) runs
    /// when it closes. In a free channel nothing happens; on oppo a call that is not the
    /// oppo flavour opens nothing and runs `callback` at once.
    virtual void OnShowAdPlaque(const std::string& title, int level, bool isOppoAdPlaque,
                                Action callback);
    /// Opens the ad-offer panel; `callBack` runs when the player accepts it.
    virtual void ShowAdPanel(Action callBack);
    /// The mini-video slot (nothing in a free channel).
    virtual void OnShowZq();
    /// A statistics event with one key and value.
    virtual void OnTjCustom(const std::string& eventId, const std::string& key,
                            const std::string& value);

private:
    void onGameConfig(bool success);
    /// What the publisher's SDK reports through the Java bridge ("" off the phone).
    std::string reportedString(const char* javaMethod);
};

}  // namespace posegame
