#include "engine/core/Component.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <stdexcept>

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

const std::string& Component::name() const { return owner_->name(); }

World& Component::world() const {
    if (!owner_ || !owner_->world()) {
        throw std::logic_error("Component '" + std::string(typeName()) +
                               "' is not in a World (a template or a detached object)");
    }
    return *owner_->world();
}

const Time& Component::time() const { return world().time(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    World* world = owner_ ? owner_->world() : nullptr;
    if (!world || !owner_->activeInHierarchy()) {
        return;
    }
    if (enabled) {
        world->activateComponent(*this);
    } else {
        world->deactivateComponent(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy();
}

void Component::update() { unusedPhases_ |= kUpdate; }
void Component::fixedUpdate() { unusedPhases_ |= kFixedUpdate; }
void Component::lateUpdate() { unusedPhases_ |= kLateUpdate; }

}  // namespace engine
