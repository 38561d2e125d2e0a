/*
 * Polls the provider each frame and passes a changed reading through easing, then multiplier and
 * offset, to the listeners.
 */
#include "gameplay/progress/ProgressListener.h"

namespace posegame {

void ProgressListener::update() {
    ProgressProvider* provider = progressProvder.get();
    if (!provider) {
        return;
    }
    float x = provider->getProgress();
    if (x == lastProgress) {
        return;
    }
    // Keeps the raw reading, before easing, because the next frame compares it with another raw
    // reading.
    lastProgress = x;
    if (ease != engine::Ease::Linear) {
        x = engine::ease(ease, x);
    }
    // With offset 1, multiplier 2 and linear ease, a reading of 0.25 sends 1.5.
    listeners.invoke(offset + x * multiplier);
}

void ProgressListener::describe(engine::TypeBuilder<ProgressListener>& type) {
    type.field("listeners", &ProgressListener::listeners)
        .field("progressProvder", &ProgressListener::progressProvder)
        .field("lastProgress", &ProgressListener::lastProgress)
        .field("offset", &ProgressListener::offset)
        .field("multiplier", &ProgressListener::multiplier)
        .field("ease", &ProgressListener::ease);
}

}  // namespace posegame
