/*
 * Writes the level's title into the HUD once, at start; a HUD that appears later keeps its own
 * text.
 */
#include "meta/screens/SetTitle.h"

#include "engine/ui/Text.h"
#include "gameplay/hud/BlendShapeGameplayUI.h"
#include "shell/utils/TransformUtils.h"

namespace posegame {

namespace {

constexpr int kHudSearchDepth = 2;

}  // namespace

void SetTitle::start() {
    auto* hud = TransformUtils::findInScene<BlendShapeGameplayUI>(world(), kHudSearchDepth, false);
    if (engine::Text* text = hud ? hud->titleText.get() : nullptr) {
        text->setText(title);
    }
}

}  // namespace posegame
