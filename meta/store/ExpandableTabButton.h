#pragma once
// A store tab button that widens when its tab is selected and narrows when another one is.
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace posegame {

class ExpandableTabButton : public engine::Behaviour {
public:
    static constexpr float kExpandedWidth = 300;
    static constexpr float kCollapsedWidth = 115;
    static constexpr float kDuration = 0.5f;

    bool expanded = false;
    engine::Ease closeEase = engine::Ease::InSine;
    engine::Ease openEase = engine::Ease::OutSine;

    /// Stops the running resize and tweens the width (the height stays) to the expanded or
    /// collapsed one in 0.5 s.
    void setExpanded(bool expand);

    static void describe(engine::TypeBuilder<ExpandableTabButton>& type) {
        type.field("closeEase", &ExpandableTabButton::closeEase)
            .field("openEase", &ExpandableTabButton::openEase);
    }

private:
    engine::Tween tween_;
};

}  // namespace posegame
