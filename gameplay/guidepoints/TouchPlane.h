#pragma once
// Turns the level's screen touches into world-space touches on a plane through this object
// (normal: its forward): toggles and moves go to its own listeners, either per touch event or
// smoothed at a limited speed each frame. Placed inside a level; listens to the level's
// InputManager from its first frame while enabled. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/input/InputManager.h"

#include <optional>

namespace posegame {

class CameraMultiTarget;
class Level;

class TouchPlane : public engine::Behaviour {
public:
    /// Camera-aligned axes, filled by updateNormals().
    engine::Vec3 movementForwardNormal{0};
    engine::Vec3 touchPlaneUp{0};
    engine::Vec3 touchPlaneRight{0};
    /// The main camera's framing component, taken when the plane is created.
    engine::Ref<CameraMultiTarget> cameraMultiTarget;
    /// Factor applied to every emitted delta.
    float movementScale = 1;
    /// World-space moves: (touch point, delta).
    engine::Signal<engine::Vec3, engine::Vec3> touchMovementListeners;
    /// (touch point, finger down, the touch point before the ignored axes were locked).
    engine::Signal<engine::Vec3, bool, engine::Vec3> touchToggleListeners;
    engine::Ref<Level> level;
    /// Last plane hit before and after the ignored axes were locked.
    engine::Vec3 lastRawTouchPosition{0};
    engine::Vec3 lastTouchPosition{0};
    /// The point the smoothed mode has reached.
    engine::Vec3 lastSmoothedTouchPosition{0};
    engine::Ref<InputManager> inputManager;
    /// Optional marker placed at the touch point each frame.
    engine::Ref<engine::Transform> debugPositionVisalizationObject;
    bool smoothMovementDebugVisualizationObject = false;
    /// Lock that world coordinate to the plane object's own.
    bool ignoreAxisX = false;
    bool ignoreAxisY = false;
    bool ignoreAxisZ = false;
    /// World units per second; 0 emits every touch event at once, above 0 smooths.
    float maxMovementDistancePerSecond = 0;
    /// When set, the plane does not subscribe to the InputManager.
    bool touchListenersEnabled = false;
    /// The first frame has run.
    bool started = false;
    /// Moves are dropped; toggles still pass.
    bool ignoreTouches = false;
    /// Longest delta (world units) one touch event emits when not smoothing.
    float maxMovementDistancePerFrame = 1;

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void setIgnoreAxisX(bool ignore) { ignoreAxisX = ignore; }
    void setIgnoreAxisY(bool ignore) { ignoreAxisY = ignore; }
    void setIgnoreAxisZ(bool ignore) { ignoreAxisZ = ignore; }
    void setMovementScale(float scale) { movementScale = scale; }
    void setIgnoreTouches(bool ignore) { ignoreTouches = ignore; }

    /// Axes from the camera framing's target rotation; unchanged without a framing component.
    void updateNormals();
    /// Where the main camera's ray through `screenPosition` (pixels) meets the plane, ignored
    /// axes locked; nothing when it misses (no camera, ray along the plane or away from it).
    std::optional<engine::Vec3> getTouchPositionOnPlane(engine::Vec2 screenPosition);
    /// Feeds `position` (world) as if a touch had moved there.
    void forceMove(engine::Vec3 position);
    /// Listeners on the InputManager, `screenPosition` in pixels. A touch that lands off the
    /// plane (see getTouchPositionOnPlane) is ignored by it, its moves and release included.
    void handleTouchDown(bool down, engine::Vec2 screenPosition);
    void handleTouchMoved(engine::Vec2 delta, engine::Vec2 screenPosition);

    static void describe(engine::TypeBuilder<TouchPlane>& type);

private:
    void subscribe();
    void unsubscribe();
    void moveSmoothed(float deltaTime);
    void placeDebugMarker();

    engine::Connection toggleConnection_;
    engine::Connection moveConnection_;
    /// The current touch landed off the plane: its moves and release are not this plane's.
    bool missedTouch_ = false;
};

}  // namespace posegame
