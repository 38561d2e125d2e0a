/*
 * Reports the smallest child reading minus the leniency: children at 0.5 and 0.3 with leniency 0.1
 * give 0.2.
 */
#include "gameplay/progress/OrProgressProvider.h"

namespace posegame {

float OrProgressProvider::getProgress() {
    float least = 1;
    for (const engine::Ref<ProgressProvider>& provider : providerList()) {
        if (ProgressProvider* child = provider.get()) {
            float progress = child->getProgress();
            if (progress < least) {  // a NaN child never wins
                least = progress;
            }
        }
    }
    // With no live child, least stays 1 and the default leniency gives 0.9.
    return finiteOrOne(least - leniency);
}

}  // namespace posegame
