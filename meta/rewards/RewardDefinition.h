#pragma once
// One reward of the VIP track: a level definition (levelPrefab is the reward level's template)
// with the decorative scene, picture and title the screens show for it. It is due only once
// the player's level number exceeds `requiredLevelIndex`. Sits on the track's level list.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/level/LevelDefinition.h"

#include <string>

namespace posegame {

class RewardDefinition : public LevelDefinition {
public:
    /// Template of the scene shown for the reward once it is earned; may be empty.
    engine::Ref<engine::SceneObject> rewardScenePrefab;
    /// Name of the reward's picture in content/sprites.
    std::string sprite;
    std::string title;
    int requiredLevelIndex = 0;

    static void describe(engine::TypeBuilder<RewardDefinition>& type) {
        type.field("rewardScenePrefab", &RewardDefinition::rewardScenePrefab)
            .field("sprite", &RewardDefinition::sprite)
            .field("title", &RewardDefinition::title)
            .field("requiredLevelIndex", &RewardDefinition::requiredLevelIndex);
    }
};

}  // namespace posegame
