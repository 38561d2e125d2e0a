#pragma once
// Base of a playable level instance: the root component of a level template. GameManager
// instantiates one template at a time and drives it through these operations. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

#include <functional>
#include <string>

namespace posegame {

class InputManager;
class SpecialLevelPackManager;
class UnlockableItemModel;

class Level : public engine::Behaviour {
public:
    /// Set once when the level ends, with success or failure.
    bool finished = false;
    /// The level's touch reader, found below the root when the level is created.
    engine::Ref<InputManager> inputManager;
    std::string storageLocation;
    /// The owning special pack, or none; set on templates by the pack managers.
    engine::Ref<SpecialLevelPackManager> specialLevelPackManager;
    bool isSpecialLevel = false;
    std::string specialLevelPackName;
    /// 1-based position of the template in its list (written when a list is built).
    int levelIndex = 0;
    engine::Ref<UnlockableItemModel> unlockableItem;
    /// When set, restarting runs it instead of reloading.
    std::function<void()> willInterceptRestart;
    /// When set, advancing after completion runs it instead of loading the next level.
    std::function<void()> willInterceptCompletion;

    /// Creation hook: finds the level's InputManager (depth 5, active only).
    void awake() override;

    virtual bool shouldLevelBeSkipped() { return false; }
    /// Called by GameManager when gameplay begins.
    virtual void startLevel() {}
    virtual void handleSkip() {}
    virtual bool isFinished() { return finished; }
    /// False when already finished; does not notify GameManager.
    virtual bool finishLevelWithSuccess();
    /// False when already finished; otherwise GameManager.handleLevelFailed("Level failed").
    virtual bool finishLevelWithFailure();
    virtual void handleFinished() {}
    virtual bool canRestartLevel() { return true; }
    /// Called before a restart.
    virtual void cancel() {}

    void forceFinishWithFailure() { finishLevelWithFailure(); }

    static void describe(engine::TypeBuilder<Level>& type);
};

}  // namespace posegame
