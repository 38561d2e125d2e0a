#pragma once
// Kit component: when created (and when a scene event calls awake) it gives the MeshFilter on
// its own object a new copy of the mesh `mesh` names ("Cube" or a mesh file, see MeshLibrary),
// so that editing it changes no other object. Main thread.

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace posegame {

class AssignMeshAtAwake : public engine::Component {
public:
    std::string mesh;

    void awake() override;

    static void describe(engine::TypeBuilder<AssignMeshAtAwake>& type) {
        type.field("mesh", &AssignMeshAtAwake::mesh).method("awake", &AssignMeshAtAwake::awake);
    }
};

}  // namespace posegame
