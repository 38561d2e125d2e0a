#include "engine/physics/CapsuleCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

class RaycastTest : public PhysicsTest {
protected:
    /// Unit boxes on the +z axis at z = 5 ("Near") and z = 10 ("Far").
    void SetUp() override {
        near_ = &object("Near", {0, 0, 5});
        near_->addComponent<BoxCollider>();
        far_ = &object("Far", {0, 0, 10});
        far_->addComponent<BoxCollider>();
    }
    std::optional<RaycastHit> cast(uint32_t mask = PhysicsWorld::kDefaultRaycastLayers,
                                   bool triggers = true) {
        return physics().raycast({0, 0, 0}, {0, 0, 1}, 100, mask, triggers);
    }
    static std::string nameOf(const std::optional<RaycastHit>& hit) {
        return hit ? hit->collider->name() : "nothing";
    }

    SceneObject* near_ = nullptr;
    SceneObject* far_ = nullptr;
};

TEST_F(RaycastTest, ReturnsTheNearestHit) {
    std::optional<RaycastHit> hit = cast();
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.get(), near_->getComponent<BoxCollider>());
    EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
    EXPECT_NEAR(glm::length(hit->point - Vec3(0, 0, 4.5f)), 0, 1e-4f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);
    EXPECT_EQ(hit->rigidbody, nullptr);
}

TEST_F(RaycastTest, RaycastAllListsEveryColliderNearestFirst) {
    std::vector<RaycastHit> hits = physics().raycastAll({0, 0, 20}, {0, 0, -1});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->name(), "Far");
    EXPECT_NEAR(hits[0].distance, 9.5f, 1e-4f);
    EXPECT_EQ(hits[1].collider->name(), "Near");
    EXPECT_NEAR(hits[1].distance, 14.5f, 1e-4f);
    EXPECT_EQ(physics().raycastAll({0, 0, 20}, {0, 0, -1}, 12).size(), 1u);
}

TEST_F(RaycastTest, HonoursLayerMasksAndTriggers) {
    int obstacle = world.layers().indexOf("Obstacle");
    near_->setLayer(obstacle);
    EXPECT_EQ(nameOf(cast(world.layers().mask({"Default"}))), "Far");
    EXPECT_EQ(nameOf(cast(world.layers().mask({"Obstacle"}))), "Near");
    EXPECT_EQ(nameOf(cast(0)), "nothing");
    near_->setLayer(2);  // "Ignore Raycast"
    EXPECT_EQ(nameOf(cast()), "Far");
    EXPECT_EQ(nameOf(cast(PhysicsWorld::kAllLayers)), "Near");
    near_->setLayer(0);
    near_->getComponent<BoxCollider>()->setIsTrigger(true);
    EXPECT_EQ(nameOf(cast()), "Near");
    EXPECT_EQ(nameOf(cast(PhysicsWorld::kDefaultRaycastLayers, false)), "Far");
}

TEST_F(RaycastTest, DegenerateRaysHitNothing) {
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        Vec3 origin, direction;
        float distance;
    };
    for (Case c : {Case{{0, 0, 0}, {0, 0, 0}, 100}, Case{{0, 0, 0}, {0, 0, nan}, 100},
                   Case{{nan, 0, 0}, {0, 0, 1}, 100}, Case{{0, 0, 0}, {0, inf, 1}, 100},
                   Case{{0, 0, 0}, {0, 0, 1}, nan}, Case{{0, 0, 0}, {0, 0, 1}, -1},
                   Case{{0, 0, 0}, {0, 0, 1}, 4}}) {
        EXPECT_FALSE(physics().raycast(c.origin, c.direction, c.distance))
            << c.origin.x << " " << c.direction.z << " " << c.distance;
    }
    EXPECT_TRUE(physics().raycast({0, 0, 0}, {0, 0, 7}, inf));  // unnormalised, unbounded
}

TEST_F(RaycastTest, CollidersContainingTheOriginAreNotHit) {
    EXPECT_EQ(nameOf(physics().raycast({0, 0, 5}, {0, 0, 1})), "Far");
    SceneObject& pill = object("Pill", {0, 0, 7});
    pill.addComponent<CapsuleCollider>().setDirection(2);
    EXPECT_EQ(nameOf(physics().raycast({0, 0, 7.8f}, {0, 0, 1})), "Far");
    EXPECT_EQ(nameOf(physics().raycast({0, 0, 5.6f}, {0, 0, 1})), "Pill");
}

TEST_F(RaycastTest, SeesCollidersMovedThisFrameAndNamesTheColliderOfABody) {
    far_->transform().setPosition({0, 0, 3});
    EXPECT_EQ(nameOf(cast()), "Far");
    Rigidbody& body = far_->addComponent<Rigidbody>();
    body.setIsKinematic(true);
    SceneObject& part = object("Part", {0, 0, 2});
    part.transform().setParent(&far_->transform());
    part.addComponent<SphereCollider>();
    std::optional<RaycastHit> hit = cast();
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->name(), "Part");
    EXPECT_EQ(hit->rigidbody.get(), &body);
    EXPECT_NEAR(hit->distance, 1.5f, 1e-4f);
}

}  // namespace
}  // namespace engine::testing
