#pragma once
// The screen tests' fixture: the shell fixture with the real publisher adapter and its overlay
// (the ad-offer panel and the mini-video slot), talking to a phone stand-in that answers as a
// device file describes, and helpers that build screens and sounds in code and read what
// reached the phone.

#include "engine/android/AndroidBridge.h"
#include "engine/android/DeviceJavaRuntime.h"
#include "engine/android/DeviceProfile.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "publisher/adapter/AdPanel.h"
#include "publisher/adapter/ZORAManager.h"
#include "shell/feedback/AudioManager.h"
#include "shell/feedback/SoundModel.h"
#include "tests/shell/ShellFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace posegame::testing {

/// A phone of channel "huawei" (neither free nor oppo) whose placements are all watched.
inline constexpr const char* kOtherPhone = R"({"channel": "huawei",
    "gameConfig": {"values": {"mggq": "1"}},
    "ads": {"pass_mfzs": {}, "restart_game": {}, "level_fail": {}, "mini_video": {}}})";

class ScreenFixture : public ShellFixture {
protected:
    /// The phone stand-in answers as the device file text `json` says.
    void usePhone(const std::string& json) {
        world.service<engine::AndroidBridge>().setRuntime(
            std::make_unique<engine::DeviceJavaRuntime>(
                engine::DeviceProfile::parse(json, "test")));
    }

    /// The adapter with its overlay, in place of the plain one makeGame made.
    ZORAManager& makeAdapter() {
        if (ZORAManager* plain = ZORAManager::instance.get()) {
            world.destroyImmediate(plain->sceneObject());
        }
        engine::SceneObject& overlay = world.createObject("ZORAManager");
        engine::SceneObject& panel = world.createObject("AdPanel", &overlay.transform());
        panel.setActive(false);
        panel.addComponent<AdPanel>();
        engine::SceneObject& slot = world.createObject("mainHT", &overlay.transform());
        slot.addComponent<engine::RectTransform>();
        slot.setActive(false);
        publisher = &overlay.addComponent<ZORAManager>();
        return *publisher;
    }

    /// makeGame on the phone `json` with the real adapter; started and run until the opening
    /// transition is gone and the gameplay screen is current.
    GameManager& startGame(int levelCount = 3, const std::string& json = kOtherPhone) {
        usePhone(json);
        GameManager& game = makeGame(levelCount);
        makeAdapter();
        world.frames(70);
        return game;
    }

    AdPanel& adPanel() { return *publisher->adPanel; }

    /// The placements opened on the phone, in order.
    std::vector<std::string> openedAds() {
        std::vector<std::string> opened;
        for (const engine::AndroidCall& call : world.service<engine::AndroidBridge>().calls()) {
            if (call.method == "openAd" && !call.args.empty()) {
                opened.push_back(std::get<std::string>(call.args.front()));
            }
        }
        return opened;
    }

    /// Calls of `method` whose first argument is `first`.
    int callCount(std::string_view method, std::string_view first) {
        int count = 0;
        for (const engine::AndroidCall& call : world.service<engine::AndroidBridge>().calls()) {
            const auto* text =
                call.args.empty() ? nullptr : std::get_if<std::string>(&call.args.front());
            count += call.method == method && text && *text == first;
        }
        return count;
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

    ZORAManager* publisher = nullptr;
};

}  // namespace posegame::testing
