#pragma once
// The game's behaviour switches: A/B variants, switches forced on in this build and
// developer switches; nineteen of them, the compatibility version and the first-launch mark
// are kept in the preferences store, one key each. The single instance of the game scene
// (Instance is set and the flags are loaded when its object is created). Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"

#include <string_view>

namespace posegame {

class FeatureFlags : public engine::Behaviour {
public:
    static inline engine::Ref<FeatureFlags> Instance;

    static constexpr std::string_view APP_COMPATIBILITY_VERSION = "prAppCompatibilityVersion";
    static constexpr std::string_view APP_FIRST_LAUNCH = "prAppFirstLaunch";
    static constexpr std::string_view AB_META_AND_CURRENCY_CONFIG_KEY =
        "abMetaAndCurrencyConfigKey";
    static constexpr std::string_view AB_LEVEL_ORDER_CONFIG_KEY = "abLevelOrderConfigKey";
    static constexpr std::string_view AB_UNLOCKS_CONFIG_KEY = "abUnlocksConfigKey";
    static constexpr std::string_view AB_WIFI_REQUIRED_CONFIG_KEY = "abWifiRequiredConfigKey";
    static constexpr std::string_view AB_AD_BEFORE_WIN_CONFIG_KEY = "abAdBeforeWinConfigKey";
    static constexpr std::string_view AB_CURRENCY_MULTIPLIER_CONFIG_KEY =
        "abCurrencyMultiplierConfigKey";
    static constexpr std::string_view AB_OFFLINE_CHALLENGE_CONFIG_KEY =
        "abOfflineChallengeConfigKey";
    static constexpr std::string_view AB_EARLY_STORY_CONFIG_KEY = "abEarlyStoryConfigKey";
    static constexpr std::string_view AB_DYNAMIC_DIFFICULTY_CONFIG_KEY =
        "abDynamicDifficultyConfigKey";
    static constexpr std::string_view AB_SHOW_REPLAY_BUTTON_CONFIG_KEY =
        "abShowReplayButtonConfigKey";
    static constexpr std::string_view AB_NO_AD_AFTER_STORY_CONFIG_KEY = "abNoAdAfterStoryConfigKey";
    static constexpr std::string_view AB_DELAY_RV30_CONFIG_KEY = "abDelayRV30ConfigKey";
    static constexpr std::string_view AB_GEM_BUTTON_CONFIG_KEY = "abGemButtonConfigKey";
    static constexpr std::string_view AB_VERY_EARLY_STORY_CONFIG_KEY = "abVeryEarlyStoryConfigKey";
    static constexpr std::string_view AB_AD_AFTER_FAIL_CONFIG_KEY = "abAdAfterFailConfigKey";
    static constexpr std::string_view AB_AD_AFTER_UNLOCK_CONFIG_KEY = "abAdAfterUnlockConfigKey";
    static constexpr std::string_view AB_DYNAMIC_CUT_SCENE_SKIP_CONFIG_KEY =
        "abDynamicCutSceneSkipConfigKey";
    static constexpr std::string_view AB_LESS_NOISY_STORE_CONFIG_KEY = "abLessNoisyStoreConfigKey";
    static constexpr std::string_view AB_SQUID_EARLY_CONFIG_KEY = "abSquidEarlyConfigKey";

    bool abMetaAndCurrency = false;
    bool abLevelOrder = false;
    bool abUnlocks = false;
    bool snapControlPointBackToBoneOnTouchUp = true;
    bool debugLoggingEnabled = true;
    bool useGreenCircleHints = true;
    bool useFlatColorGreenCircleHints = false;
    bool useThickerCircleHints = false;
    bool useMockAds = false;
    bool vibrationEnabled = true;
    bool showDebugLevelNavigationButtons = false;
    bool showLevelThumbnailsOnFirstLevels = false;
    bool showTutorialFingerOnFirstLevels = false;
    bool easierGame = false;
    bool extraHaptics = false;
    bool wifiRequired = false;
    bool adBeforeWin = false;
    bool currencyMultiplier = false;
    bool offlineChallenge = false;
    bool storyEarlier = false;
    bool dynamicDifficulty = false;
    bool showReplayButton = false;
    bool noAdAfterStoryLevel = false;
    bool delay30AfterRV = false;
    bool showGemButton = false;
    bool storyVeryEarly = false;
    bool adAfterFail = false;
    bool adAfterUnlock = false;
    bool dynamicCutSceneSkip = false;
    bool lessNoisyStore = false;
    bool squidEarly = false;
    bool firstLaunch = true;
    int compatibilityVersion = 2;

    /// Sets Instance and loads the persisted flags.
    void awake() override;
    /// Starts the remote-variant poll.
    void start() override;

    /// Reads every persisted flag (its present value as default), then forces the six
    /// switches of this build on.
    void loadState();
    /// Writes the persisted flags and commits the store.
    void saveState();
    /// Whether a switch's value survives a restart: it is stored and not forced on by loads.
    static bool isKeptAcrossRestarts(bool FeatureFlags::*flag);
    bool getPersistedBool(std::string_view key, bool defaultValue);
    void setPersistedBool(std::string_view key, bool value);
    void acknowledgeFirstLaunch();
    /// Stores `version`; 0 also sets abMetaAndCurrency and easierGame. Saves.
    void setCompatibilityVersion(int version);

    // Variant setters: a custom analytics dimension, some flags, a save and a log line each.
    void setIapAbTestValue(int value);
    void setSfxAbTestValue(int value);
    void setSquidAbTestValue(int value);
    void setEconomyWifiAbTestValue(int value);
    void setWifiBeforeWinAbTestValue(int value);
    void setCurrencyAbTestValue(int value);
    void setEarlyStoryAbTestValue(int value);

    /// Waits (up to 6 × 3 s) for the Western SDK and the analytics configuration, then applies
    /// the remote values "Iap", "Sfx" and "Squid".
    engine::Routine initializeRemoteFlags();

    static void describe(engine::TypeBuilder<FeatureFlags>& type);

private:
    /// Sets custom dimension `dimension` to the letter of `value` (A for 0...) when `value`
    /// is in [0, letterCount); returns whether it was.
    bool setDimension(int dimension, int value, int letterCount);
    bool isRemoteConfigReady();
    void finishVariant(std::string_view logPrefix, int value);
};

}  // namespace posegame
