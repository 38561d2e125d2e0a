/*
 * Makes the puppet enums and component types known to a type registry. The enums go in first,
 * because adding a type with a field of an unregistered enum throws.
 */
#include "engine/puppet/PuppetTypes.h"

#include "engine/puppet/Puppet.h"
#include "engine/puppet/PuppetBehaviour.h"
#include "engine/puppet/PuppetStartupRule.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void registerPuppetTypes(TypeRegistry& types) {
    using M = Puppet::Mode;
    types.addEnum<M>(
        "PuppetMode",
        {{M::Active, "Active"}, {M::Kinematic, "Kinematic"}, {M::Disabled, "Disabled"}});
    using S = Puppet::State;
    types.addEnum<S>("PuppetState",
                     {{S::Alive, "Alive"}, {S::Dead, "Dead"}, {S::Frozen, "Frozen"}});
    using B = PuppetBehaviour::State;
    types.addEnum<B>("PuppetBehaviourState",
                     {{B::Puppet, "Puppet"}, {B::Unpinned, "Unpinned"}, {B::GetUp, "GetUp"}});
    // Abstract, so it gets no factory: it can be looked up, but create() on it throws.
    types.add<PuppetStartupRule>("PuppetStartupRule");
    types.add<Puppet>("Puppet");
    types.add<PuppetBehaviour>("PuppetBehaviour");
}

}  // namespace engine
