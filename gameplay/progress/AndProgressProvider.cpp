/*
 * Polls every live child on each reading and averages them; a dead reference adds to neither sum
 * nor count, so children at 0 and 0.5 give 0.25.
 */
#include "gameplay/progress/AndProgressProvider.h"

namespace posegame {

float AndProgressProvider::getProgress() {
    float sum = 0;
    int count = 0;
    for (const engine::Ref<ProgressProvider>& provider : providerList()) {
        if (ProgressProvider* child = provider.get()) {
            sum += finiteOrOne(child->getProgress());
            ++count;
        }
    }
    return count == 0 ? 1.0f : sum / static_cast<float>(count);
}

}  // namespace posegame
