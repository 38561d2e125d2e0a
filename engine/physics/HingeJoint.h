#pragma once
// A joint that lets its body turn only about `axis` through `anchor`, optionally driven by a
// motor and held between angle limits. Angles are degrees about the joint axis, positive as
// math::angleAxis turns, measured from the pose in which the joint was built.

#include "engine/physics/Joint.h"

namespace engine {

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
    const JointMotor& motor() const { return motor_; }
    void setMotor(const JointMotor& motor);
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool use);
    const JointLimits& limits() const { return limits_; }
    void setLimits(const JointLimits& limits);

private:
    bool useMotor_ = false;
    JointMotor motor_;
    bool useLimits_ = false;
    JointLimits limits_;
};

}  // namespace engine
