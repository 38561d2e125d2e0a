/*
 * Gives continue and skip buttons their common behaviour: the enclosing level, if there is one,
 * hears of the skip, then the button disappears. The subclasses' handlers run this one first and
 * add their own advance.
 */
#include "gameplay/cutscenes/ContinueButtonBehavior.h"

#include "engine/ui/Button.h"
#include "gameplay/hud/BlendShapeGameplayUI.h"
#include "shell/level/Level.h"

namespace posegame {

void ContinueButtonBehavior::handleButtonClicked(engine::Button& button) {
    if (Level* level = Level::of(*this)) {
        level->reportOutcome({LevelOutcome::Kind::Skipped, ""});
    }
    // Hiding the object also keeps the same button from being clicked twice.
    button.sceneObject().setActive(false);
}

void ContinueButtonBehavior::handleRewardSkipLevel(engine::Ref<engine::Button> button) {
    if (engine::Button* clicked = button.get()) {
        // Goes through the virtual handler, so a subclass's advance follows here as after a normal
        // click. An empty reference does nothing.
        handleButtonClicked(*clicked);
    }
}

void ContinueButtonBehavior::hideAllGuidePointSprites() {
    if (BlendShapeGameplayUI* hud = BlendShapeGameplayUI::findNear(world())) {
        hud->hideAllGuidePointSprites();
    }
}

void ContinueButtonBehavior::describe(engine::TypeBuilder<ContinueButtonBehavior>& type) {
    type.method("handleRewardSkipLevel", &ContinueButtonBehavior::handleRewardSkipLevel)
        .method("hideAllGuidePointSprites", &ContinueButtonBehavior::hideAllGuidePointSprites);
}

}  // namespace posegame
