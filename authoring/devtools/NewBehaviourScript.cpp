/*
 * Logs the names of a fixed selection of list entries once at start.
 */
#include "authoring/devtools/NewBehaviourScript.h"

#include "engine/log/Log.h"

namespace posegame {

void NewBehaviourScript::start() {
    for (size_t position : {1, 4, 6, 8, 9, 12, 19, 20, 25, 27}) {
        // Shorter lists are allowed; positions past the end are skipped.
        if (position < gos.size()) {
            if (const engine::SceneObject* object = gos[position].get()) {
                engine::Log::error(object->name());
            }
        }
    }
}

}  // namespace posegame
