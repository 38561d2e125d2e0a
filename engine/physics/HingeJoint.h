#pragma once
// A joint that lets its body turn only about `axis` through `anchor`, optionally driven by a
// motor and held between angle limits. Angles are degrees about the joint axis, positive as
// math::angleAxis turns, measured from the pose in which the joint was built.

#include "engine/physics/Joint.h"

namespace engine {

template <class T>
class TypeBuilder;

struct JointMotor {
    /// Degrees per second.
    float targetVelocity = 0;
    /// Largest torque the motor applies, N·m.
    float force = 0;
    /// When set, the motor only speeds the hinge up and never brakes it.
    bool freeSpin = false;
};

struct JointLimits {
    /// Degrees.
    float min = 0;
    float max = 0;
};

class HingeJoint final : public Joint {
public:
    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool use);
    JointMotor motor() const { return {motorTargetVelocity_, motorForce_, motorFreeSpin_}; }
    void setMotor(const JointMotor& motor);
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool use);
    JointLimits limits() const { return {limitsMin_, limitsMax_}; }
    void setLimits(const JointLimits& limits);

    /// Content sets useMotor, motorTargetVelocity, motorForce, motorFreeSpin, useLimits,
    /// limitsMin and limitsMax.
    static void describe(TypeBuilder<HingeJoint>& type);

private:
    bool useMotor_ = false;
    float motorTargetVelocity_ = 0;
    float motorForce_ = 0;
    bool motorFreeSpin_ = false;
    bool useLimits_ = false;
    float limitsMin_ = 0;
    float limitsMax_ = 0;
};

}  // namespace engine
