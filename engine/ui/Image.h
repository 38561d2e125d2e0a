#pragma once
// A picture on a canvas: a sprite (by name) tinted by the graphic's colour, shown whole,
// sliced, tiled or filled part-way (fill amount, method and origin). Main thread.

#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    /// The sprite's asset name; empty for a plain coloured rectangle.
    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string sprite) { sprite_ = std::move(sprite); }
    Type type() const { return type_; }
    void setType(Type type) { type_ = type; }
    /// The shown part of a filled image, kept within [0, 1].
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount) { fillAmount_ = math::clamp01(amount); }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method) { fillMethod_ = method; }
    /// The edge or corner the fill grows from (0: left, bottom or the first corner).
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    /// Draw the sprite at its own aspect ratio inside the rectangle.
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    /// Content names the type "imageType" ("type" names the component).
    static void describe(TypeBuilder<Image>& type);

    /// Brings a fill amount content or a template copy wrote into its range.
    void awake() override { setFillAmount(fillAmount_); }

private:
    std::string sprite_;
    Type type_ = Type::Simple;
    float fillAmount_ = 1;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine
