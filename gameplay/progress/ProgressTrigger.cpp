/*
 * Stores the range state and notifies the listeners only on a change.
 */
#include "gameplay/progress/ProgressTrigger.h"

namespace posegame {

void ProgressTrigger::setInRange(bool value) {
    if (value == inRange) {
        return;
    }
    inRange = value;
    listeners.invoke(value);
}

}  // namespace posegame
