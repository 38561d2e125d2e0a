/*
 * Fills the type registry by calling the registration function of each gameplay group in turn. A
 * new type belongs in its group's function; only a new group needs a call here.
 */
#include "gameplay/GameplayTypes.h"

#include "gameplay/blendshapes/BlendShapeTypes.h"
#include "gameplay/camera/CameraTypes.h"
#include "gameplay/cutscenes/CutSceneTypes.h"
#include "gameplay/generators/PoseGeneratorTypes.h"
#include "gameplay/guidepoints/GuidePointTypes.h"
#include "gameplay/guidepoints/components/GuidePointComponentTypes.h"
#include "gameplay/hints/HintTypes.h"
#include "gameplay/hud/HudTypes.h"
#include "gameplay/progress/ProgressTypes.h"
#include "gameplay/props/PropTypes.h"
#include "gameplay/rigs/RigTypes.h"

namespace posegame {

void registerGameplayTypes(engine::TypeRegistry& types) {
    registerPoseGeneratorTypes(types);
    registerBlendShapeTypes(types);
    registerGuidePointTypes(types);
    registerProgressTypes(types);
    registerPropTypes(types);
    registerRigTypes(types);
    registerCameraTypes(types);
    // Has to stay after registerGuidePointTypes, which supplies base and referenced types that
    // these components need.
    registerGuidePointComponentTypes(types);
    registerHintTypes(types);
    registerCutSceneTypes(types);
    registerHudTypes(types);
}

}  // namespace posegame
