#pragma once
// A joint whose frame is `axis` (X) and `secondaryAxis` (Y) at `anchor`, with each linear and
// angular axis of that frame locked, limited or free. Linear limits are ± `linearLimit` along
// each limited axis; angular limits are degrees (Y and Z symmetric, at most 89 for Y).

#include "engine/physics/Joint.h"

namespace engine {

template <class T>
class TypeBuilder;

enum class ConfigurableJointMotion { Locked = 0, Limited = 1, Free = 2 };

class ConfigurableJoint final : public Joint {
public:
    Vec3 secondaryAxis() const { return secondaryAxis_; }
    void setSecondaryAxis(Vec3 axis);

    ConfigurableJointMotion xMotion() const { return xMotion_; }
    ConfigurableJointMotion yMotion() const { return yMotion_; }
    ConfigurableJointMotion zMotion() const { return zMotion_; }
    ConfigurableJointMotion angularXMotion() const { return angularXMotion_; }
    ConfigurableJointMotion angularYMotion() const { return angularYMotion_; }
    ConfigurableJointMotion angularZMotion() const { return angularZMotion_; }
    void setXMotion(ConfigurableJointMotion motion) { setMotion(xMotion_, motion); }
    void setYMotion(ConfigurableJointMotion motion) { setMotion(yMotion_, motion); }
    void setZMotion(ConfigurableJointMotion motion) { setMotion(zMotion_, motion); }
    void setAngularXMotion(ConfigurableJointMotion motion) { setMotion(angularXMotion_, motion); }
    void setAngularYMotion(ConfigurableJointMotion motion) { setMotion(angularYMotion_, motion); }
    void setAngularZMotion(ConfigurableJointMotion motion) { setMotion(angularZMotion_, motion); }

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

    /// Content sets secondaryAxis, the six motions (xMotion ... angularZMotion) and the limits
    /// under their names above.
    static void describe(TypeBuilder<ConfigurableJoint>& type);

private:
    void setMotion(ConfigurableJointMotion& slot, ConfigurableJointMotion motion);

    Vec3 secondaryAxis_{0, 1, 0};
    ConfigurableJointMotion xMotion_ = ConfigurableJointMotion::Free;
    ConfigurableJointMotion yMotion_ = ConfigurableJointMotion::Free;
    ConfigurableJointMotion zMotion_ = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularXMotion_ = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularYMotion_ = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularZMotion_ = ConfigurableJointMotion::Free;
    float linearLimit_ = 0;
    float lowAngularXLimit_ = 0;
    float highAngularXLimit_ = 0;
    float angularYLimit_ = 0;
    float angularZLimit_ = 0;
};

}  // namespace engine
