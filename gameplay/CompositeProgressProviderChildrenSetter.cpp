/*
 * Hands its own provider list to the composite on the same object at each enable; without one it
 * does nothing.
 */
#include "gameplay/CompositeProgressProviderChildrenSetter.h"

#include "gameplay/CompositeProgressProvider.h"

namespace posegame {

void CompositeProgressProviderChildrenSetter::onEnable() {
    if (auto* composite = getComponent<CompositeProgressProvider>()) {
        composite->setProgressProviders(progressProviders);
    }
}

}  // namespace posegame
