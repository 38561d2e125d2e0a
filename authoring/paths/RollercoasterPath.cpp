/*
 * Carries an object round a path built from the positions of this object's children. start builds
 * the path and places the object, then each fixed step advances `distance` and places it again. A
 * null `path` marks a failed start and keeps fixedUpdate idle.
 */
#include "authoring/paths/RollercoasterPath.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/path/BezierPath.h"
#include "gameplay/camera/CameraMultiTarget.h"

#include <cmath>
#include <vector>

namespace posegame {

void RollercoasterPath::describe(engine::TypeBuilder<RollercoasterPath>& type) {
    type.field("movedObject", &RollercoasterPath::movedObject)
        .field("speed", &RollercoasterPath::speed)
        .field("distance", &RollercoasterPath::distance)
        .field("totalDistance", &RollercoasterPath::totalDistance)
        .field("rotationOffset", &RollercoasterPath::rotationOffset)
        .field("yawOffset", &RollercoasterPath::yawOffset)
        .field("updateCameraYawBasedOnPath", &RollercoasterPath::updateCameraYawBasedOnPath);
    type.method("setUpdateCameraYawBasedOnPath", &RollercoasterPath::setUpdateCameraYawBasedOnPath);
}

void RollercoasterPath::start() {
    std::vector<engine::Vec3> anchors;
    for (const auto& child : sceneObject().children()) {
        // Local positions, because the path below is given this object's transform as well.
        anchors.push_back(child->transform().localPosition());
    }
    if (anchors.size() < 2) {
        engine::Log::warning("RollercoasterPath on '" + name() +
                             "' needs two children for its path; nothing moves");
        return;
    }
    engine::BezierPath bezier(anchors, true, engine::PathSpace::Xyz);
    path = std::make_shared<engine::VertexPath>(bezier, transform(), 0.3f, 0.0f);
    totalDistance = path->length();
    place();
}

void RollercoasterPath::fixedUpdate() {
    if (!path) {
        return;
    }
    // A path of no length has no lap to measure: the curve is read at its start.
    float lap = totalDistance > 0 ? std::fmod(distance, totalDistance) / totalDistance : 0;
    // `distance` is not wrapped; the curve gets the fraction of the current lap. At distance 25 on
    // a path of length 10, fmod leaves 5, so the curve is read at 0.5 and its value scales the
    // step.
    distance += speed * time().fixedDeltaTime() * speedCurve.evaluate(lap);
    place();
}

// `path` must be set: it is dereferenced without a test, and both callers make sure of it.
void RollercoasterPath::place() {
    engine::Transform* moved = movedObject.get();
    if (!moved) {
        return;
    }
    moved->setPosition(path->pointAtDistance(distance, engine::EndOfPathInstruction::Loop));
    moved->setRotation(path->rotationAtDistance(distance, engine::EndOfPathInstruction::Loop) *
                       engine::math::fromEuler(rotationOffset));
    if (updateCameraYawBasedOnPath) {
        if (CameraMultiTarget* rig = CameraMultiTarget::onMainCameraFor(*this)) {
            // Read back after the rotation was written, so the camera's Yaw includes
            // `rotationOffset` as well as `yawOffset`.
            rig->Yaw = engine::math::toEuler(moved->rotation()).y + yawOffset;
        }
    }
}

}  // namespace posegame
