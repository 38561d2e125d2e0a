/*
 * Adds AudioSource to the given registry under the name "AudioSource".
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void registerAudioTypes(TypeRegistry& types) {
    types.add<AudioSource>("AudioSource");
}

}  // namespace engine
