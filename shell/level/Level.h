#pragma once
// Base of a playable level instance: the root component of a level template. The game's
// controller instantiates one template at a time, drives it through these operations and
// listens to `outcomeReported` for how it ends. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/reflect/TypeBuilder.h"

#include <functional>
#include <string>

namespace posegame {

class InputManager;
class SpecialLevelPackManager;
class UITransition;
class UnlockableItemModel;

/// How a level, or one of its steps, says the level ended (or, AdvanceRequested, that the
/// player moves on to the next level from within it).
struct LevelOutcome {
    enum class Kind { Completed, Failed, Skipped, AdvanceRequested };
    Kind kind = Kind::Completed;
    /// Why it failed; empty otherwise.
    std::string reason;
};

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
    /// The colour-transition screen template, handed over by the controller that loads the
    /// level (for the level's own transitions); may be empty.
    engine::Ref<UITransition> gameTransition;
    /// Raised when the level completed (after its celebration), failed, or its step was
    /// skipped; the controller that loaded the level subscribes.
    engine::Signal<const LevelOutcome&> outcomeReported;

    /// Creation hook: finds the level's InputManager (depth 5, active only).
    void awake() override;

    virtual bool shouldLevelBeSkipped() { return false; }
    /// Called by the controller when gameplay begins.
    virtual void startLevel() {}
    virtual void handleSkip() {}
    virtual bool isFinished() { return finished; }
    /// False when already finished; reports nothing (the completion step does, later).
    virtual bool finishLevelWithSuccess();
    /// False when already finished; otherwise reports the failure "Level failed".
    virtual bool finishLevelWithFailure();
    virtual void handleFinished() {}
    virtual bool canRestartLevel() { return true; }
    /// Called before a restart.
    virtual void cancel() {}

    void forceFinishWithFailure() { finishLevelWithFailure(); }
    void reportOutcome(const LevelOutcome& outcome) { outcomeReported.emit(outcome); }
    /// The level `component` lies in (its own object or an ancestor), or nullptr.
    static Level* of(const engine::Component& component);

    static void describe(engine::TypeBuilder<Level>& type);
};

}  // namespace posegame
