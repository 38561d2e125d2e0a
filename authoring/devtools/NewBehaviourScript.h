#pragma once
// Developer helper: at start logs, as errors, the names of the entries of `gos` at positions
// 1, 4, 6, 8, 9, 12, 19, 20, 25 and 27 that exist. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"

#include <vector>

namespace posegame {

class NewBehaviourScript : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> gos;

    void start() override;

    static void describe(engine::TypeBuilder<NewBehaviourScript>& type) {
        type.field("gos", &NewBehaviourScript::gos);
    }
};

}  // namespace posegame
