/*
 * Reports two outcomes per click to the enclosing level, in this order: Skipped from the base
 * handler, then AdvanceRequested.
 */
#include "gameplay/cutscenes/AdvanceLevelContinueButtonBehavior.h"

#include "shell/level/Level.h"

namespace posegame {

void AdvanceLevelContinueButtonBehavior::handleButtonClicked(engine::Button& button) {
    ContinueButtonBehavior::handleButtonClicked(button);
    if (Level* level = Level::of(*this)) {
        level->reportOutcome({LevelOutcome::Kind::AdvanceRequested, ""});
    }
}

}  // namespace posegame
