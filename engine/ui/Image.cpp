/*
 * Exposes an image's sprite and fill settings to content. The fields are bound directly, bypassing
 * setFillAmount(), which is why awake() clamps the amount.
 */
#include "engine/ui/Image.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Image::describe(TypeBuilder<Image>& type) {
    type.field("sprite", &Image::sprite_)
        .field("imageType", &Image::type_)
        .field("fillAmount", &Image::fillAmount_)
        .field("fillMethod", &Image::fillMethod_)
        .field("fillOrigin", &Image::fillOrigin_)
        .field("fillClockwise", &Image::fillClockwise_)
        .field("preserveAspect", &Image::preserveAspect_);
}

}  // namespace engine
