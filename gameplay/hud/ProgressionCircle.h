#pragma once
// One circle of the completion screen's progression row: orange while ahead, green once
// reached, optionally a chest in place of the orange image. Instantiated by ProgressionPanel
// from its template. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class Image;
}

namespace posegame {

class ProgressionCircle : public engine::Behaviour {
public:
    engine::Ref<engine::Image> orangeImage;
    engine::Ref<engine::Image> greenImage;
    /// Optional.
    engine::Ref<engine::Image> chestImage;

    /// Puts the circle at its parent's origin.
    void awake() override;

    /// The green image's own active flag.
    bool isGreen() const;
    /// Shows the green image. Without animation the orange image is hidden; with it the green
    /// image grows from 0 to full size over the orange one, after 0.5 s, in 1.5 s (OutElastic).
    void makeGreen(bool animate);
    /// Hides the orange image and shows the chest image, when there is one.
    void showChest();

    static void describe(engine::TypeBuilder<ProgressionCircle>& type);
};

}  // namespace posegame
