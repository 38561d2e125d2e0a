/*
 * Holds the game's switches as plain bools and changes them from three sources: stored
 * preferences, a forced list and variant values. awake loads the stored values and then applies
 * the forced ones; start launches a routine that polls for remote configuration and hands its
 * values to the Iap, Sfx and Squid setters. Each variant setter goes through setDimension, which
 * reports the variant or rejects it, then changes its flags and ends in finishVariant, which saves
 * and logs. One table of keys and member pointers drives loading, saving and isKeptAcrossRestarts,
 * so the three agree on what is stored.
 */
#include "shell/flags/FeatureFlags.h"

#include "engine/analytics/Analytics.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "publisher/western/CorvantideVantor.h"
#include "shell/feedback/AudioManager.h"
#include "shell/flags/GamePreferences.h"
#include "shell/flags/PersistenceUtils.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace posegame {

using engine::Log;

namespace {

// The member pointer names a flag without an object; loadState and saveState apply it to this
// instance with this->*.
struct PersistedFlag {
    std::string_view key;
    bool FeatureFlags::*flag;
};

using F = FeatureFlags;
// A flag absent from this table, such as extraHaptics, is neither read nor written by loadState
// and saveState. Changing a key makes the value stored under the old one unreachable, so the flag
// falls back to its default.
const PersistedFlag kPersistedFlags[] = {
    {F::AB_META_AND_CURRENCY_CONFIG_KEY, &F::abMetaAndCurrency},
    {F::AB_LEVEL_ORDER_CONFIG_KEY, &F::abLevelOrder},
    {F::AB_UNLOCKS_CONFIG_KEY, &F::abUnlocks},
    {F::AB_WIFI_REQUIRED_CONFIG_KEY, &F::wifiRequired},
    {F::AB_AD_BEFORE_WIN_CONFIG_KEY, &F::adBeforeWin},
    {F::AB_CURRENCY_MULTIPLIER_CONFIG_KEY, &F::currencyMultiplier},
    {F::AB_OFFLINE_CHALLENGE_CONFIG_KEY, &F::offlineChallenge},
    {F::AB_EARLY_STORY_CONFIG_KEY, &F::storyEarlier},
    {F::AB_DYNAMIC_DIFFICULTY_CONFIG_KEY, &F::dynamicDifficulty},
    {F::AB_SHOW_REPLAY_BUTTON_CONFIG_KEY, &F::showReplayButton},
    {F::AB_NO_AD_AFTER_STORY_CONFIG_KEY, &F::noAdAfterStoryLevel},
    {F::AB_DELAY_RV30_CONFIG_KEY, &F::delay30AfterRV},
    {F::AB_GEM_BUTTON_CONFIG_KEY, &F::showGemButton},
    {F::AB_VERY_EARLY_STORY_CONFIG_KEY, &F::storyVeryEarly},
    {F::AB_AD_AFTER_FAIL_CONFIG_KEY, &F::adAfterFail},
    {F::AB_AD_AFTER_UNLOCK_CONFIG_KEY, &F::adAfterUnlock},
    {F::AB_DYNAMIC_CUT_SCENE_SKIP_CONFIG_KEY, &F::dynamicCutSceneSkip},
    {F::AB_LESS_NOISY_STORE_CONFIG_KEY, &F::lessNoisyStore},
    {F::AB_SQUID_EARLY_CONFIG_KEY, &F::squidEarly},
};

// Switched on by every load, whatever was stored.
constexpr bool F::*kForcedOnAtLoad[] = {&F::abMetaAndCurrency, &F::easierGame,
                                        &F::wifiRequired,      &F::adBeforeWin,
                                        &F::storyEarlier,      &F::dynamicDifficulty};

// With the interval below, the checks fall about 3, 6, 9, 12, 15 and 18 seconds after the routine
// starts.
constexpr int kRemoteChecks = 6;
constexpr double kRemoteCheckInterval = 3.0;

}  // namespace

void FeatureFlags::awake() {
    Instance = this;
    loadState();
}

void FeatureFlags::start() {
    startRoutine(initializeRemoteFlags());
}

void FeatureFlags::loadState() {
    for (const PersistedFlag& persisted : kPersistedFlags) {
        // The flag's present value serves as the default, so an absent key leaves the flag as it
        // was.
        this->*persisted.flag = getPersistedBool(persisted.key, this->*persisted.flag);
    }
    compatibilityVersion = GamePreferences::of(world()).getInt(APP_COMPATIBILITY_VERSION, 2);
    firstLaunch = getPersistedBool(APP_FIRST_LAUNCH, true);
    // Must follow the reads, or a stored 0 would win. With 0 under abWifiRequiredConfigKey,
    // wifiRequired reads false, turns true here, and the next saveState writes it back as 1.
    for (bool F::*flag : kForcedOnAtLoad) {
        this->*flag = true;
    }
}

