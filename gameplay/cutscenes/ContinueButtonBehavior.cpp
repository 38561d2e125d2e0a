#include "gameplay/cutscenes/ContinueButtonBehavior.h"

#include "engine/ui/Button.h"
#include "shell/level/Level.h"

namespace posegame {

void ContinueButtonBehavior::handleButtonClicked(engine::Button& button) {
    if (Level* level = Level::of(*this)) {
        level->reportOutcome({LevelOutcome::Kind::Skipped, ""});
    }
    button.sceneObject().setActive(false);
}

}  // namespace posegame
