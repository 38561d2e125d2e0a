/*
 * Shows and flips the feature switches through one table: each row ties a label to a FeatureFlags
 * member and to the text that displays it. Scene buttons call the small toggle methods, which pass
 * a row number to toggle(); that flips the flag, redraws the lines and saves. start() records the
 * time that validate() later measures against, and fills the texts before the base screen opens.
 * The flags, the coins and the ad view are looked up at each use, and an action whose target is
 * absent changes nothing.
 */
#include "authoring/devtools/ProductionDebugConsoleUI.h"

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "shell/coins/CurrencyManager.h"
#include "shell/flags/FeatureFlags.h"

#include <iterator>

namespace posegame {

using P = ProductionDebugConsoleUI;
using F = FeatureFlags;

// One row of the switch table. Pointers to members let the same code serve every switch without
// knowing its name.
struct ProductionDebugConsoleUI::SwitchLine {
    const char* label;
    // Which bool of FeatureFlags the row reads and flips; it also serves as the key when asking
    // whether the switch is kept across restarts.
    bool F::*flag;
    // Which text reference of this screen shows the row; the reference itself may be unset.
    engine::Ref<engine::Text> P::*text;
};

// The position of a row is its identity: the toggle methods at the end pass these indexes as plain
// numbers. Inserting or reordering rows shifts what the buttons flip, so add new rows at the end,
// with a toggle method for the new index and entries in describe().
const ProductionDebugConsoleUI::SwitchLine ProductionDebugConsoleUI::kSwitches[] = {
    {"AB: META & Currency: ", &F::abMetaAndCurrency, &P::abMetaAndCurrencyText},
    {"AB: Level Order: ", &F::abLevelOrder, &P::abLevelOrderText},
    {"AB: Unlocks: ", &F::abUnlocks, &P::abUnlocksText},
    {"AB: Thicker Circles: ", &F::useThickerCircleHints, &P::abThickerCirclesText},
    {"AB: Easier Game: ", &F::easierGame, &P::abEasierGameText},
    {"Indicators Follow Limbs: ", &F::snapControlPointBackToBoneOnTouchUp,
     &P::indicatorsFollowLimbsText},
    {"Simpler Circle Gradient: ", &F::useFlatColorGreenCircleHints, &P::simplerCircleGradientText},
    {"Extra haptics: ", &F::extraHaptics, &P::extraHapticsText},
    {"Wifi Required: ", &F::wifiRequired, &P::wifiRequiredText},
    {"Ad Before Win: ", &F::adBeforeWin, &P::adBeforeWinText},
    {"AB Currency Multiplier: ", &F::currencyMultiplier, &P::abCurrencyMultiplierText},
    {"AB Story Earlier: ", &F::storyEarlier, &P::abStoryEarlierText},
    {"AB Show Replay Button: ", &F::showReplayButton, &P::abReplayButtonText},
    {"AB Dynamic Difficulty: ", &F::dynamicDifficulty, &P::abDynamicDifficultyText},
    {"AB No Ad After Story Level: ", &F::noAdAfterStoryLevel, &P::noAdAfterStoryLevelText},
    {"AB Delay 30s After RV: ", &F::delay30AfterRV, &P::delay30AfterRVText},
    {"AB Show Story Gem Button: ", &F::showGemButton, &P::showGemButtonText},
    {"AB Story Very Early: ", &F::storyVeryEarly, &P::storyVeryEarlyText},
    {"AB Ad After Fails: ", &F::adAfterFail, &P::adAfterFailText},
    {"AB Ad After Unlock: ", &F::adAfterUnlock, &P::adAfterUnlockText},
    {"AB Dynamic Skip: ", &F::dynamicCutSceneSkip, &P::dynamicCutSceneSkipText},
    {"AB Less Noisy Store: ", &F::lessNoisyStore, &P::lessNoisyStoreText},
    {"AB Squid Early: ", &F::squidEarly, &P::squidEarlyText},
};

void ProductionDebugConsoleUI::start() {
    // Taken first, because validate() compares against it; left at 0, the guard would count from
    // the beginning of game time instead of from the opening.
    startTimestamp = static_cast<float>(world().time().time());
    refreshText();
    if (engine::Text* version = versionText.get()) {
        version->setText("v" + world().service<engine::Device>().applicationVersion());
    }
    if (engine::Text* compatibility = levelCompatibilityVersionText.get()) {
        const FeatureFlags* flags = FeatureFlags::Instance.get();
        // Without a FeatureFlags instance the line still appears, showing version 0.
        int number = flags ? flags->compatibilityVersion : 0;
        compatibility->setText("Compatibility Version: " + std::to_string(number) + " (prod)");
    }
    // The base opening comes last, so the screen opens with its texts already filled.
    UIManager::start();
}

// For a switch that is on but not kept, the row "Extra haptics: " would read "Extra haptics: ON
// (until restart)"; a kept one ends after "ON".
std::string ProductionDebugConsoleUI::lineText(const SwitchLine& line,
                                               const FeatureFlags& flags) const {
    std::string text = std::string(line.label) + (flags.*line.flag ? "ON" : "OFF");
    return FeatureFlags::isKeptAcrossRestarts(line.flag) ? text : text + " (until restart)";
}

// Rewrites all lines from the current flags, so it can be called at any time; without flags the
// texts stay as they are.
void ProductionDebugConsoleUI::refreshText() {
    const FeatureFlags* flags = FeatureFlags::Instance.get();
    if (!flags) {
        return;
    }
    for (const SwitchLine& line : kSwitches) {
        // A scene may leave out some lines; a row without a text is skipped here, yet its toggle
        // still works.
        if (engine::Text* text = (this->*line.text).get()) {
            text->setText(lineText(line, *flags));
        }
    }
}

bool ProductionDebugConsoleUI::validate() const {
    // With a start at 12.0 s, a tap at 12.5 s is refused and one at 13.0 s is accepted, the limit
    // itself included.
    return world().time().time() - startTimestamp >= kGuardSeconds;
}

// Shared body of all toggle buttons. `line` must be a valid index into kSwitches; it is not
// checked, so callers pass only constants that match a row.
void ProductionDebugConsoleUI::toggle(int line) {
    FeatureFlags* flags = FeatureFlags::Instance.get();
    if (!validate() || !flags) {
        return;
    }
    // A reference into the live flags object, so the flip takes effect at once for code that reads
    // the flag there.
    bool& value = flags->*kSwitches[line].flag;
    value = !value;
    refreshText();
    // Saves after the flip, so the stored state includes the new value.
    flags->saveState();
}

void ProductionDebugConsoleUI::clickAddCoinsText() {
    if (CurrencyManager* coins = CurrencyManager::Instance.get()) {
        coins->addCurrency(kCoinsPerClick);
    } else {
        // The tap leaves a trace in the log rather than failing silently.
        engine::Log::warning("No coins added: the game has no CurrencyManager");
    }
}

// Finds the view by its content type name, so this code does not depend on the class. Only roots
// and their direct children are searched; a view nested deeper is not found.
void ProductionDebugConsoleUI::showAdStats() {
    if (!validate()) {
        return;
    }
    auto isView = [](const engine::SceneObject& object) {
        for (const auto& component : object.components()) {
            if (component->typeName() == kAdDebugViewType) {
                return true;
            }
        }
        return false;
    };
    // Each root is checked before its children, and the first match in this order ends the search,
    // so at most one object is switched.
    for (const auto& root : world().roots()) {
        engine::SceneObject* found = isView(*root) ? root.get() : nullptr;
        for (const auto& child : root->children()) {
            // Once something is found the condition is false and `found` keeps its value, so later
            // children cannot replace the first match.
            found = !found && isView(*child) ? child.get() : found;
        }
        if (found) {
            // Flips the object's own active flag; activeSelf does not take inactive parents into
            // account.
            found->setActive(!found->activeSelf());
            return;
        }
    }
}

// From here on each method passes the index of its row in kSwitches, 0 for the first; check the
// number against the table when changing either.
void P::toggleABMetaAndCurrencyText() {
    toggle(0);
}
void P::toggleABLevelOrderText() {
    toggle(1);
}
void P::toggleABUnlocksText() {
    toggle(2);
}
// Flips useThickerCircleHints, the row labelled "AB: Thicker Circles: ".
void P::toggleABCircleThickness() {
    toggle(3);
}
void P::toggleABEasierGameText() {
    toggle(4);
}
void P::toggleIndicatorsFollowLimbsText() {
    toggle(5);
}
void P::toggleSimplerCircleGradientText() {
    toggle(6);
}
void P::toggleExtraHapticsText() {
    toggle(7);
}
void P::toggleABWifiRequiredText() {
    toggle(8);
}
void P::toggleABAdBeforeWinText() {
    toggle(9);
}
// The spelling is part of the name published in describe(); content that refers to the method has
// to use it as it stands.
void P::toggleABCurrenctMultiplierText() {
    toggle(10);
}
void P::toggleABStoryEarlierText() {
    toggle(11);
}
// Row 12 is showReplayButton; "Earlier" in the name has no counterpart in the flag.
void P::toggleABReplayButtonEarlierText() {
    toggle(12);
}
void P::toggleABDynamicDifficultyText() {
    toggle(13);
}
void P::toggleABnoAdAfterStoryLevelText() {
    toggle(14);
}
void P::toggleABdelay30AfterRVText() {
    toggle(15);
}
void P::toggleABshowGemButtonText() {
    toggle(16);
}
void P::toggleABStoryVeryEarlyTextText() {
    toggle(17);
}
void P::toggleABAdAfterFailTextText() {
    toggle(18);
}
void P::toggleABAdAfterUnlockText() {
    toggle(19);
}
void P::toggleABDynamicCutSceneSkipText() {
    toggle(20);
}
void P::toggleABLessNoisyStoreText() {
    toggle(21);
}
// The highest index in use, matching the last row of the table.
void P::toggleABSquidEarlyText() {
    toggle(22);
}

// Publishes the text references and the button methods by name. startTimestamp is left out, as
// start() sets it on each run.
void ProductionDebugConsoleUI::describe(engine::TypeBuilder<ProductionDebugConsoleUI>& type) {
    type.field("abUnlocksText", &P::abUnlocksText)
        .field("abMetaAndCurrencyText", &P::abMetaAndCurrencyText)
        .field("abLevelOrderText", &P::abLevelOrderText)
        .field("abThickerCirclesText", &P::abThickerCirclesText)
        .field("abEasierGameText", &P::abEasierGameText)
        .field("indicatorsFollowLimbsText", &P::indicatorsFollowLimbsText)
        .field("simplerCircleGradientText", &P::simplerCircleGradientText)
        .field("extraHapticsText", &P::extraHapticsText)
        .field("wifiRequiredText", &P::wifiRequiredText)
        .field("adBeforeWinText", &P::adBeforeWinText)
        .field("abCurrencyMultiplierText", &P::abCurrencyMultiplierText)
        .field("abStoryEarlierText", &P::abStoryEarlierText)
        .field("abDynamicDifficultyText", &P::abDynamicDifficultyText)
        .field("abReplayButtonText", &P::abReplayButtonText)
        .field("noAdAfterStoryLevelText", &P::noAdAfterStoryLevelText)
        .field("delay30AfterRVText", &P::delay30AfterRVText)
        .field("showGemButtonText", &P::showGemButtonText)
        .field("storyVeryEarlyText", &P::storyVeryEarlyText)
        .field("adAfterFailText", &P::adAfterFailText)
        .field("adAfterUnlockText", &P::adAfterUnlockText)
        .field("dynamicCutSceneSkipText", &P::dynamicCutSceneSkipText)
        .field("lessNoisyStoreText", &P::lessNoisyStoreText)
        .field("squidEarlyText", &P::squidEarlyText)
        .field("versionText", &P::versionText)
        .field("levelCompatibilityVersionText", &P::levelCompatibilityVersionText);
    // Scene buttons need these names: a toggle method missing here would have a table row but no
    // published name to be called by.
    type.method("refreshText", &P::refreshText)
        .method("clickAddCoinsText", &P::clickAddCoinsText)
        .method("showAdStats", &P::showAdStats)
        .method("toggleABMetaAndCurrencyText", &P::toggleABMetaAndCurrencyText)
        .method("toggleABLevelOrderText", &P::toggleABLevelOrderText)
        .method("toggleABUnlocksText", &P::toggleABUnlocksText)
        .method("toggleABCircleThickness", &P::toggleABCircleThickness)
        .method("toggleABEasierGameText", &P::toggleABEasierGameText)
        .method("toggleIndicatorsFollowLimbsText", &P::toggleIndicatorsFollowLimbsText)
        .method("toggleSimplerCircleGradientText", &P::toggleSimplerCircleGradientText)
        .method("toggleExtraHapticsText", &P::toggleExtraHapticsText)
        .method("toggleABWifiRequiredText", &P::toggleABWifiRequiredText)
        .method("toggleABAdBeforeWinText", &P::toggleABAdBeforeWinText)
        .method("toggleABCurrenctMultiplierText", &P::toggleABCurrenctMultiplierText)
        .method("toggleABStoryEarlierText", &P::toggleABStoryEarlierText)
        .method("toggleABReplayButtonEarlierText", &P::toggleABReplayButtonEarlierText)
        .method("toggleABDynamicDifficultyText", &P::toggleABDynamicDifficultyText)
        .method("toggleABnoAdAfterStoryLevelText", &P::toggleABnoAdAfterStoryLevelText)
        .method("toggleABdelay30AfterRVText", &P::toggleABdelay30AfterRVText)
        .method("toggleABshowGemButtonText", &P::toggleABshowGemButtonText)
        .method("toggleABStoryVeryEarlyTextText", &P::toggleABStoryVeryEarlyTextText)
        .method("toggleABAdAfterFailTextText", &P::toggleABAdAfterFailTextText)
        .method("toggleABAdAfterUnlockText", &P::toggleABAdAfterUnlockText)
        .method("toggleABDynamicCutSceneSkipText", &P::toggleABDynamicCutSceneSkipText)
        .method("toggleABLessNoisyStoreText", &P::toggleABLessNoisyStoreText)
        .method("toggleABSquidEarlyText", &P::toggleABSquidEarlyText);
}

}  // namespace posegame
