/*
 * Converts each changed provider reading to a done fraction, tests it against the range and hands
 * the result to setInRange, which notifies on a flip.
 */
#include "gameplay/progress/ProgressProviderTrigger.h"

namespace posegame {

void ProgressProviderTrigger::update() {
    ProgressProvider* provider = progressProvider.get();
    if (!provider) {
        return;
    }
    float current = provider->getProgress();
    if (current == lastFrameGuideProgress) {
        return;
    }
    lastFrameGuideProgress = current;
    float done = 1 - current;
    // The upper bound is exclusive: with progress 0.5 and progressRange 0.25, a reading of 0.4
    // (done 0.6) is inside, while 0.25 (done 0.75) is outside.
    bool inside = progress <= done && done < progress + progressRange;
    setInRange(inside != reverse);
}

void ProgressProviderTrigger::describe(engine::TypeBuilder<ProgressProviderTrigger>& type) {
    type.field("progress", &ProgressProviderTrigger::progress)
        .field("progressRange", &ProgressProviderTrigger::progressRange)
        .field("progressProvider", &ProgressProviderTrigger::progressProvider)
        .field("lastFrameGuideProgress", &ProgressProviderTrigger::lastFrameGuideProgress)
        .field("reverse", &ProgressProviderTrigger::reverse);
}

}  // namespace posegame
