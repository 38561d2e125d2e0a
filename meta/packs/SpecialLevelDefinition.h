#pragma once
// One level of a special pack: a level definition with the picture of the level on its store
// button. Sits on the pack's level list.

#include "engine/reflect/TypeBuilder.h"
#include "shell/level/LevelDefinition.h"

#include <string>

namespace posegame {

class SpecialLevelDefinition : public LevelDefinition {
public:
    /// Name of the picture in content/sprites shown on the level's store button.
    std::string sprite;

    static void describe(engine::TypeBuilder<SpecialLevelDefinition>& type) {
        type.field("sprite", &SpecialLevelDefinition::sprite);
    }
};

}  // namespace posegame
