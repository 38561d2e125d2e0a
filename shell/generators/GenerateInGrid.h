#pragma once
// Lays copies of a template out in a grid centred on its own object: count.x × count.y ×
// count.z items, itemSize apart. A designer's generator, run by the tools in a World.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/generators/Generator.h"

namespace posegame {

class GenerateInGrid : public Generator {
public:
    /// The template placed in every cell.
    engine::Ref<engine::SceneObject> prefab;
    /// Items along x, y and z; nothing is built unless count.x is positive.
    engine::Vec3 count{0};
    /// Distance between neighbouring items on each axis (local units).
    engine::Vec3 itemSize{1};

    /// Instantiates the template as children, x outermost, z innermost.
    void generate() override;
    /// Destroys at once the children that are copies of the template (an earlier generate()).
    void clearGenerated() override;

    static void describe(engine::TypeBuilder<GenerateInGrid>& type) {
        type.field("prefab", &GenerateInGrid::prefab)
            .field("count", &GenerateInGrid::count)
            .field("itemSize", &GenerateInGrid::itemSize);
    }
};

}  // namespace posegame
