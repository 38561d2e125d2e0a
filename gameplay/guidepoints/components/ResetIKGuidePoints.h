#pragma once
// Level script: each time it is enabled, resets every listed IK guide point (back to not
// initialised and not autocompleted; the points initialise again over the next frames).
// Lives in level templates. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "gameplay/guidepoints/IKGuidePoint.h"

#include <vector>

namespace posegame {

class ResetIKGuidePoints : public engine::Behaviour {
public:
    std::vector<engine::Ref<IKGuidePoint>> guidePoints;

    void onEnable() override;

    static void describe(engine::TypeBuilder<ResetIKGuidePoints>& type);
};

}  // namespace posegame
