/*
 * Switches off the IK bodies of a whole level in one pass when the component is enabled. Nothing
 * here turns them back on: there is no matching disable handler, so disabling this component
 * leaves the bodies off.
 */
#include "gameplay/rigs/DisableAllChildrenIK.h"

#include "engine/ik/IkBody.h"
#include "engine/log/Log.h"
#include "shell/level/Level.h"
#include "shell/utils/TransformExtensions.h"

#include <fmt/format.h>

namespace posegame {

void DisableAllChildrenIK::onEnable() {
    // The search starts from the enclosing level rather than this object, so siblings and their
    // children are reached too.
    Level* level = TransformExtensions::findLevelParent(transform());
    if (!level) {
        engine::Log::warning(fmt::format(
            "DisableAllChildrenIK on \"{}\": no Level above it; it does nothing", name()));
        return;
    }
    for (engine::IkBody* body :
         TransformExtensions::findAll<engine::IkBody>(level->transform(), kSearchDepth, true)) {
        body->setEnabled(false);
    }
}

}  // namespace posegame
