#pragma once
// Holds the pieces of a mesh sliced beforehand, for level templates to name; it does nothing
// by itself.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"

#include <vector>

namespace posegame {

class PreSlicedMeshBuilder : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> pieces;

    static void describe(engine::TypeBuilder<PreSlicedMeshBuilder>& type) {
        type.field("pieces", &PreSlicedMeshBuilder::pieces);
    }
};

}  // namespace posegame
