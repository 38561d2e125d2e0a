#pragma once
// Kit component: when it starts, plays one tween sequence that, for each index in order, waits
// `delays[i]` seconds and then sets `components[i]` enabled = `enabledState[i]`, endlessly with
// `loop`. The sequence runs on while the component is disabled and ends with its object.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

#include <vector>

namespace posegame {

class SequenceToggle : public engine::Component {
public:
    std::vector<engine::Ref<engine::Component>> components;
    /// One flag per component: non-zero enables, 0 disables.
    std::vector<int> enabledState;
    /// Seconds of scaled game time before each switch.
    std::vector<float> delays;
    bool loop = false;

    void start() override;

    static void describe(engine::TypeBuilder<SequenceToggle>& type);

private:
    /// How many switches the lists describe together (the shortest list; logged when they differ).
    size_t switchCount() const;
};

}  // namespace posegame
