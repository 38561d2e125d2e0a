#pragma once
// A composite whose progress is the mean of its children's, in list order (1 without any).
// Main thread.

#include "gameplay/progress/CompositeProgressProvider.h"

namespace posegame {

class AndProgressProvider : public CompositeProgressProvider {
public:
    float getProgress() override;
};

}  // namespace posegame
