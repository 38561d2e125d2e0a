/*
 * Registers the head goal with the IkSystem while enabled; the solver reads its position and
 * weight from there.
 */
#include "engine/ik/IkHeadEffector.h"

#include "engine/ik/IkBody.h"
#include "engine/ik/IkSystem.h"

namespace engine {

void IkHeadEffector::describe(TypeBuilder<IkHeadEffector>& type) {
    type.field("ik", &IkHeadEffector::ik).field("positionWeight", &IkHeadEffector::positionWeight);
}

void IkHeadEffector::onEnable() {
    world().service<IkSystem>().add(*this);
}

void IkHeadEffector::onDisable() {
    // The system may not exist, and then nothing needs removing.
    if (auto* system = world().findService<IkSystem>()) {
        system->remove(*this);
    }
}

}  // namespace engine
