#pragma once
// Sits on the object that carries a road mesh built from a path and keeps the link to that
// path's creator; rebuilds the object's mesh collider from its current mesh. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/path/PathCreator.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class PathCreatorHolder : public engine::Component {
public:
    engine::Ref<engine::PathCreator> pathCreator;

    /// While the game runs (the World has run a frame): destroys every collider on this
    /// object and adds a MeshCollider of the MeshFilter's current mesh. Before that, nothing.
    void recreateMeshCollider();
    /// The bezier path's box is flat: no height, and no extent along x or along z.
    bool isStraightPath() const;

    static void describe(engine::TypeBuilder<PathCreatorHolder>& type);
};

}  // namespace posegame
