#pragma once
// The shell tests' fixture: a booted test World (every type registered, preferences in
// memory) with helpers that build level templates, level lists and a game controller in code.

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/GameBoot.h"
#include "game/GameManager.h"
#include "publisher/adapter/ZORAManager.h"
#include "publisher/analytics/AnalyticsHelper.h"
#include "shell/flags/FeatureFlags.h"
#include "shell/flags/GamePreferences.h"
#include "shell/level/Level.h"
#include "shell/level/LevelDefinitionList.h"
#include "shell/level/PlayerSkillTracker.h"
#include "shell/screens/UIGameplay.h"
#include "shell/screens/UITransition.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace posegame::testing {

/// The repository: $POSEGAME_SOURCE_DIR, else the folder above tests/.
inline std::filesystem::path sourceDir() {
    const char* source = std::getenv("POSEGAME_SOURCE_DIR");
    return (source ? std::filesystem::path(source)
                   : std::filesystem::path(__FILE__).parent_path() / "../..")
        .lexically_normal();
}

/// One analytics event as a sink received it.
struct SinkCall {
    std::string event;
    int index = 0;
    bool isSpecial = false;
    std::string packName;
    int specialIndex = 0;
    int failureCount = 0;
    bool operator==(const SinkCall&) const = default;
};

/// A sink that records every event it gets.
class RecordingSink : public AnalyticsHelper {
public:
    std::vector<SinkCall> calls;

    void OnLevelStarted(int i, bool s, const std::string& p, int si) override {
        calls.push_back({"started", i, s, p, si});
    }
    void OnLevelComplete(int i, bool s, const std::string& p, int si) override {
        calls.push_back({"complete", i, s, p, si});
    }
    void OnLevelFailed(int i, const std::string&, bool s, const std::string& p, int si) override {
        calls.push_back({"failed", i, s, p, si});
    }
    void OnLevelSkipped(int i, bool s, const std::string& p, int si) override {
        calls.push_back({"skipped", i, s, p, si});
    }
    void OnLevelRestarted(int i, bool s, const std::string& p, int si) override {
        calls.push_back({"restarted", i, s, p, si});
    }
    void OnLevelExcessiveFailures(int i, int count, bool s, const std::string& p, int si) override {
        calls.push_back({"excessive", i, s, p, si, count});
    }
    std::vector<std::string> events() const {
        std::vector<std::string> names;
        for (const SinkCall& call : calls) {
            names.push_back(call.event);
        }
        return names;
    }
};

/// A level template that asks to be passed over.
class SkippingLevel : public Level {
public:
    bool shouldLevelBeSkipped() override { return true; }
};

class ShellFixture : public ::testing::Test {
protected:
    ShellFixture() : boot_(world, bootOptions()) {
        auto& types = world.service<engine::TypeRegistry>();
        types.add<SkippingLevel, Level>("SkippingLevel");
        PlayerSkillTracker::levelStartTimestamp = 0;
        PlayerSkillTracker::lastLevelDuration = 0;
    }
    ~ShellFixture() override { engine::Log::setEnabled(true); }

    static GameBoot::Options bootOptions() {
        GameBoot::Options options;
        options.contentRoot = sourceDir() / "content";
        options.persistent = false;
        return options;
    }

    engine::Preferences& prefs() { return GamePreferences::of(world); }

    /// A detached template (kept by the fixture) named `name` whose root carries a T.
    template <class T = Level>
    T& makeTemplate(const std::string& name) {
        templates_.push_back(engine::SceneObject::create(name));
        return templates_.back()->addComponent<T>();
    }

    /// A list under `parent` with one definition per template (nullptr: a definition without).
    LevelDefinitionList& makeList(const std::string& name, const std::vector<Level*>& prefabs,
                                  engine::Transform* parent = nullptr) {
        engine::SceneObject& object = world.createObject(name, parent);
        auto& list = object.addComponent<LevelDefinitionList>();
        for (size_t i = 0; i < prefabs.size(); ++i) {
            engine::SceneObject& entry =
                world.createObject(name + " " + std::to_string(i + 1), &object.transform());
            entry.addComponent<LevelDefinition>().levelPrefab = prefabs[i];
        }
        return list;
    }
    /// `count` templates named "Level 1"...
    std::vector<Level*> makeLevels(int count, const std::string& prefix = "Level ") {
        std::vector<Level*> levels;
        for (int i = 1; i <= count; ++i) {
            levels.push_back(&makeTemplate(prefix + std::to_string(i)));
        }
        return levels;
    }

    /// FeatureFlags, the publisher adapter (level switch `showLevels`) and a controller with
    /// a transition and a gameplay screen; `blackCount` levels "Black i" in blackLevels and
    /// `levelCount` levels "Level i" in lists A and B. Nothing has started yet.
    GameManager& makeGame(int levelCount = 3, bool showLevels = true, int blackCount = 2) {
        world.createObject("FeatureFlags").addComponent<FeatureFlags>();
        world.createObject("ZORAManager").addComponent<ZORAManager>().mggq_V = showLevels ? 1 : 0;
        engine::SceneObject& object = world.createObject("GameManager");
        GameManager& game = object.addComponent<GameManager>();
        game.gameTransition = &makeTemplate<UITransition>("Transition");
        game.gameplayUiPrefab = &makeTemplate<UIGameplay>("Gameplay");
        levelTemplates = makeLevels(levelCount);
        game.levelsA = &makeList("Levels A", levelTemplates, &object.transform());
        game.levelsB = &makeList("Levels B", {levelTemplates.rbegin(), levelTemplates.rend()},
                                 &object.transform());
        game.blackLevels =
            &makeList("Black Levels", makeLevels(blackCount, "Black "), &object.transform());
        return game;
    }

    /// Name of the loaded level's template ("Level 2" for "Level 2(Clone)"), "" for none.
    static std::string loadedTemplateName(const GameManager& game) {
        Level* level = game.getLoadedLevel();
        if (!level) {
            return "";
        }
        std::string name = level->name();
        const std::string clone = "(Clone)";
        if (name.ends_with(clone)) {
            name.erase(name.size() - clone.size());
        }
        return name;
    }

    engine::testing::TestWorld world;
    engine::LogCapture log;
    std::vector<Level*> levelTemplates;

private:
    GameBoot boot_;
    std::vector<std::unique_ptr<engine::SceneObject>> templates_;
};

}  // namespace posegame::testing
