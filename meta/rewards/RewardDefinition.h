#pragma once
// One reward of the VIP track: a level definition that is due only once the player's level
// number exceeds `requiredLevelIndex`. Sits below the reward manager in the scene.

#include "engine/reflect/TypeBuilder.h"
#include "shell/level/LevelDefinition.h"

#include <string>

namespace posegame {

class RewardDefinition : public LevelDefinition {
public:
    std::string title;
    int requiredLevelIndex = 0;

    static void describe(engine::TypeBuilder<RewardDefinition>& type) {
        type.field("title", &RewardDefinition::title)
            .field("requiredLevelIndex", &RewardDefinition::requiredLevelIndex);
    }
};

}  // namespace posegame