// Both lists are checked: squidEarly is stored and not forced, so it gives true; wifiRequired is
// stored but forced, and extraHaptics is not stored, so both give false.
bool FeatureFlags::isKeptAcrossRestarts(bool FeatureFlags::*flag) {
    auto same = [flag](auto candidate) { return candidate == flag; };
    bool persisted = std::any_of(std::begin(kPersistedFlags), std::end(kPersistedFlags),
                                 [flag](const PersistedFlag& p) { return p.flag == flag; });
    return persisted && std::none_of(std::begin(kForcedOnAtLoad), std::end(kForcedOnAtLoad), same);
}

void FeatureFlags::saveState() {
    for (const PersistedFlag& persisted : kPersistedFlags) {
        setPersistedBool(persisted.key, this->*persisted.flag);
    }
    engine::Preferences& store = GamePreferences::of(world());
    store.setInt(APP_COMPATIBILITY_VERSION, compatibilityVersion);
    setPersistedBool(APP_FIRST_LAUNCH, firstLaunch);
    // The writes above change only the store's values; this single commit comes last so that it
    // covers all of them.
    store.save();
}

bool FeatureFlags::getPersistedBool(std::string_view key, bool defaultValue) {
    return PersistenceUtils::getPersistedBool(GamePreferences::of(world()), key, defaultValue);
}

void FeatureFlags::setPersistedBool(std::string_view key, bool value) {
    PersistenceUtils::setPersistedBool(GamePreferences::of(world()), key, value);
}

// Saves at once, so the next load reads false for the mark; the save also writes the other
// persisted flags as they stand.
void FeatureFlags::acknowledgeFirstLaunch() {
    firstLaunch = false;
    saveState();
}

void FeatureFlags::setCompatibilityVersion(int version) {
    compatibilityVersion = version;
    // Other versions leave these two flags alone and do not clear them. Of the two, only
    // abMetaAndCurrency has a key in the table.
    if (version == 0) {
        abMetaAndCurrency = true;
        easierGame = true;
    }
    saveState();
}

// The range check comes first so that a rejected value never reaches analytics. With letterCount
// 7, value 0 sends "A", 2 sends "C" and 6 sends "G", while -1 and 7 return false.
bool FeatureFlags::setDimension(int dimension, int value, int letterCount) {
    if (value < 0 || value >= letterCount) {
        return false;
    }
    world().service<engine::Analytics>().setCustomDimension(dimension,
                                                            std::string(1, char('A' + value)));
    return true;
}

// The setters call this for rejected values too, so the log shows the number received even when no
// flag was changed.
void FeatureFlags::finishVariant(std::string_view logPrefix, int value) {
    saveState();
    Log::info(std::string(logPrefix) + std::to_string(value));
}

// Values 0 and 1 report their letters and change no flag. A case touches just its own flag, so a
// flag that another variant set and stored earlier keeps its value.
void FeatureFlags::setIapAbTestValue(int value) {
    if (setDimension(2, value, 7)) {
        switch (value) {
            case 2:
                showGemButton = false;
                break;
            case 3:
                storyVeryEarly = true;
                break;
            case 4:
                adAfterFail = true;
                break;
            case 5:
                delay30AfterRV = true;
                break;
            case 6:
                noAdAfterStoryLevel = true;
                break;
            default:
                break;
        }
    }
    finishVariant("setIapAbTestValue: ", value);
}

// The mutes act on the AudioManager and are not flags, so the save that follows does not record
// them. Without an AudioManager the dimension is still set and only the mute is skipped.
void FeatureFlags::setSfxAbTestValue(int value) {
    if (setDimension(1, value, 3)) {
        AudioManager* audio = AudioManager::Instance.get();
        if (value == 1 && audio) {
            audio->setMuted(true);
        } else if (value == 2 && audio) {
            audio->setVoicedMuted(true);
        }
    }
    finishVariant("setSfxAbTestValue: ", value);
}

void FeatureFlags::setSquidAbTestValue(int value) {
    if (setDimension(2, value, 6)) {
        switch (value) {
            case 1:
                adAfterUnlock = true;
                break;
            case 2:
                dynamicCutSceneSkip = true;
                break;
            case 3:
                lessNoisyStore = true;
                break;
            case 4:
                squidEarly = true;
                break;
            case 5:
                showReplayButton = false;
                break;
            default:
                break;
        }
    }
    finishVariant("setSquidAbTestValue: ", value);
}

// Values 2 to 4 share wifiRequired: 3 adds adBeforeWin and 4 adds offlineChallenge. The easierGame
// change of value 6 lasts until the next loadState, which forces that flag on again.
void FeatureFlags::setEconomyWifiAbTestValue(int value) {
    if (setDimension(1, value, 7)) {
        switch (value) {
            case 1:
                currencyMultiplier = true;
                break;
            case 2:
                wifiRequired = true;
                break;
            case 3:
                wifiRequired = adBeforeWin = true;
                break;
            case 4:
                wifiRequired = offlineChallenge = true;
                break;
            case 5:
                abLevelOrder = abUnlocks = true;
                break;
            case 6:
                easierGame = false;
                break;
            default:
                break;
        }
    }
    finishVariant("EconomyWifi: ", value);
}

