/*
 * Enters the render enums and components in the type registry under fixed text names, stating the
 * base type of those that derive from Renderer.
 */
#include "engine/render/RenderTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/BendDeformer.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

void registerRenderTypes(TypeRegistry& types) {
    types.addEnum<LightType>(
        "LightType", {{LightType::Directional, "Directional"}, {LightType::Point, "Point"}});
    types.addEnum<BendAxis>("BendAxis",
                            {{BendAxis::X, "X"}, {BendAxis::Y, "Y"}, {BendAxis::Z, "Z"}});
    types.add<Camera>("Camera");
    types.add<Light>("Light");
    types.add<MeshFilter>("MeshFilter");
    types.add<Renderer>("Renderer");
    // The second type argument names the base, which is itself registered just before.
    // Rasterizer::collectItems asks the world for Renderer objects and expects these derived kinds
    // among them, so a new kind of renderer needs its base named here and a branch there.
    types.add<MeshRenderer, Renderer>("MeshRenderer");
    types.add<SkinnedMeshRenderer, Renderer>("SkinnedMeshRenderer");
    types.add<LineRenderer, Renderer>("LineRenderer");
    types.add<TrailRenderer, Renderer>("TrailRenderer");
    types.add<BlurEffect>("BlurEffect");
    types.add<ParticleSystem, Renderer>("ParticleSystem");
    types.add<BendDeformer>("BendDeformer");
}

}  // namespace engine
