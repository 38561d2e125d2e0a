#pragma once
// A background whose mesh is coloured from `bottomColor` at its lowest vertex to `topColor`
// at its highest (in the mesh's own y), set once when it starts on this object's own copy of
// the mesh. Main thread.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class GradientBackground : public engine::Component {
public:
    engine::Color topColor = engine::Color::white();
    engine::Color bottomColor = engine::Color::white();

    void start() override;

    static void describe(engine::TypeBuilder<GradientBackground>& type);
};

}  // namespace posegame
