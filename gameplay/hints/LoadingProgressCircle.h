#pragma once
// A circle that fills while it is enabled (a press held on something): empty to full over
// `duration` seconds, then it completes once and fades out. It stays over the transform it
// follows. Lives on a HUD canvas; scene events listen to it. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace posegame {

class LoadingProgressCircle : public engine::Behaviour {
public:
    /// Seconds the image and the background take to fade out on completion.
    static constexpr float kFadeOutDuration = 0.5f;

    /// The filled image.
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> bgImage;
    /// Seconds from empty to full.
    float duration = 0;
    /// The fill under way.
    engine::Tween tween;
    engine::Event<> completionListeners;
    engine::Event<> gainFocusListeners;
    engine::Event<> loseFocusListeners;
    bool complete = false;
    engine::Ref<engine::Transform> followedTransform;
    /// Its own rectangle and its canvas's; found when it is created if content left them out.
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::RectTransform> canvasRectTransform;

    void awake() override;
    /// Unless complete: starts filling from empty and raises gainFocusListeners.
    void onEnable() override;
    /// Stops the fill where it is and raises loseFocusListeners.
    void onDisable() override;
    /// Per-frame hook: stays at the canvas position of the followed transform.
    void update() override;

    static void describe(engine::TypeBuilder<LoadingProgressCircle>& type);

private:
    void completeFill();
};

}  // namespace posegame
