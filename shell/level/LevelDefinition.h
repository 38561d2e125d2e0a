#pragma once
// One entry of a level list: the level template it names. Sits on the list's object or on
// one of its direct children.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/level/Level.h"

namespace posegame {

class LevelDefinition : public engine::Component {
public:
    /// The level template, or none (logged when the list is initialised).
    engine::Ref<Level> levelPrefab;

    static void describe(engine::TypeBuilder<LevelDefinition>& type) {
        type.field("levelPrefab", &LevelDefinition::levelPrefab);
    }
};

}  // namespace posegame
