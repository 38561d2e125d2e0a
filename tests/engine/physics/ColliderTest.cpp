/*
 * Checks collider shapes through the physics world: their bounds, the body each belongs to, and
 * how they come to rest. The fixture supplies the helpers that create objects, bodies and ground,
 * cast rays and advance the simulation. Tests either compare bounds and ray hits directly, or let
 * something fall for enough steps to settle and read its height, which reveals the shape the
 * simulation really used.
 */
#include "engine/log/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

using ColliderTest = PhysicsTest;

void expectBounds(const Bounds& bounds, Vec3 center, Vec3 size) {
    EXPECT_NEAR(glm::length(bounds.center - center), 0, 1e-4f);
    EXPECT_NEAR(glm::length(bounds.size() - size), 0, 1e-4f);
}

TEST_F(ColliderTest, BoundsFollowCentreScaleAndRotation) {
    SceneObject& crate = object("Crate", {1, 2, 3});
    crate.transform().setLocalScale({2, 1, 1});
    auto& box = crate.addComponent<BoxCollider>();
    box.setCenter({0.5f, 0, 0});
    box.setSize({1, 2, 3});
    // The centre offset is scaled with the object: 0.5 * 2 = 1 along x, which gives (2, 2, 3). The
    // size becomes (1 * 2, 2, 3).
    expectBounds(box.bounds(), {2, 2, 3}, {2, 2, 3});
    crate.transform().setRotation(math::angleAxis(90, math::kUp));
    // The quarter turn about y takes the offset from +x to -z, moving the centre to (1, 2, 2), and
    // swaps the x and z sizes.
    expectBounds(box.bounds(), {1, 2, 2}, {3, 2, 2});

    SceneObject& ball = object("Ball", {0, 0, 0});
    ball.transform().setLocalScale({1, 3, 1});
    auto& sphere = ball.addComponent<SphereCollider>();
    // A sphere stays round under uneven scale: the largest factor, 3, applies to the diameter of 1
    // on every axis.
    expectBounds(sphere.bounds(), {0, 0, 0}, {3, 3, 3});

    SceneObject& pill = object("Pill", {0, 0, 0});
    auto& capsule = pill.addComponent<CapsuleCollider>();
    capsule.setDirection(0);
    capsule.setHeight(3);
    // Direction 0 lays the capsule along x. The height of 3 is the full length including the round
    // ends; the other two axes show the diameter of 1.
    expectBounds(capsule.bounds(), {0, 0, 0}, {3, 1, 1});

    capsule.setEnabled(false);
    // A disabled collider reports empty bounds.
    expectBounds(capsule.bounds(), {0, 0, 0}, {0, 0, 0});
}

TEST_F(ColliderTest, AttachedRigidbodyIsTheNearestBodyAbove) {
    Rigidbody& root = dynamicBox("Root", {0, 5, 0});
    SceneObject& child = object("Child", {0, 6, 0});
    child.transform().setParent(&root.transform());
    auto& childBox = child.addComponent<BoxCollider>();
    SceneObject& lone = object("Lone", {4, 0, 0});
    auto& loneBox = lone.addComponent<BoxCollider>();
    EXPECT_EQ(root.sceneObject().getComponent<BoxCollider>()->attachedRigidbody(), &root);
    // The child has no body of its own yet, so the search goes up to the parent's.
    EXPECT_EQ(childBox.attachedRigidbody(), &root);
    EXPECT_EQ(loneBox.attachedRigidbody(), nullptr);
    Rigidbody& own = child.addComponent<Rigidbody>();
    EXPECT_EQ(childBox.attachedRigidbody(), &own);
    // The bodies are destroyed as components, so the objects and their colliders remain. With both
    // gone, nothing above the child is left to attach to.
    world.destroyImmediate(own);
    world.destroyImmediate(root);
    EXPECT_EQ(childBox.attachedRigidbody(), nullptr);

    Rigidbody& carrier = dynamicBox("Carrier", {8, 5, 0});
    lone.transform().setParent(&carrier.transform());
    // Changing the parent must update the attachment in both directions, without touching the
    // collider.
    EXPECT_EQ(loneBox.attachedRigidbody(), &carrier);
    lone.transform().setParent(nullptr);
    EXPECT_EQ(loneBox.attachedRigidbody(), nullptr);
}

TEST_F(ColliderTest, ABodyOfTwoCollidersFallsAsOne) {
    ground();
    Rigidbody& dumbbell = dynamicSphere("Dumbbell", {0, 3, 0});
    auto& second = dumbbell.sceneObject().addComponent<SphereCollider>();
    second.setCenter({2, 0, 0});
    steps(200);
    EXPECT_NEAR(dumbbell.transform().position().y, 0.5f, 0.02f);
    // Both spheres touch the ground together at the same height, so the body lands level and does
    // not drift. If the second one were not part of the body, nothing would hold that side up.
    EXPECT_NEAR(dumbbell.transform().position().x, 0.0f, 0.05f);
    EXPECT_NEAR(second.bounds().center.y, 0.5f, 0.02f);
}

