#pragma once
// The pole-dancing pack's teaser, a playable level of the main list. When created it lets the
// store show the pack's tab and, unless objectionable content is hidden, takes over what
// follows its completion: the pack's offer screen (with the pack's mark raised) until the pack
// has passed its third level, the next main level after that. Main thread.

#include "gameplay/cutscenes/BlendShapeLevel.h"

namespace posegame {

class PoleDancingLevel : public BlendShapeLevel {
public:
    /// The offer is shown while the pack's currentLevelIndex is at most this.
    static constexpr int kOfferUpToPackLevel = 3;

    void awake() override;

private:
    void handleTeaserCompleted();
};

}  // namespace posegame
