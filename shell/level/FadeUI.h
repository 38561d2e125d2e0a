#pragma once
// Fades a graphic's alpha to fadeValue over `duration` seconds on its first frame. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Graphic.h"

namespace posegame {

class FadeUI : public engine::Behaviour {
public:
    engine::Ref<engine::Graphic> graphic;
    /// Alpha 0..1.
    float fadeValue = 0;
    /// Seconds.
    float duration = 0;

    void start() override;

    static void describe(engine::TypeBuilder<FadeUI>& type) {
        type.field("graphic", &FadeUI::graphic)
            .field("fadeValue", &FadeUI::fadeValue)
            .field("duration", &FadeUI::duration);
    }
};

}  // namespace posegame
