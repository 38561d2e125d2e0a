#pragma once
// Level script: raises `listeners` in the frame a guide point's touch state changes, on the
// finger going down and/or up as switched. Lives in level templates; update phase.
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/TypeBuilder.h"
#include "gameplay/guidepoints/GuidePoint.h"

namespace posegame {

class TriggerEventOnGuidePointTouch : public engine::Behaviour {
public:
    engine::Event<> listeners;
    bool notifyOnTouchDown = false;
    bool notifyOnTouchUp = false;
    engine::Ref<GuidePoint> guidePoint;
    /// The point's touch state seen last frame.
    bool lastTouchDownState = false;

    void update() override;

    static void describe(engine::TypeBuilder<TriggerEventOnGuidePointTouch>& type);
};

}  // namespace posegame
