#pragma once
// A cereal box that pours: while `shouldPourCereal` is set, each time the box has moved more
// than 0.1 from where it last poured it drops one piece at a random point of the pouring
// volume (the mesh box of `spawnBounds`, wherever that object is now) into its level, until
// `maxCerealPieceCount` pieces are out. Main thread, update phase.

#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/level/Level.h"

namespace posegame {

class CerealBox : public engine::Behaviour {
public:
    /// Carries the mesh (filter and renderer) that marks the pouring volume.
    engine::Ref<engine::Transform> spawnBounds;
    /// The volume in the local space of `spawnBounds`: its mesh's box, taken at start.
    engine::Bounds bounds;
    engine::Ref<engine::SceneObject> cerealPiecePrefab;
    /// The enclosing level, found at start; the pieces go below it.
    engine::Ref<Level> level;
    int maxCerealPieceCount = 100;
    int spawnedCerealCount = 0;
    bool shouldPourCereal = false;
    /// The box's world position at the last piece.
    engine::Vec3 lastPosition{0};

    void start() override;
    void update() override;
    void setShouldPourCereal(bool pour) { shouldPourCereal = pour; }

    static void describe(engine::TypeBuilder<CerealBox>& type);

private:
    void spawnPiece();
};

}  // namespace posegame
