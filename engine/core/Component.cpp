/*
 * Ties a component to its owning object and, through it, to the World. Names, transform and time
 * are looked up through the owner, and a change of the enabled flag is reported to the World only
 * while the object is active there. Use world() only on an attached component; the destructor and
 * setEnabled check for a missing owner or World themselves.
 */
#include "engine/core/Component.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <typeindex>

namespace engine {

Component::~Component() {
    // Deleted while live (added during its tree's teardown): the index must not keep it.
    if (liveSlot_ >= 0 && owner_ && owner_->world()) {
        // Needs the owner's World pointer to be still valid at this point.
        owner_->world()->index_.remove(*this);
    }
}

Transform& Component::transform() const {
    return owner_->transform();
}

std::string_view Component::typeName() const {
    // Demangled once per type and kept for the life of the process.
    static std::map<std::type_index, std::string> names;
    // typeid on *this gives the concrete class, so one map serves every component type; the string
    // is worked out only when the entry is new.
    auto [it, inserted] = names.try_emplace(std::type_index(typeid(*this)));
    if (inserted) {
        int status = 0;
        // The demangler returns a malloc'd buffer, hence std::free as the deleter.
        std::unique_ptr<char, decltype(&std::free)> demangled(
            abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status), &std::free);
        std::string full = status == 0 && demangled ? demangled.get() : typeid(*this).name();
        size_t colon = full.rfind("::");
        // Keeps what follows the last "::", so "engine::Transform" becomes "Transform". If
        // demangling failed, the raw name goes through the same step.
        it->second = colon == std::string::npos ? full : full.substr(colon + 2);
    }
    return it->second;
}

const std::string& Component::name() const {
    return owner_->name();
}

World& Component::world() const {
    if (!owner_ || !owner_->world()) {
        throw std::logic_error("Component '" + std::string(typeName()) +
                               "' is not in a World (a template or a detached object)");
    }
    return *owner_->world();
}

const Time& Component::time() const {
    return world().time();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    // Set before the World is told, so that hooks run from there read the new value. On an
    // inactive or detached object only the flag changes.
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

void Component::update() {
    // Reaching this body marks the phase as unused for this component. An override that called it
    // would mark its own phase too.
    unusedPhases_ |= kUpdate;
}
void Component::fixedUpdate() {
    unusedPhases_ |= kFixedUpdate;
}
void Component::lateUpdate() {
    unusedPhases_ |= kLateUpdate;
}

}  // namespace engine