// Value 1 selects the first flag, 2 the second and 3 both. Combining with the old value means a
// flag that is already on stays on, even for value 0.
void FeatureFlags::setWifiBeforeWinAbTestValue(int value) {
    if (setDimension(1, value, 4)) {
        wifiRequired = wifiRequired || value == 1 || value == 3;
        adBeforeWin = adBeforeWin || value == 2 || value == 3;
    }
    finishVariant("WifiBeforeWin: ", value);
}

// Value 1 turns on abMetaAndCurrency, 2 turns on abLevelOrder and abUnlocks, and 3 turns on all
// three; nothing is switched off.
void FeatureFlags::setCurrencyAbTestValue(int value) {
    if (setDimension(1, value, 4)) {
        abMetaAndCurrency = abMetaAndCurrency || value == 1 || value == 3;
        if (value == 2 || value == 3) {
            abLevelOrder = abUnlocks = true;
        }
    }
    finishVariant("setCurrencyAbTestValue: ", value);
}

// The extraHaptics of value 5 and the easierGame of value 6 are not in the persisted table, so the
// closing save does not keep them; the flags of values 1 to 4 are stored.
void FeatureFlags::setEarlyStoryAbTestValue(int value) {
    if (setDimension(1, value, 7)) {
        switch (value) {
            case 1:
                showReplayButton = false;
                break;
            case 2:
                dynamicDifficulty = true;
                break;
            case 3:
                storyEarlier = true;
                break;
            case 4:
                currencyMultiplier = true;
                break;
            case 5:
                extraHaptics = true;
                break;
            case 6:
                easierGame = false;
                break;
            default:
                break;
        }
    }
    finishVariant("setEarlyStoryAbTestValue: ", value);
}

// Both sides are needed: the values are read from CorvantideVantor, while the setters report their
// letters to analytics.
bool FeatureFlags::isRemoteConfigReady() {
    return CorvantideVantor::IsReady(world()) &&
           world().service<engine::Analytics>().isRemoteConfigReady();
}

engine::Routine FeatureFlags::initializeRemoteFlags() {
    Log::info("Initializing feature flags...");
    for (int check = 0; check < kRemoteChecks; ++check) {
        // The wait comes before the check, so even a configuration that is ready at once is
        // applied only after the first interval.
        co_await engine::seconds(kRemoteCheckInterval);
        if (isRemoteConfigReady()) {
            setIapAbTestValue(CorvantideVantor::GetConfigValue(world(), "Iap", 0));
            setSfxAbTestValue(CorvantideVantor::GetConfigValue(world(), "Sfx", 0));
            setSquidAbTestValue(CorvantideVantor::GetConfigValue(world(), "Squid", 0));
            // Ends the poll so that the values are applied once per run of the routine. If no
            // check succeeds, the flags keep their loaded values and the closing log line is the
            // same.
            break;
        }
    }
    Log::info("Done initializing feature flags...");
}

// firstLaunch and compatibilityVersion are not exposed here; they change through loadState and
// their own methods.
void FeatureFlags::describe(engine::TypeBuilder<FeatureFlags>& type) {
    type.field("abMetaAndCurrency", &F::abMetaAndCurrency)
        .field("abLevelOrder", &F::abLevelOrder)
        .field("abUnlocks", &F::abUnlocks)
        .field("snapControlPointBackToBoneOnTouchUp", &F::snapControlPointBackToBoneOnTouchUp)
        .field("debugLoggingEnabled", &F::debugLoggingEnabled)
        .field("useGreenCircleHints", &F::useGreenCircleHints)
        .field("useFlatColorGreenCircleHints", &F::useFlatColorGreenCircleHints)
        .field("useThickerCircleHints", &F::useThickerCircleHints)
        .field("useMockAds", &F::useMockAds)
        .field("vibrationEnabled", &F::vibrationEnabled)
        .field("showDebugLevelNavigationButtons", &F::showDebugLevelNavigationButtons)
        .field("showLevelThumbnailsOnFirstLevels", &F::showLevelThumbnailsOnFirstLevels)
        .field("showTutorialFingerOnFirstLevels", &F::showTutorialFingerOnFirstLevels)
        .field("easierGame", &F::easierGame)
        .field("extraHaptics", &F::extraHaptics)
        .field("wifiRequired", &F::wifiRequired)
        .field("adBeforeWin", &F::adBeforeWin)
        .field("currencyMultiplier", &F::currencyMultiplier)
        .field("offlineChallenge", &F::offlineChallenge)
        .field("storyEarlier", &F::storyEarlier)
        .field("dynamicDifficulty", &F::dynamicDifficulty)
        .field("showReplayButton", &F::showReplayButton)
        .field("noAdAfterStoryLevel", &F::noAdAfterStoryLevel)
        .field("delay30AfterRV", &F::delay30AfterRV)
        .field("showGemButton", &F::showGemButton)
        .field("storyVeryEarly", &F::storyVeryEarly)
        .field("adAfterFail", &F::adAfterFail)
        .field("adAfterUnlock", &F::adAfterUnlock)
        .field("dynamicCutSceneSkip", &F::dynamicCutSceneSkip)
        .field("lessNoisyStore", &F::lessNoisyStore)
        .field("squidEarly", &F::squidEarly);
}

}  // namespace posegame