TEST_F(ColliderTest, ALyingCapsuleRestsOnItsSide) {
    ground();
    SceneObject& log = object("Log", {0, 2, 0});
    auto& capsule = log.addComponent<CapsuleCollider>();
    capsule.setDirection(2);
    capsule.setRadius(0.25f);
    capsule.setHeight(3);
    log.addComponent<Rigidbody>();
    steps(150);
    // Lying along z it rests at its radius, 0.25; standing upright it would stop at half its
    // height, 1.5.
    EXPECT_NEAR(log.transform().position().y, 0.25f, 0.02f);
}

// A level square with sides of 2 * half around the origin. Both triangles are wound so that their
// normals point up, as the ray test on the normal expects.
std::shared_ptr<Mesh> quadMesh(float half) {
    auto mesh = std::make_shared<Mesh>("Quad");
    mesh->setVertices({{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}});
    mesh->setTriangles({0, 1, 2, 0, 2, 3}, 0);
    return mesh;
}

TEST_F(ColliderTest, StaticMeshCollidesWithItsTriangles) {
    SceneObject& floor = object("Floor", {0, 0, 0});
    auto& mesh = floor.addComponent<MeshCollider>();
    mesh.setSharedMesh(quadMesh(5));
    Rigidbody& ball = dynamicSphere("Ball", {1, 2, 1});
    // The ray goes down at x = 2, z = 2, clear of the ball above (1, 1), and starts one unit above
    // the floor.
    std::optional<RaycastHit> hit = physics().raycast(Ray({2, 1, 2}, {0, -1, 0}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.get(), &mesh);
    EXPECT_NEAR(hit->distance, 1.0f, 1e-4f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);
    // The quad ends at x = 5, so a ray at x = 6 passes beside it.
    EXPECT_FALSE(physics().raycast(Ray({6, 1, 0}, {0, -1, 0})));
    steps(150);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.03f);
}

TEST_F(ColliderTest, AMeshWithoutTrianglesOrWithBadVerticesHasNoShape) {
    LogCapture log;
    SceneObject& floor = object("Floor", {0, 0, 0});
    auto& mesh = floor.addComponent<MeshCollider>();
    // With no mesh set there is nothing to hit, and the empty mesh below must behave the same way.
    EXPECT_FALSE(physics().raycast({0, 1, 0}, {0, -1, 0}));
    mesh.setSharedMesh(std::make_shared<Mesh>());
    EXPECT_FALSE(physics().raycast({0, 1, 0}, {0, -1, 0}));
    auto broken = quadMesh(1);
    // One coordinate that is not a number is enough to reject the whole mesh, not just the
    // triangles that use it.
    broken->setVertices({{-1, 0, -1}, {-1, 0, 1}, {1, 0, std::nanf("")}, {1, 0, -1}});
    broken->setName("Broken");
    mesh.setSharedMesh(broken);
    EXPECT_FALSE(physics().raycast({0.5f, 1, -0.5f}, {0, -1, 0}));
    EXPECT_TRUE(log.contains(LogLevel::Error,
                             "MeshCollider on 'Floor': vertex 2 of mesh 'Broken' is not finite; "
                             "the collider has no shape"));
    mesh.setSharedMesh(quadMesh(1));
    // The same ray hits once a good mesh is set, which shows that the misses came from the lacking
    // shape and that the collider recovers.
    EXPECT_TRUE(physics().raycast({0.5f, 1, -0.5f}, {0, -1, 0}));
}

TEST_F(ColliderTest, AMeshOnABodyUsesItsConvexHull) {
    ground();
    SceneObject& rock = object("Rock", {0, 2, 0});
    auto cube = std::make_shared<Mesh>("Cube");
    std::vector<Vec3> corners;
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose the signs of x, y and z, giving all eight corners. For
        // example i = 5 has bits 0 and 2 set: (0.5, -0.5, 0.5).
        corners.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    }
    cube->setVertices(corners);
    // The triangles use only corners 0 to 3, the face at z = -0.5, yet the rock must come to rest
    // at half a unit like a cube.
    cube->setTriangles({0, 1, 2, 1, 3, 2}, 0);
    rock.addComponent<MeshCollider>().setSharedMesh(cube);
    rock.addComponent<Rigidbody>();
    steps(150);
    EXPECT_NEAR(rock.transform().position().y, 0.5f, 0.03f);
}

}  // namespace
}  // namespace engine::testing
