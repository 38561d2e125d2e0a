/*
 * Gathers the setter components in one place and adds them to a type registry under their names.
 * The header only forward-declares the registry, so a caller can register the setters without
 * including their classes.
 */
#include "authoring/setters/SetterTypes.h"

#include "authoring/setters/AssignLayer.h"
#include "authoring/setters/AssignMeshAtAwake.h"
#include "authoring/setters/MaskObiObject.h"
#include "authoring/setters/MaskObject.h"
#include "authoring/setters/ResetChildPositionAndMoveParent.h"
#include "authoring/setters/SetAnimationBool.h"
#include "authoring/setters/SetAnimationFloatParameter.h"
#include "authoring/setters/SetAnimatorSpeed.h"
#include "authoring/setters/SetAnimatorTime.h"
#include "authoring/setters/SetGrandparentAsParent.h"
#include "authoring/setters/SetKinematic.h"
#include "authoring/setters/SetLightIntensity.h"
#include "authoring/setters/SetLineRendererColor.h"
#include "authoring/setters/SetMaskRenderQueue.h"
#include "authoring/setters/SetMegaBendOffset.h"
#include "authoring/setters/SetParent.h"
#include "authoring/setters/SetRendererMaterial.h"
#include "authoring/setters/SetRendererMaterialColor.h"
#include "authoring/setters/SetRendererMaterialSprite.h"
#include "authoring/setters/SetRootMotion.h"
#include "authoring/setters/SetTransformScale.h"
#include "authoring/setters/SetTransformation.h"
#include "authoring/setters/TriggerAnimation.h"
#include "engine/reflect/TypeRegistry.h"

namespace posegame {

// Each line gives the registry a class as the template argument and a name as a string. The
// compiler does not tie the two together, so renaming a class leaves its string as it was. A new
// setter needs both its include above and a line here.
void registerSetterTypes(engine::TypeRegistry& types) {
    // The order is not alphabetical: when adding a class that derives from another in this list,
    // keep the base above it.
    types.add<SetAnimatorSpeed>("SetAnimatorSpeed");
    types.add<SetAnimationBool>("SetAnimationBool");
    types.add<SetAnimationFloatParameter>("SetAnimationFloatParameter");
    types.add<SetAnimatorTime>("SetAnimatorTime");
    types.add<SetRootMotion>("SetRootMotion");
    types.add<TriggerAnimation>("TriggerAnimation");
    types.add<SetRendererMaterial>("SetRendererMaterial");
    types.add<SetRendererMaterialColor>("SetRendererMaterialColor");
    types.add<SetRendererMaterialSprite>("SetRendererMaterialSprite");
    types.add<SetLineRendererColor>("SetLineRendererColor");
    types.add<SetLightIntensity>("SetLightIntensity");
    types.add<SetParent>("SetParent");
    types.add<SetGrandparentAsParent>("SetGrandparentAsParent");
    types.add<SetTransformScale>("SetTransformScale");
    types.add<SetTransformation>("SetTransformation");
    types.add<SetKinematic>("SetKinematic");
    types.add<ResetChildPositionAndMoveParent>("ResetChildPositionAndMoveParent");
    types.add<AssignLayer>("AssignLayer");
    types.add<AssignMeshAtAwake>("AssignMeshAtAwake");
    // This one works from awake, so disabling and enabling it again does not apply the queue a
    // second time.
    types.add<SetMaskRenderQueue>("SetMaskRenderQueue");
    types.add<MaskObject>("MaskObject");
    types.add<MaskObiObject>("MaskObiObject");
    // This one has no enabling step: it acts when its registered method setOffset is called.
    types.add<SetMegaBendOffset>("SetMegaBendOffset");
}

}  // namespace posegame
