/*
 * Pulls an IK effector to where this object stands at the moment of enabling. The tween is kept in
 * tween_ so that the next enable can replace it.
 */
#include "gameplay/guidepoints/components/MoveEffectorTo.h"

#include "engine/ik/IkEffector.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/rigs/IkPuppetActionSupport.h"

namespace posegame {

void MoveEffectorTo::onEnable() {
    engine::IkBody* body = ik.get();
    if (!body) {
        reportMissing(*this, "ik");
        return;
    }
    // Held as a Ref and captured by value, because the tween's callbacks run long after this
    // method has returned.
    engine::Ref<engine::IkEffector> goal(body->effector(effectorType));
    // Ends a move left from an earlier enable, so that two tweens do not write the same effector.
    tween_.kill();
    tween_ = world()
                 .service<engine::TweenManager>()
                 .to([goal] { return goal.require().position(); },
                     [goal](const engine::Vec3& value) {
                         // The effector may disappear while the tween runs; the step is then
                         // skipped.
                         if (engine::IkEffector* effector = goal.get()) {
                             effector->setPosition(value);
                         }
                     },
                     transform().position(), duration)
                 .setTarget(goal);
}

void MoveEffectorTo::describe(engine::TypeBuilder<MoveEffectorTo>& type) {
    type.field("ik", &MoveEffectorTo::ik)
        .field("effectorType", &MoveEffectorTo::effectorType)
        .field("duration", &MoveEffectorTo::duration);
}

}  // namespace posegame
