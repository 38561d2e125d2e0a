#pragma once
// Keeps `to` in step with `from` every frame: world position, world rotation and local scale,
// each behind its switch, in that order. The copy is virtual, so that followers of other
// sources can derive. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class SyncTransforms : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> from;
    engine::Ref<engine::Transform> to;
    bool position = true;
    bool rotation = true;
    bool scale = true;

    void update() override;
    /// The per-frame copy; nothing while either transform is empty.
    virtual void syncTransforms();

    static void describe(engine::TypeBuilder<SyncTransforms>& type);
};

}  // namespace posegame
