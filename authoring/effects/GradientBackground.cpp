#include "authoring/effects/GradientBackground.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/render/MeshFilter.h"

#include <vector>

namespace posegame {

void GradientBackground::describe(engine::TypeBuilder<GradientBackground>& type) {
    type.field("topColor", &GradientBackground::topColor)
        .field("bottomColor", &GradientBackground::bottomColor);
}

void GradientBackground::start() {
    auto* filter = sceneObject().getComponent<engine::MeshFilter>();
    std::shared_ptr<engine::Mesh> mesh = filter ? filter->mesh() : nullptr;
    if (!mesh) {
        engine::Log::warning("GradientBackground on '" + name() + "' has no mesh to colour");
        return;
    }
    const engine::Bounds& box = mesh->bounds();
    const float bottom = box.min().y;
    const float height = box.size().y;
    std::vector<engine::Color> colors;
    colors.reserve(mesh->vertices().size());
    for (const engine::Vec3& vertex : mesh->vertices()) {
        float t = height > 0 ? (vertex.y - bottom) / height : 0;
        colors.push_back(engine::Color::lerp(bottomColor, topColor, t));
    }
    mesh->setColors(std::move(colors));
}

}  // namespace posegame
