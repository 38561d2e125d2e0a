#pragma once
// The couple dancing pack's teaser, a playable level of the main list. When created it lets the
// store show the pack's tab and takes over what follows its completion: with the publisher's
// story-and-love switch on, the pack reaches and claims up to levelNumberInLevelPack and its
// offer screen shows (the pack's mark raised); with it off, the next main level. The controller
// passes over the teaser once the pack has reached that level. Main thread.

#include "engine/reflect/TypeBuilder.h"
#include "gameplay/cutscenes/BlendShapeLevel.h"

namespace posegame {

class CoupleDancingLevel : public BlendShapeLevel {
public:
    /// How many of the pack's levels the teaser opens (set on the template).
    int levelNumberInLevelPack = 1;

    void awake() override;
    /// The pack's currentLevelIndex has reached levelNumberInLevelPack.
    bool shouldLevelBeSkipped() override;

    static void describe(engine::TypeBuilder<CoupleDancingLevel>& type) {
        type.field("levelNumberInLevelPack", &CoupleDancingLevel::levelNumberInLevelPack);
    }
};

}  // namespace posegame
