/*
 * Adds SettingView, the one panel type handled here, to the registry under its class name.
 */
#include "shell/panels/PanelTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "shell/panels/SettingView.h"

namespace posegame {

void registerPanelTypes(engine::TypeRegistry& types) {
    types.add<SettingView>("SettingView");
}

}  // namespace posegame
