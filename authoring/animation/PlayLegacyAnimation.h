#pragma once
// Kit component: each enabling plays the clip `clipName` of an older clip
// player at `speed`. Main thread.

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace posegame {

class PlayLegacyAnimation : public engine::Component {
public:
    engine::Ref<engine::Animation> animation;
    /// Content: "name" (the clip to play).
    std::string clipName;
    float speed = 1;

    void onEnable() override;

    static void describe(engine::TypeBuilder<PlayLegacyAnimation>& type) {
        using T = PlayLegacyAnimation;
        type.field("animation", &T::animation)
            .field("name", &T::clipName)
            .field("speed", &T::speed);
    }
};

}  // namespace posegame
