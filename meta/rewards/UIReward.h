#pragma once
// The day-based reward screen of the older reward design: "Day " + the player's level number,
// and the reward picture of the next unlock filling towards it (a pulse when this level
// reaches it). Created from its template like any screen; the game's flow opens it nowhere
// today. Main thread.

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "shell/screens/UIManager.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace posegame {

class UIReward : public UIManager {
public:
    /// Seconds before the fill moves, the fill's own seconds, and each half of the pulse.
    static constexpr float kFillDelay = 0.5f;
    static constexpr float kFillDuration = 1.0f;
    static constexpr float kPulseHalf = 0.25f;
    static constexpr float kPulseScale = 1.2f;

    std::vector<std::string> rewardSprites;
    std::vector<std::string> rewardOutlineSprites;
    /// Ascending level numbers at which the rewards unlock.
    std::vector<int> unlockLevelIndexes;
    std::vector<std::string> unlockMessages;
    engine::Ref<engine::Image> rewardImage;
    engine::Ref<engine::Image> rewardImageOutline;
    engine::Ref<engine::Text> unlockedText;
    engine::Ref<engine::Text> levelText;

    /// The player's level number is below the last unlock level.
    bool isNextRewardAvailable() const;

    /// Where level `level` stands: the threshold passed last (1 before the first), the next
    /// one and the index of the reward towards it; `next - previous` is 0 past the last.
    struct Standing {
        int previous = 1;
        int next = 0;
        std::size_t index = 0;
    };
    Standing standingAt(int level) const;

    static void describe(engine::TypeBuilder<UIReward>& type);

protected:
    engine::Routine startScreen() override;

private:
    int playerLevel() const;
    void showReward(const Standing& standing, int level);
    engine::Routine fillTowards(float end);
    void pulse();
};

}  // namespace posegame
