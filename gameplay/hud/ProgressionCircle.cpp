/*
 * Switches one circle between its images by activating their scene objects. The green object's
 * active flag is the only record of progress. makeGreen() sets it before any animation, so
 * isGreen() is true at once and ProgressionPanel can move on to another circle while this one is
 * still growing.
 */
#include "gameplay/hud/ProgressionCircle.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

namespace posegame {

namespace {

constexpr float kGrowDelay = 0.5f;
constexpr float kGrowSeconds = 1.5f;

}  // namespace

void ProgressionCircle::awake() {
    transform().setLocalPosition(engine::Vec3(0));
}

bool ProgressionCircle::isGreen() const {
    const engine::Image* green = greenImage.get();
    // Reads the object's own flag, so an inactive parent does not make a reached circle look
    // unreached.
    return green && green->sceneObject().activeSelf();
}

void ProgressionCircle::makeGreen(bool animate) {
    engine::Image* green = greenImage.get();
    if (!green) {
        return;
    }
    green->sceneObject().setActive(true);
    if (!animate) {
        if (engine::Image* orange = orangeImage.get()) {
            orange->sceneObject().setActive(false);
        }
        return;
    }
    engine::Transform& grown = green->transform();
    // Zeroed now rather than when the tween begins, so that the image stays invisible during the
    // delay. It reaches its final size at 0.5 + 1.5 = 2 s.
    grown.setLocalScale(engine::Vec3(0));
    auto& tweens = world().service<engine::TweenManager>();
    tweens.sequence()
        .appendInterval(kGrowDelay)
        .append(engine::tweens::scale(tweens, grown, 1.0f, kGrowSeconds)
                    .setEase(engine::Ease::OutElastic));
}

void ProgressionCircle::showChest() {
    engine::Image* chest = chestImage.get();
    // Checked before the orange image is touched, so a circle without a chest keeps its orange
    // one.
    if (!chest) {
        return;
    }
    if (engine::Image* orange = orangeImage.get()) {
        orange->sceneObject().setActive(false);
    }
    chest->sceneObject().setActive(true);
}

void ProgressionCircle::describe(engine::TypeBuilder<ProgressionCircle>& type) {
    type.field("orangeImage", &ProgressionCircle::orangeImage)
        .field("greenImage", &ProgressionCircle::greenImage)
        .field("chestImage", &ProgressionCircle::chestImage);
    type.method("showChest", &ProgressionCircle::showChest);
}

}  // namespace posegame
