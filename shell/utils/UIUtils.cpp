/*
 * Greys buttons out through three effects on each button's hierarchy: the wiggle stops, the scale
 * shrinks and the graphics fade. The fades are applied before the call returns, while the shrink
 * is a tween handed to the TweenManager of the button's world.
 */
#include "shell/utils/UIUtils.h"

#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/tweens/WiggleButton.h"
#include "shell/utils/TransformUtils.h"

namespace posegame {

namespace {

constexpr int kSearchDepth = 5;

template <class G>
void scaleAlpha(engine::Transform& root, float factor) {
    std::vector<G*> graphics;
    TransformUtils::findAll<G>(&root, graphics, kSearchDepth, false);
    for (G* graphic : graphics) {
        // The factor applies to the present alpha, so repeated calls compound: an image at 1 goes
        // to 0.7, then to 0.49.
        graphic->setAlpha(graphic->alpha() * factor);
    }
}

}  // namespace

void UIUtils::disableButton(engine::Button* button) {
    if (button) {
        disableButtons({button});
    }
}

void UIUtils::disableButtons(const std::vector<engine::Button*>& buttons) {
    for (engine::Button* button : buttons) {
        if (!button) {
            continue;
        }
        engine::Transform& root = button->transform();
        // Stops only the first active wiggle, searched depth first from the button itself; a
        // button without one still shrinks and fades.
        if (WiggleButton* wiggle = TransformUtils::find<WiggleButton>(&root, kSearchDepth, false)) {
            wiggle->setEnabled(false);
        }
        engine::tweens::scale(button->world().service<engine::TweenManager>(), root, kDisabledScale,
                              kDisableDuration)
            .setEase(engine::Ease::OutBack);
        scaleAlpha<engine::Image>(root, kDisabledImageAlpha);
        scaleAlpha<engine::Text>(root, kDisabledTextAlpha);
    }
}

engine::Vec2 UIUtils::WorldToCanvasPosition(const engine::Canvas& canvas,
                                            const engine::Camera& camera,
                                            engine::Vec3 worldPosition) {
    return canvas.worldToCanvasPosition(camera, worldPosition);
}

}  // namespace posegame
