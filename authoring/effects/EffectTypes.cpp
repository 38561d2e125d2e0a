#include "authoring/effects/EffectTypes.h"

#include "authoring/effects/BlurGlasses.h"
#include "authoring/effects/DrawLineRendererBetween.h"
#include "authoring/effects/GradientBackground.h"
#include "authoring/effects/PreSlicedMeshBuilder.h"
#include "authoring/effects/RainbowColorEffect.h"
#include "authoring/effects/StretchAnimation.h"
#include "authoring/effects/StretchScaleAnimationEffect.h"
#include "authoring/effects/StrobeLightEffect.h"
#include "authoring/effects/TrailRendererWithVelocity.h"
#include "engine/reflect/TypeRegistry.h"

namespace posegame {

void registerEffectTypes(engine::TypeRegistry& types) {
    types.add<TrailRendererWithVelocity>("TrailRendererWithVelocity");
    types.add<DrawLineRendererBetween>("DrawLineRendererBetween");
    types.add<RainbowColorEffect>("RainbowColorEffect");
    types.add<StrobeLightEffect>("StrobeLightEffect");
    types.add<GradientBackground>("GradientBackground");
    types.add<StretchAnimation>("StretchAnimation");
    types.add<StretchScaleAnimationEffect>("StretchScaleAnimationEffect");
    types.add<BlurGlasses>("BlurGlasses");
    types.add<PreSlicedMeshBuilder>("PreSlicedMeshBuilder");
}

}  // namespace posegame
