#pragma once
// An endless alert pulse started when the object is enabled: scale to upperScale and back to
// 1. The component never stops it; it ends with the object. Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class AlertWiggleButton : public engine::Behaviour {
public:
    float upperScale = 1.15f;

    void onEnable() override;

    static void describe(engine::TypeBuilder<AlertWiggleButton>& type) {
        type.field("upperScale", &AlertWiggleButton::upperScale);
    }
};

}  // namespace posegame
