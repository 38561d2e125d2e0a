#pragma once
// A configuration record of level templates naming a body, its left-hand bone and a hint
// transform for posing tools. It has no behaviour of its own.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ik/IkBody.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class IKPoser : public engine::Component {
public:
    engine::Ref<engine::IkBody> ik;
    engine::Ref<engine::Transform> leftHandBone;
    engine::Ref<engine::Transform> hint;

    static void describe(engine::TypeBuilder<IKPoser>& type) {
        type.field("ik", &IKPoser::ik)
            .field("leftHandBone", &IKPoser::leftHandBone)
            .field("hint", &IKPoser::hint);
    }
};

}  // namespace posegame
