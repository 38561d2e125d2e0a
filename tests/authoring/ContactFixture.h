#pragma once
// The kit's contact tests' fixture: a static trigger zone and kinematic balls moved by their
// transforms, stepped one physics step a frame.

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/authoring/AuthoringFixture.h"

#include <string>

namespace posegame::testing {

class ContactFixture : public AuthoringFixture {
protected:
    /// A static trigger box of size 2 at the origin.
    engine::SceneObject& zone() {
        engine::SceneObject& made = object("Zone");
        auto& box = made.addComponent<engine::BoxCollider>();
        box.setSize(engine::Vec3(2));
        box.setIsTrigger(true);
        return made;
    }
    /// A kinematic ball of radius 0.25, moved by its transform, starting far from the zone.
    engine::SceneObject& ball(const std::string& name = "Ball") {
        engine::SceneObject& made = object(name);
        made.transform().setPosition({-5, 0, 0});
        made.addComponent<engine::SphereCollider>().setRadius(0.25f);
        made.addComponent<engine::Rigidbody>().setIsKinematic(true);
        return made;
    }
    /// Runs `count` frames of one physics step each.
    void steps(int count) { world.frames(count, world.time().fixedDeltaTime()); }
};

}  // namespace posegame::testing
