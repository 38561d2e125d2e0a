/*
 * Turns elapsed game time into progress falling from 1.
 */
#include "gameplay/progress/TimedProgressProvider.h"

#include "engine/core/Time.h"

namespace posegame {

void TimedProgressProvider::start() {
    startTimestamp = static_cast<float>(time().time());
}

float TimedProgressProvider::getProgress() {
    // The negated test also catches NaN.
    if (!(requiredDuration > 0)) {
        warnNotPositive("requiredDuration", requiredDuration);
        return 1;
    }
    float elapsed = static_cast<float>(time().time()) - startTimestamp;
    // With 10 seconds required, 4 elapsed give 0.6 and 12 give -0.2.
    return finiteOrOne(1.0f - elapsed / requiredDuration);
}

}  // namespace posegame
