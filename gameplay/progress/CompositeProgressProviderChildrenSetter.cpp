/*
 * Shares its own vector on each enable and names itself as owner, because the vector lives only as
 * long as it does.
 */
#include "gameplay/progress/CompositeProgressProviderChildrenSetter.h"

#include "gameplay/progress/CompositeProgressProvider.h"

namespace posegame {

void CompositeProgressProviderChildrenSetter::onEnable() {
    if (auto* composite = getComponent<CompositeProgressProvider>()) {
        composite->shareProgressProviders(*this, progressProviders);
    }
}

}  // namespace posegame
