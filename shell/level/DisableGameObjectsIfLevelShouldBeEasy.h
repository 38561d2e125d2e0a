#pragma once
// Part of a level's easy form: each time it is enabled and the level should be easy
// (PlayerSkillTracker), it deactivates the listed objects.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"

#include <vector>

namespace posegame {

class DisableGameObjectsIfLevelShouldBeEasy : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> objects;

    void onEnable() override;

    static void describe(engine::TypeBuilder<DisableGameObjectsIfLevelShouldBeEasy>& type) {
        type.field("objects", &DisableGameObjectsIfLevelShouldBeEasy::objects);
    }
};

}  // namespace posegame
