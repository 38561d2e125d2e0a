#pragma once
// The hint circle of one guide point: a HUD image over the point's control point that, with the
// green-circle hints on, takes its colour and size from the point's progress and solves the
// point once it is close. Created by the in-level HUD; works at the end of each frame. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Gradient.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/guidepoints/GuidePoint.h"
#include "shell/level/Level.h"

#include <optional>

namespace posegame {

class GuidePointSprite : public engine::Behaviour {
public:
    /// Below this progress the sprite asks its point to solve itself.
    static constexpr float kAutocompleteProgress = 0.18f;
    /// Seconds the point takes to solve itself, and the image to fade out.
    static constexpr float kAutocompleteDuration = 0.5f;
    static constexpr float kFadeOutDuration = 0.5f;

    engine::Ref<engine::Image> image;
    /// The control point the sprite follows.
    engine::Ref<engine::Transform> followedTransform;
    /// The canvas the sprite lives on.
    engine::Ref<engine::RectTransform> canvasRectTransform;
    engine::Ref<engine::RectTransform> rectTransform;
    /// Kept for the templates that set it; the sprite does not read it.
    engine::Vec2 uiOffset{0};
    bool lastTouchDown = false;
    /// World position of the followed transform at the last placement.
    engine::Vec3 lastPosition{0};
    engine::Ref<GuidePoint> guidePoint;
    bool guidePointWasEnabledLastFrame = false;
    /// Colours over the point's progress (0 at the goal, 1 far away).
    engine::Gradient progressGradient;
    engine::Gradient flatColorProgressGradient;
    /// Re-evaluate every frame, not only when the point moves or its touch changes.
    bool alwaysUpdate = false;
    engine::Ref<Level> level;
    /// Set when the sprite faded out after its point was solved.
    bool autocompleted = false;

    /// Creation hook: finds the level, its image, its rectangle and its canvas; hides the image.
    void awake() override;
    /// Starts following the point at the end of every frame; a ragdoll point is evaluated in every
    /// one (`alwaysUpdate`).
    void start() override;

    /// The anchored position as (x, y, 0).
    engine::Vec3 getHintFromPosition() const;
    /// For an IK guide point with a target, the target's canvas position seen by the main
    /// camera (as (x, y, 0)); zero otherwise.
    engine::Vec3 getHintToPosition() const;
    /// The point exists, is enabled and initialised, its object is active and its touch plane
    /// exists and is enabled.
    bool isGuidePointEnabled() const;
    /// Shows or hides the image with the point, places the sprite over the followed transform
    /// and, when the point moved while touched or its touch changed, evaluates its progress at
    /// the end of the next frame.
    void updatePosition();
    /// Colour and scale for `progress`; below kAutocompleteProgress the point is solved and
    /// the sprite fades out and disables itself.
    void updateColorBasedOnProgress(float progress);

    /// Where `worldPosition`, seen by the main camera, lies on the canvas of `canvasRect` (the
    /// anchored position of a child anchored at the canvas's pivot); nothing without a main
    /// camera or a canvas.
    static std::optional<engine::Vec2> canvasPositionOf(engine::World& world,
                                                        const engine::RectTransform* canvasRect,
                                                        engine::Vec3 worldPosition);

    static void describe(engine::TypeBuilder<GuidePointSprite>& type);

private:
    engine::Routine followAtEndOfEveryFrame();
    engine::Routine evaluateAtEndOfNextFrame();
    const engine::Gradient& activeGradient() const;
};

}  // namespace posegame
