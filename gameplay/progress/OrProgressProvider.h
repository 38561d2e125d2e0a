#pragma once
// A composite that is as far as its most advanced child, less a leniency: the minimum of the
// children's progress (starting from 1) minus `leniency`; it may go below 0. Main thread.

#include "gameplay/progress/CompositeProgressProvider.h"

namespace posegame {

class OrProgressProvider : public CompositeProgressProvider {
public:
    float leniency = 0.1f;

    float getProgress() override;

    static void describe(engine::TypeBuilder<OrProgressProvider>& type) {
        type.field("leniency", &OrProgressProvider::leniency);
    }
};

}  // namespace posegame
