#pragma once
// Small scenes for the physics tests: a world, a ground box, bodies and a recorder of contact
// and trigger callbacks.

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::testing {

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsWorld& physics() { return world.service<PhysicsWorld>(); }

    /// Runs fixed steps one frame each (the frame delta is the fixed step).
    void steps(int count) { world.frames(count, world.time().fixedDeltaTime()); }

    SceneObject& object(const std::string& name, Vec3 position) {
        SceneObject& made = world.createObject(name);
        made.transform().setPosition(position);
        return made;
    }

    /// A static box (no body), 20 × 1 × 20 with its top at y = 0 unless sized otherwise.
    SceneObject& ground(Vec3 size = {20, 1, 20}) {
        SceneObject& made = object("Ground", {0, -size.y / 2, 0});
        made.addComponent<BoxCollider>().setSize(size);
        return made;
    }

    Rigidbody& dynamicBox(const std::string& name, Vec3 position, Vec3 size = Vec3(1)) {
        SceneObject& made = object(name, position);
        made.addComponent<BoxCollider>().setSize(size);
        return made.addComponent<Rigidbody>();
    }

    Rigidbody& dynamicSphere(const std::string& name, Vec3 position, float radius = 0.5f) {
        SceneObject& made = object(name, position);
        made.addComponent<SphereCollider>().setRadius(radius);
        return made.addComponent<Rigidbody>();
    }

    TestWorld world;
};

/// Records every contact and trigger callback as "<hook> <other object>".
class ContactRecorder : public Component {
public:
    void onTriggerEnter(Collider& other) override { add("triggerEnter", other); }
    void onTriggerStay(Collider& other) override { add("triggerStay", other); }
    void onTriggerExit(Collider& other) override { add("triggerExit", other); }
    void onCollisionEnter(const Collision& collision) override {
        add("collisionEnter", *collision.collider);
        lastCollision = collision;
    }
    void onCollisionStay(const Collision& collision) override {
        add("collisionStay", *collision.collider);
    }
    void onCollisionExit(const Collision& collision) override {
        add("collisionExit", *collision.collider);
    }

    /// The recorded lines since the last call.
    std::vector<std::string> take() {
        std::vector<std::string> taken;
        taken.swap(events);
        return taken;
    }

    std::vector<std::string> events;
    Collision lastCollision;

private:
    void add(const char* hook, Component& other) {
        events.push_back(std::string(hook) + " " + other.name());
    }
};

}  // namespace engine::testing
