#pragma once
// Kit component: each physics step puts `to` on the position of the rigid body
// `from`. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class SyncRigidbodyPositions : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> from;
    engine::Ref<engine::Transform> to;

    void fixedUpdate() override;

    static void describe(engine::TypeBuilder<SyncRigidbodyPositions>& type);
};

}  // namespace posegame
