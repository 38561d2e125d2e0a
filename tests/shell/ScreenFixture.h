#pragma once
// The screen tests' fixture: the shell fixture with a publisher adapter that records what the
// screens ask of it (its channel set by the test), and helpers that build screens and sounds in
// code.

#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "publisher/adapter/ZORAManager.h"
#include "shell/feedback/AudioManager.h"
#include "shell/feedback/SoundModel.h"
#include "tests/shell/ShellFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace posegame::testing {

/// One interstitial request.
struct PlaqueCall {
    std::string title;
    int level = 0;
    bool isOppoAdPlaque = false;
    bool operator==(const PlaqueCall&) const = default;
};

/// A publisher adapter whose channel the test sets; it records the placements asked of it,
/// keeps the callbacks for the test to run, and pays out nothing by itself.
class RecordingZORAManager : public ZORAManager {
public:
    bool oppo = false;
    bool free = false;
    std::vector<PlaqueCall> plaques;
    std::vector<std::string> rewarded;
    std::vector<Action> rewardCallbacks;
    std::vector<Action> adPanelCallbacks;
    std::vector<std::string> statistics;
    int miniVideoShown = 0;

    bool GetChannel() override { return free; }
    bool GetOppoChannel() override { return oppo; }
    void OnShowAd(const std::string& title, Action callback) override {
        rewarded.push_back(title);
        rewardCallbacks.push_back(std::move(callback));
    }
    void OnShowAdPlaque(const std::string& title, int level, bool isOppoAdPlaque, Action) override {
        plaques.push_back({title, level, isOppoAdPlaque});
    }
    void ShowAdPanel(Action callBack) override { adPanelCallbacks.push_back(std::move(callBack)); }
    void OnShowZq() override { ++miniVideoShown; }
    void OnTjCustom(const std::string& eventId, const std::string& key,
                    const std::string& value) override {
        statistics.push_back(eventId + " " + key + " " + value);
    }
};

class ScreenFixture : public ShellFixture {
protected:
    /// makeGame with the recording adapter in place of the plain one; started and run until
    /// the opening transition is gone and the gameplay screen is current.
    GameManager& startGame(int levelCount = 3) {
        GameManager& game = makeGame(levelCount);
        world.destroyImmediate(ZORAManager::instance->sceneObject());
        publisher = &world.createObject("ZORAManager").addComponent<RecordingZORAManager>();
        publisher->mggq_V = 1;
        world.frames(70);
        return game;
    }

    /// A child of `parent` carrying a G (Image or Text) at `alpha`.
    template <class G>
    G& addGraphic(engine::SceneObject& parent, const std::string& name, float alpha) {
        G& graphic = world.createObject(name, &parent.transform()).addComponent<G>();
        graphic.setAlpha(alpha);
        return graphic;
    }

    int countOf(const char* typeName) const {
        int count = 0;
        for (const auto& root : world.roots()) {
            for (engine::Component* component :
                 root->getComponentsInChildren<engine::Component>(true)) {
                count += component->typeName() == typeName && !root->isPendingDestroy();
            }
        }
        return count;
    }

    /// An AudioManager holding one sound per name, each playing the clip of that name.
    AudioManager& makeAudio(const std::vector<std::string>& names) {
        engine::SceneObject& object = world.createObject("AudioManager");
        auto& audio = object.addComponent<AudioManager>();
        for (const std::string& name : names) {
            auto& sound = world.createObject(name, &object.transform()).addComponent<SoundModel>();
            sound.soundName = name;
            sound.clip = name;
            audio.sounds.emplace_back(&sound);
        }
        return audio;
    }
    /// The clips played so far, in order.
    std::vector<std::string> playedNames() {
        std::vector<std::string> names;
        for (const engine::AudioPlay& play : world.service<engine::AudioSystem>().plays()) {
            names.push_back(play.clipName);
        }
        return names;
    }

    RecordingZORAManager* publisher = nullptr;
};

}  // namespace posegame::testing
