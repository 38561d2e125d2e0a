/*
 * Gives a type registry the text names of the IK enums and of two component types, in one function
 * that keeps no state of its own. The enums go in before the components, so their names are
 * already known when the component types are added.
 */
#include "engine/ik/IkTypes.h"

#include "engine/ik/IkBody.h"
#include "engine/ik/IkHeadEffector.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void registerIkTypes(TypeRegistry& types) {
    using E = EffectorType;
    // Each value is paired with its text by hand, so an enumerator added to EffectorType has no
    // name here until its pair is added too.
    types.addEnum<EffectorType>("EffectorType", {{E::Body, "Body"},
                                                 {E::LeftShoulder, "LeftShoulder"},
                                                 {E::RightShoulder, "RightShoulder"},
                                                 {E::LeftThigh, "LeftThigh"},
                                                 {E::RightThigh, "RightThigh"},
                                                 {E::LeftHand, "LeftHand"},
                                                 {E::RightHand, "RightHand"},
                                                 {E::LeftFoot, "LeftFoot"},
                                                 {E::RightFoot, "RightFoot"}});
    using C = IkChainType;
    types.addEnum<IkChainType>("IkChainType", {{C::LeftArm, "LeftArm"},
                                               {C::RightArm, "RightArm"},
                                               {C::LeftLeg, "LeftLeg"},
                                               {C::RightLeg, "RightLeg"}});
    types.add<IkBody>("IkBody");
    types.add<IkHeadEffector>("IkHeadEffector");
}

}  // namespace engine
