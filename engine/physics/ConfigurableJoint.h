#pragma once
// A joint whose frame is `axis` (X) and `secondaryAxis` (Y) at `anchor`, with each linear and
// angular axis of that frame locked, limited or free. Linear limits are ± `linearLimit` along
// each limited axis; angular limits are degrees (Y and Z symmetric, at most 89 for Y).

#include "engine/physics/Joint.h"

namespace engine {

enum class ConfigurableJointMotion { Locked = 0, Limited = 1, Free = 2 };

class ConfigurableJoint final : public Joint {
public:
    Vec3 secondaryAxis() const { return secondaryAxis_; }
    void setSecondaryAxis(Vec3 axis);

    ConfigurableJointMotion xMotion() const { return motion_[0]; }
    ConfigurableJointMotion yMotion() const { return motion_[1]; }
    ConfigurableJointMotion zMotion() const { return motion_[2]; }
    ConfigurableJointMotion angularXMotion() const { return motion_[3]; }
    ConfigurableJointMotion angularYMotion() const { return motion_[4]; }
    ConfigurableJointMotion angularZMotion() const { return motion_[5]; }
    void setXMotion(ConfigurableJointMotion motion) { setMotion(0, motion); }
    void setYMotion(ConfigurableJointMotion motion) { setMotion(1, motion); }
    void setZMotion(ConfigurableJointMotion motion) { setMotion(2, motion); }
    void setAngularXMotion(ConfigurableJointMotion motion) { setMotion(3, motion); }
    void setAngularYMotion(ConfigurableJointMotion motion) { setMotion(4, motion); }
    void setAngularZMotion(ConfigurableJointMotion motion) { setMotion(5, motion); }

    /// Distance from the anchor each limited linear axis allows.
    float linearLimit() const { return linearLimit_; }
    void setLinearLimit(float distance);
    float lowAngularXLimit() const { return lowAngularXLimit_; }
    void setLowAngularXLimit(float degrees);
    float highAngularXLimit() const { return highAngularXLimit_; }
    void setHighAngularXLimit(float degrees);
    float angularYLimit() const { return angularYLimit_; }
    void setAngularYLimit(float degrees);
    float angularZLimit() const { return angularZLimit_; }
    void setAngularZLimit(float degrees);

private:
    void setMotion(int axis, ConfigurableJointMotion motion);

    Vec3 secondaryAxis_{0, 1, 0};
    ConfigurableJointMotion motion_[6] = {
        ConfigurableJointMotion::Free, ConfigurableJointMotion::Free,
        ConfigurableJointMotion::Free, ConfigurableJointMotion::Free,
        ConfigurableJointMotion::Free, ConfigurableJointMotion::Free};
    float linearLimit_ = 0;
    float lowAngularXLimit_ = 0;
    float highAngularXLimit_ = 0;
    float angularYLimit_ = 0;
    float angularZLimit_ = 0;
};

}  // namespace engine
