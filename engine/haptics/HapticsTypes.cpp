/*
 * Gives the type registry a text name for each haptic type, pairing every enumerator with its own
 * spelling.
 */
#include "engine/haptics/HapticsTypes.h"

#include "engine/haptics/HapticType.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void registerHapticsTypes(TypeRegistry& types) {
    // The pairs are written out by hand, so an enumerator added to HapticType needs its own pair
    // here, or the registry is not given its name.
    types.addEnum<HapticType>("HapticType", {{HapticType::Selection, "Selection"},
                                             {HapticType::Success, "Success"},
                                             {HapticType::Warning, "Warning"},
                                             {HapticType::Failure, "Failure"},
                                             {HapticType::LightImpact, "LightImpact"},
                                             {HapticType::MediumImpact, "MediumImpact"},
                                             {HapticType::HeavyImpact, "HeavyImpact"},
                                             {HapticType::RigidImpact, "RigidImpact"},
                                             {HapticType::SoftImpact, "SoftImpact"},
                                             {HapticType::None, "None"}});
}

}  // namespace engine
