/*
 * Keeps the lists of enabled bodies and head effectors and solves the bodies from a world phase
 * hook.
 */
#include "engine/ik/IkSystem.h"

#include "engine/core/RefList.h"
#include "engine/ik/IkBody.h"
#include "engine/ik/IkHeadEffector.h"
#include "engine/ik/IkSolver.h"

#include <algorithm>

namespace engine {

IkSystem::IkSystem(World& world) : world_(world) {
    hookId_ = world_.addPhaseHook(FramePhase::SolveIk, [this] { solveAll(); });
}

IkSystem::~IkSystem() {
    // The hook captured this, so it must go before the system does.
    world_.removePhaseHook(hookId_);
}

void IkSystem::add(IkBody& body) {
    addOnce(bodies_, body);
}

void IkSystem::remove(IkBody& body) {
    removeFrom(bodies_, body);
}

void IkSystem::add(IkHeadEffector& head) {
    addOnce(heads_, head);
}

void IkSystem::remove(IkHeadEffector& head) {
    removeFrom(heads_, head);
}

void IkSystem::solveAll() {
    // Iterates the list directly, so a solve must not add or remove bodies.
    for (const Ref<IkBody>& ref : bodies_) {
        IkBody* body = ref.get();
        if (body && body->isActiveAndEnabled()) {
            IkSolver::solve(*body, headEffectorOf(*body));
        }
    }
}

const IkHeadEffector* IkSystem::headEffectorOf(const IkBody& body) const {
    for (const Ref<IkHeadEffector>& ref : heads_) {
        const IkHeadEffector* head = ref.get();
        // Compares addresses; when two enabled heads name one body, the earlier in the list wins.
        if (head && head->isActiveAndEnabled() && head->ik.get() == &body) {
            return head;
        }
    }
    return nullptr;
}

}  // namespace engine
