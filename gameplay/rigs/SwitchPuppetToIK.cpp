/*
 * Runs the handover as a routine: IK starts without influence while the puppet turns kinematic,
 * then a tween raises the IK weight from the next frame on.
 */
#include "gameplay/rigs/SwitchPuppetToIK.h"

#include "engine/routine/Waits.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/rigs/IkPuppetActionSupport.h"

namespace posegame {

void SwitchPuppetToIK::start() {
    startRoutine(switchToIk());
}

engine::Routine SwitchPuppetToIK::switchToIk() {
    if (engine::IkBody* body = ik.get()) {
        body->setEnabled(true);
        // Zeroed along with enabling, so that IK does not take hold at whatever weight was left
        // from before and the fade has a known start.
        body->positionWeight = 0;
    } else {
        reportMissing(*this, "ik");
    }
    if (engine::Puppet* puppet = puppetMaster.get()) {
        puppet->setEnabled(true);
        puppet->mode = engine::Puppet::Mode::Kinematic;
    } else {
        reportMissing(*this, "puppetMaster");
    }
    if (engine::PuppetBehaviour* behaviour = puppetBehaviour.get()) {
        behaviour->setEnabled(false);
    }
    co_await engine::nextFrame();
    // Read again after the wait; when the IK body is missing the routine ends here, with the
    // puppet changes already made. The tween callbacks share this copy.
    engine::Ref<engine::IkBody> body = ik;
    if (!body) {
        co_return;
    }
    world()
        .service<engine::TweenManager>()
        .to([body] { return body->positionWeight; },
            [body](float weight) {
                if (engine::IkBody* target = body.get()) {
                    target->positionWeight = weight;
                }
            },
            1.0f, kFadeSeconds)
        .setTarget(body);
}

void SwitchPuppetToIK::describe(engine::TypeBuilder<SwitchPuppetToIK>& type) {
    type.field("puppetMaster", &SwitchPuppetToIK::puppetMaster)
        .field("puppetBehaviour", &SwitchPuppetToIK::puppetBehaviour)
        .field("ik", &SwitchPuppetToIK::ik);
}

}  // namespace posegame
