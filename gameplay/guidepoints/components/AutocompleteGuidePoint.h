#pragma once
// Level script: solves `guidePoint` automatically ten ends of frame after this component is
// enabled (the point's short-delay autocompletion, or one over `duration`). Lives beside the
// guide points in level templates. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "gameplay/guidepoints/GuidePoint.h"

namespace posegame {

class AutocompleteGuidePoint : public engine::Behaviour {
public:
    engine::Ref<GuidePoint> guidePoint;
    /// Seconds, used when `afterShortDelay` is off.
    float duration = 1;
    /// Use the point's autocompleteAfterShortDelay() (0.5 s).
    bool afterShortDelay = true;

    void onEnable() override;

    static void describe(engine::TypeBuilder<AutocompleteGuidePoint>& type);

private:
    engine::Routine autocompleteAfterTenEndsOfFrame();
};

}  // namespace posegame
