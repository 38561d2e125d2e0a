#pragma once
// Progress set from outside: scene events add to it (the coin reward fills one). Main thread.

#include "gameplay/progress/ProgressProvider.h"

namespace posegame {

class CustomValueProgressProvider : public ProgressProvider {
public:
    float progress = 0;

    float getProgress() override { return finiteOrOne(progress); }
    /// progress + delta, capped at 1, then raised to 0 when not positive.
    void addProgress(float delta);

    static void describe(engine::TypeBuilder<CustomValueProgressProvider>& type) {
        type.field("progress", &CustomValueProgressProvider::progress);
        type.method("addProgress", &CustomValueProgressProvider::addProgress);
    }
};

}  // namespace posegame
