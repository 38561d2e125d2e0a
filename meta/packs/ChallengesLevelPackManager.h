#pragma once
// The challenges' progress and unlocks: the crate challenge (one level template replayed six
// times, each time with the next crate layout) and the squid challenge (two levels), played
// from the store's challenges tab. The single instance of the game scene (Instance is set
// when its object is created). When created it loads its state and gives the crate template
// and the squid levels their pack names, their numbers and their completion and restart
// interceptors: a completed challenge level counts, then the challenge goes on until it is
// finished and the main levels follow. Every change saves all five stored values. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "meta/store/ChallengesPanel.h"

namespace posegame {

class Level;
class LevelDefinitionList;

class ChallengesLevelPackManager : public engine::Behaviour {
public:
    using ChallengeType = ChallengesPanel::ChallengeType;

    static inline engine::Ref<ChallengesLevelPackManager> Instance;

    /// The pack names the challenge levels carry.
    static constexpr const char* CrateChallengePackName = "Crate";
    static constexpr const char* SquidChallengePackName = "Squid";
    /// Preference keys.
    static constexpr const char* kCompletedCrateLevelsKey = "numberOfCompletedCrateLevels";
    static constexpr const char* kCrateUnlockedKey = "crateChallengeUnlocked";
    static constexpr const char* kCompletedSquidLevelsKey = "numberOfCompletedSquidLevels";
    static constexpr const char* kSquidUnlockedKey = "squidChallengeUnlocked";
    static constexpr const char* kSquidAdvertisedKey = "squidChallengeAdvertised";
    /// Levels of each challenge.
    static constexpr int kCrateLevelCount = 6;
    static constexpr int kSquidLevelCount = 2;

    /// The crate challenge's one template.
    engine::Ref<Level> crateChallengeLevel;
    int numberOfCompletedCrateLevels = 0;
    bool crateChallengeUnlocked = false;
    int numberOfCompletedSquidLevels = 0;
    bool squidChallengeUnlocked = false;
    /// The challenges' notification mark (not persisted).
    bool exclamationMark = false;
    bool wasSquidChallengeAdvertised = false;
    /// The squid levels.
    engine::Ref<LevelDefinitionList> squidLevelDefinitionList;
    /// The challenge in focus (the offer screen and the store's tab show it).
    ChallengeType challenge = ChallengeType::Crate;

    /// Sets Instance, loads the state and sets up the crate template and the squid levels.
    void awake() override;

    ChallengeType challengeTypeInFocus() const { return challenge; }
    void setChallengeTypeInFocus(ChallengeType type) { challenge = type; }

    /// Crate 6, Squid 2.
    static int getNumberOfAvailableLevels(ChallengeType type);
    int getNumberOfCompletedLevels(ChallengeType type) const;
    bool isCrateChallengeFinished() const;
    bool isSquidChallengeFinished() const;
    Level* getCrateChallengeLevel() const;
    /// Squid level number completed + 1 of the squid list (wrapping), or nullptr.
    Level* getSquidChallengeLevel() const;

    /// Each sets its flag and saves.
    void handleClaimedCrateChallenge();
    void handleClaimedSquidChallenge();
    void handleAdvertisedSquidChallenge();
    void addExclamationMark() { exclamationMark = true; }
    void clearExclamationMark() { exclamationMark = false; }

    /// The game controller's loaded level carries the crate or the squid pack name.
    bool isChallengeLevelLoaded() const;
    /// `level` carries the crate or the squid pack name.
    static bool isChallengeLevel(const Level& level);
    /// Counts `level` (a crate or squid level) as completed and saves, without moving on;
    /// false for any other level. The completion interceptors count through it, and so does
    /// the complete screen's exit, which leaves the challenge before the interceptor runs.
    bool countCompletedLevel(const Level& level);

    void loadState();
    /// Writes the five stored values and saves the preferences store.
    void saveState();

    static void describe(engine::TypeBuilder<ChallengesLevelPackManager>& type);

private:
    void setUpCrateLevel();
    void setUpSquidLevels();
    void handleCrateLevelCompleted();
    void handleSquidLevelCompleted(int index);
    /// The template of squid level `index` (0-based) as listed, or nullptr.
    Level* squidTemplate(int index) const;
    int squidTemplateCount() const;
};

}  // namespace posegame
