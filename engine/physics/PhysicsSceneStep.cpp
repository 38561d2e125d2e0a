// PhysicsScene, continued: bringing Bullet and the scene in step with each other, and the
// fixed step itself.

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/JointBuilder.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeBuilder.h"

namespace engine::detail {

// The first flush gives the sync up-to-date objects to work on; the second applies what the sync
// itself queued, such as a rebuild after a scale change. Passing false leaves pending moves of
// bodies for the next step.
void PhysicsScene::prepareQuery() {
    flush();
    syncFromScene(false);
    flush();
}

void PhysicsScene::step(float dt) {
    if (dt != stepLength_) {
        stepLength_ = dt;
        for (auto& body : bodies_) {
            if (body->body) {
                applySettings(*body);
            }
        }
    }
    flush();
    syncFromScene(true);
    flush();  // shapes whose scale changed
    applyMotors();
    // Zero substeps makes Bullet take one step of exactly dt, with no time carried over and no
    // interpolation.
    dynamics_->stepSimulation(dt, 0, dt);
    writeToScene();
    // Statics woken for this step go back to sleep after it; one whose object is gone only has its
    // flag cleared.
    for (ColliderProxy* moved : movedStatics_) {
        moved->movedThisStep = false;
        if (moved->object) {
            moved->object->forceActivationState(ISLAND_SLEEPING);
        }
    }
    movedStatics_.clear();
    contacts_.afterStep();
}

// Compares the scene with what was last seen and moves or refilters objects at once. Attachment
// and scale changes are only marked here, so a flush must follow.
void PhysicsScene::syncFromScene(bool forStep) {
    for (auto& collider : colliders_) {
        if (collider->owner->parent() != collider->parent) {
            attachmentsDirty_ = true;  // moved in the hierarchy: maybe under another body
        }
        if (!collider->object) {
            continue;
        }
        // An object moved to another layer: re-adding it filters its pairs anew.
        int layer = layerIndex(collider->owner->layer());
        if (collider->tag.layer != layer) {
            collider->tag.layer = layer;
            readdObject(*collider->object);
        }
        // A collider that belongs to a body gets its place from that body; only the others follow
        // their own transform.
        if (!collider->body) {
            syncStatic(*collider);
        }
    }
    for (auto& body : bodies_) {
        if (!body->body) {
            continue;
        }
        int layer = layerIndex(body->owner->layer());
        if (body->tag.layer != layer) {
            body->tag.layer = layer;
            readdObject(*body->body);
        }
        syncBody(*body, forStep);
    }
}

void PhysicsScene::syncStatic(ColliderProxy& proxy) {
    const Transform& transform = *proxy.transform;
    const Mat4& matrix = transform.localToWorldMatrix();
    if (matrix == proxy.synced) {
        return;
    }
    proxy.synced = matrix;
    // A changed scale needs a new shape, so the rebuild is queued and the old object is not moved.
    if (transform.lossyScale() != proxy.shapeScale) {
        colliderChanged(proxy);
        return;
    }
    // The collider's centre goes through the whole transform: centre (0, 1, 0) on an unrotated
    // object at (5, 0, 0) with scale 2 lands at (5, 2, 0).
    proxy.object->setWorldTransform(
        toBt(transform.transformPoint(colliderCenter(*proxy.collider)), transform.rotation()));
    dynamics_->updateSingleAabb(proxy.object.get());
    wakeStatic(proxy);
}

void PhysicsScene::syncBody(BodyProxy& proxy, bool forStep) {
    btRigidBody& body = *proxy.body;
    const Transform& transform = *proxy.transform;
    const Mat4& matrix = transform.localToWorldMatrix();
    bool moved = false;
    if (matrix != proxy.synced) {
        // Something other than the simulation moved the object: the body goes there.
        proxy.synced = matrix;
        // This returns before pending moves are looked at, so they stay set here.
        if (transform.lossyScale() != proxy.scale) {
            bodyChanged(proxy);
            return;
        }
        teleport(proxy, proxy.bodyPose(transform.position(), transform.rotation()));
        // The transform already holds this pose, so it need not be written back on the body's
        // account.
        proxy.bodyLeads = false;
        moved = true;
    }
    if (forStep && (proxy.hasPendingPosition || proxy.hasPendingRotation)) {
        // Setting only one half keeps the body's present value for the other: a pending position
        // alone does not turn it.
        Vec3 position = proxy.hasPendingPosition ? proxy.pendingPosition : proxy.objectPosition();
        Quat rotation = proxy.hasPendingRotation ? proxy.pendingRotation : proxy.objectRotation();
        btTransform pose = proxy.bodyPose(position, rotation);
        // teleport would also overwrite the interpolation pose, leaving Bullet no difference to
        // derive a velocity from.
        if (body.isKinematicObject()) {
            // The step derives the kinematic velocity from the last pose to this one.
            body.setWorldTransform(pose);
        } else {
            teleport(proxy, pose);
        }
        proxy.hasPendingPosition = proxy.hasPendingRotation = false;
        // Without this flag a kinematic body's new pose would never reach its transform, as
        // writeToScene skips kinematic bodies otherwise.
        proxy.bodyLeads = true;
        moved = true;
    }
    if (!forStep) {
        if (moved) {
            dynamics_->updateSingleAabb(&body);
        }
        return;
    }
    // The factors multiply per axis: with linear factor (1, 0, 1), velocity (3, -2, 1) becomes (3,
    // 0, 1).
    if (proxy.freezes) {
        // Freezes stop new motion along an axis; velocity already there must go too.
        body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
        body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
    }
    // Taken before the step, so a body that falls asleep during it still has its last movement
    // written.
    proxy.wasActive = body.isActive();
    if (!proxy.triggers.empty()) {
        placeTriggers(proxy);
    }
}

// Setting both poses keeps the jump from being read as motion of a kinematic body. The stored
// linear and angular velocities are not touched.
void PhysicsScene::teleport(BodyProxy& proxy, const btTransform& pose) {
    btRigidBody& body = *proxy.body;
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    if (!proxy.rigidbody->isKinematic_) {
        body.activate();
    }
    dynamics_->updateSingleAabb(&body);
    placeTriggers(proxy);
}

// Triggers are Bullet objects of their own, so nothing carries them along with the body; this must
// run whenever the body's pose changes.
void PhysicsScene::placeTriggers(BodyProxy& proxy) {
    const btRigidBody& body = *proxy.body;
    bool kinematic = proxy.rigidbody->isKinematic_;
    for (ColliderProxy* trigger : proxy.triggers) {
        btCollisionObject& object = *trigger->object;
        object.setWorldTransform(body.getWorldTransform() * trigger->inBody);
        if (!kinematic) {
            // A trigger sleeps with its body, so their resting contacts stay as they are.
            object.forceActivationState(body.isActive() ? ACTIVE_TAG : ISLAND_SLEEPING);
        }
        dynamics_->updateSingleAabb(&object);
    }
}

// Runs after the last flush, so it meets rebuilt constraints, and before the simulation, so the
// solver works with the new motor settings.
void PhysicsScene::applyMotors() {
    for (auto& joint : joints_) {
        if (joint->constraint && joint->kind == JointProxy::Kind::Hinge) {
            driveHinge(*joint, stepLength_);
        }
    }
}

void PhysicsScene::writeToScene() {
    written_.clear();
    bool anyWritten = false;
    for (BodyProxy* proxy : writeOrder_) {
        if (!proxy->body) {
            continue;
        }
        const btRigidBody& body = *proxy->body;
        bool dynamic = !proxy->rigidbody->isKinematic_;
        // A sleeping nested body is written too once an earlier body was, because a moved parent
        // drags the child's transform away from where its body rests. The test is broad: the
        // earlier body need not be its parent.
        bool write =
            proxy->bodyLeads ||
            (dynamic && (proxy->wasActive || body.isActive() || (proxy->nested && anyWritten)));
        if (!write) {
            continue;
        }
        Quat rotation = proxy->objectRotation();
        proxy->transform->setPositionAndRotation(proxy->objectPosition(rotation), rotation);
        proxy->bodyLeads = false;
        anyWritten = true;
        written_.push_back(proxy);
    }
    for (BodyProxy* proxy : written_) {
        // Recording the resulting matrix keeps the next syncBody from taking the simulation's own
        // write for an outside move and teleporting the body.
        proxy->synced = proxy->transform->localToWorldMatrix();
        if (!proxy->triggers.empty()) {
            placeTriggers(*proxy);
        }
    }
}

}  // namespace engine::detail
