#pragma once
// A designer's generator meant to place a template along a path every `gap` units; it builds
// nothing: generate() leaves the scene as it is.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/generators/Generator.h"

namespace posegame {

class GenerateAlongPath : public Generator {
public:
    engine::Ref<engine::SceneObject> prefab;
    /// World units between two items.
    float gap = 0;

    void generate() override {}

    static void describe(engine::TypeBuilder<GenerateAlongPath>& type) {
        type.field("prefab", &GenerateAlongPath::prefab).field("gap", &GenerateAlongPath::gap);
    }
};

}  // namespace posegame
