/*
 * Turns taps on the panel's buttons into changes to the stored game preferences. start() finds the
 * children and ties each button to its handler; the level, gem and story handlers go through
 * store(), which reads a field, checks it with parseField() and saves at once. Enabling and
 * disabling the object pause and resume the game through ZORAManager, and both reset the flag
 * behind OnClearData()'s two taps. Messages to the user go through tip().
 */
#include "game/panels/GmPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/GameManager.h"
#include "publisher/adapter/ZORAManager.h"
#include "shell/flags/GamePreferences.h"
#include "shell/utils/TransformUtils.h"

#include <charconv>

namespace posegame {

namespace {

constexpr int kChildDepth = 2;

template <class T>
engine::Ref<T> child(const engine::Transform& root, std::string_view name) {
    return TransformUtils::find<T>(&root, name, kChildDepth);
}

}  // namespace

void GmPanel::start() {
    engine::Transform& root = transform();
    closeBtn = child<engine::Button>(root, "CloseButton");
    levelBtn = child<engine::Button>(root, "LevelButton");
    gemBtn = child<engine::Button>(root, "GemButton");
    storyLevelBtn = child<engine::Button>(root, "StoryLevelButton");
    clearDataBtn = child<engine::Button>(root, "ClearDataButton");
    levelInputField = child<engine::InputField>(root, "LevelInputField");
    gemInputField = child<engine::InputField>(root, "GemInputField");
    storyLevelInputField = child<engine::InputField>(root, "StoryLevelInputField");
    // Pairing each button with its handler lets one loop wire them all; a button that was not
    // found is null and is skipped.
    const std::pair<engine::Button*, void (GmPanel::*)()> wiring[] = {
        {closeBtn.get(), &GmPanel::OnClose},
        {levelBtn.get(), &GmPanel::OnLevel},
        {gemBtn.get(), &GmPanel::OnGem},
        {storyLevelBtn.get(), &GmPanel::OnStoryLevel},
        {clearDataBtn.get(), &GmPanel::OnClearData},
    };
    // The listeners hold a Ref instead of a bare this and test it on each tap, so a handler runs
    // only while the Ref still yields the panel.
    engine::Ref<GmPanel> self(this);
    for (auto [button, handler] : wiring) {
        if (button) {
            button->onClick().addListener([self, handler] {
                if (GmPanel* panel = self.get()) {
                    (panel->*handler)();
                }
            });
        }
    }
}

void GmPanel::onEnable() {
    // Reset on opening as well as on closing, so a first tap never carries over into another
    // opening.
    clearArmed_ = false;
    if (ZORAManager* adapter = ZORAManager::instance.get()) {
        adapter->pauseGameFor(*this);
        adapter->ShowOrHideInputManager(false);
    }
}

void GmPanel::onDisable() {
    clearArmed_ = false;
    if (ZORAManager* adapter = ZORAManager::instance.get()) {
        adapter->resumeGameFor(*this);
        adapter->ShowOrHideInputManager(true);
    }
}

void GmPanel::OnOpen() {
    sceneObject().setActive(true);
}

void GmPanel::OnClose() {
    sceneObject().setActive(false);
}

// std::from_chars stops at the first character that does not fit, so the end check is what refuses
// "12a". A leading space or plus sign and a number too large for int come back as errors. "-5"
// parses, but then falls below min.
std::optional<int> GmPanel::parseField(const std::string& text, int min) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < min ||
        value > kMaxValue) {
        return std::nullopt;
    }
    return value;
}

// An empty field returns false silently; only a bad entry raises a tip. With min 1, "0" in the
// level field gives "GM: level takes a whole number from 1 to 1000000, not '0'" and leaves the
// stored value as it was.
bool GmPanel::store(const engine::Ref<engine::InputField>& field, std::string_view key, int min,
                    const char* label) {
    const engine::InputField* input = field.get();
    if (!input || input->text().empty()) {
        return false;
    }
    std::optional<int> value = parseField(input->text(), min);
    if (!value) {
        tip(std::string("GM: ") + label + " takes a whole number from " + std::to_string(min) +
            " to " + std::to_string(kMaxValue) + ", not '" + input->text() + "'");
        return false;
    }
    engine::Preferences& prefs = GamePreferences::of(world());
    prefs.setInt(key, *value);
    prefs.save();
    return true;
}

void GmPanel::OnLevel() {
    store(levelInputField, GameManager::LEVEL_INDEX_KEY, 1, "level");
}

void GmPanel::OnGem() {
    // Zero is a valid balance, whereas the two level fields start at 1.
    store(gemInputField, kCurrencyKey, 0, "gems");
}

void GmPanel::OnStoryLevel() {
    // The game is reset only after a new number has been stored, so an empty or refused field
    // leaves the running game alone.
    if (!store(storyLevelInputField, kStoryLevelKey, 1, "story level")) {
        return;
    }
    if (GameManager* game = GameManager::Instance.get()) {
        game->handleResetGame();
    }
}

void GmPanel::OnClearData() {
    if (!clearArmed_) {
        clearArmed_ = true;
        tip("GM: tap again to delete all preferences");
        return;
    }
    // Disarming before the delete means a third tap asks for confirmation again.
    clearArmed_ = false;
    engine::Preferences& prefs = GamePreferences::of(world());
    prefs.deleteAll();
    prefs.save();
    tip("GM: all preferences deleted");
}

void GmPanel::tip(const std::string& text) {
    // The log gets the text even when there is no adapter to show it.
    engine::Log::warning(text);
    if (ZORAManager* adapter = ZORAManager::instance.get()) {
        adapter->ShowTip(text);
    }
}

void GmPanel::describe(engine::TypeBuilder<GmPanel>& type) {
    using G = GmPanel;
    type.method("OnOpen", &G::OnOpen)
        .method("OnClose", &G::OnClose)
        .method("OnLevel", &G::OnLevel)
        .method("OnGem", &G::OnGem)
        .method("OnStoryLevel", &G::OnStoryLevel)
        .method("OnClearData", &G::OnClearData);
}

}  // namespace posegame
