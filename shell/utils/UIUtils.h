#pragma once
// Stateless helpers for screens: greying out buttons, and placing UI over a world point.
// Main thread only.

#include "engine/core/Math.h"

#include <vector>

namespace engine {
class Button;
class Camera;
class Canvas;
}  // namespace engine

namespace posegame {

class UIUtils {
public:
    /// Alpha factors of a greyed-out button's images and texts, and its scale.
    static constexpr float kDisabledImageAlpha = 0.7f;
    static constexpr float kDisabledTextAlpha = 0.4f;
    static constexpr float kDisabledScale = 0.95f;
    static constexpr float kDisableDuration = 0.5f;

    /// disableButtons with this one button; nothing for nullptr.
    static void disableButton(engine::Button* button);
    /// Greys out each button: its wiggle stops, it shrinks to 0.95 over 0.5 s, the alpha of
    /// its active images (5 levels down) drops to 0.7 of theirs and of its texts to 0.4. The
    /// buttons stay interactable.
    static void disableButtons(const std::vector<engine::Button*>& buttons);
    /// The canvas position (from the canvas's pivot) over `worldPosition` seen by `camera`.
    static engine::Vec2 WorldToCanvasPosition(const engine::Canvas& canvas,
                                              const engine::Camera& camera,
                                              engine::Vec3 worldPosition);
};

}  // namespace posegame
