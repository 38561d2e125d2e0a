/*
 * Makes the adapter's behaviours known to the registry under their class names, with the base as
 * second template argument where a panel derives from PausingPanel.
 */
#include "publisher/adapter/AdapterTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "publisher/adapter/AdPanel.h"
#include "publisher/adapter/ExitView.h"
#include "publisher/adapter/OppoShowAdPlaque.h"
#include "publisher/adapter/PausingPanel.h"
#include "publisher/adapter/ShowOrHideMsg.h"
#include "publisher/adapter/ZORAManager.h"

namespace posegame {

void registerAdapterTypes(engine::TypeRegistry& types) {
    types.add<ZORAManager>("ZORAManager");
    types.add<PausingPanel>("PausingPanel");
    // PausingPanel has to be registered already, since this type and ExitView name it as base.
    types.add<AdPanel, PausingPanel>("AdPanel");
    types.add<ExitView, PausingPanel>("ExitView");
    types.add<ShowOrHideMsg>("ShowOrHideMsg");
    types.add<OppoShowAdPlaque>("OppoShowAdPlaque");
}

}  // namespace posegame
