#pragma once
// An image effect on a camera's object: blurs the camera's finished picture, more the higher
// `blurAmount` (0: none; 1: a box blur 2% of the picture's height wide), applied by the
// Rasterizer after everything is drawn. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

#include <memory>

namespace engine {

class FrameBuffer;
template <class T>
class TypeBuilder;

class BlurEffect : public Behaviour {
public:
    /// Kept for the scene's look-up; the software picture is blurred without it.
    std::shared_ptr<Material> material;

    float blurAmount() const { return blurAmount_; }
    /// Values below 0 count as 0.
    void setBlurAmount(float amount) { blurAmount_ = amount > 0 ? amount : 0; }

    /// Blurs `picture` in place (nothing at amount 0).
    void apply(FrameBuffer& picture) const;

    static void describe(TypeBuilder<BlurEffect>& type);

private:
    float blurAmount_ = 0;
};

}  // namespace engine
