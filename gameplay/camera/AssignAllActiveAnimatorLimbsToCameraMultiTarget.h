#pragma once
// Camera action: when enabled (and on generate in the tools), the main camera frames the feet,
// hands and optionally the head of every active character (animator or ragdoll) of the level,
// each bone once, after the current targets when `keepExistingTargets`. Main thread.

#include "engine/reflect/TypeBuilder.h"
#include "shell/generators/Generator.h"

#include <string>

namespace posegame {

class AssignAllActiveAnimatorLimbsToCameraMultiTarget : public Generator {
public:
    std::string leftFootLimbName = "mixamorig:LeftFoot";
    std::string rightFootLimbName = "mixamorig:RightFoot";
    std::string leftHandLimbName = "mixamorig:LeftHand";
    std::string rightHandLimbName = "mixamorig:RightHand";
    std::string headName = "mixamorig:Head";
    bool includeHead = false;
    bool keepExistingTargets = false;

    void onEnable() override { assignLimbs(); }
    void generate() override { assignLimbs(); }

    static void describe(
        engine::TypeBuilder<AssignAllActiveAnimatorLimbsToCameraMultiTarget>& type);

private:
    void assignLimbs();
};

}  // namespace posegame
