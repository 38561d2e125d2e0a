#pragma once
// Pointer input for the UI of one World (created by the first Canvas, or by service<>()).
// In FramePhase::Input, after Input has built the frame, it hit-tests each finger on the
// screen (with none, the primary mouse button) against the canvases and tells the
// PointerHandlers. The hit is the topmost active, enabled raycast-target graphic under the
// point: canvases draw world-space ones first, then by sorting order, then in scene order;
// within a canvas graphics draw in hierarchy order; the last drawn is on top. The handler is
// the nearest object, from the hit one upwards, with an active, enabled PointerHandler: the
// press gives it onPointerDown, moves onDrag, the release onPointerUp, and onPointerClick when
// the release is over the same handler (a cancelled touch does not click). Main thread.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/PointerHandler.h"

#include <vector>

namespace engine {

class Graphic;
class Input;
struct Touch;

class UiEventSystem : public WorldService {
public:
    explicit UiEventSystem(World& world);

    /// The topmost raycast-target graphic at a screen point (pixels), or nullptr.
    Graphic* raycast(Vec2 screenPoint) const;

private:
    using HandlerMethod = void (PointerHandler::*)(const PointerEvent&);
    struct Pointer {
        int id = -1;
        Ref<SceneObject> pressed;
        Vec2 pressPosition{0};
        Vec2 position{0};
    };

    void processFrame();
    void processTouch(const Touch& touch);
    void processMouse();
    void press(int id, Vec2 position);
    void drag(int id, Vec2 position);
    void release(int id, Vec2 position, bool click);
    Pointer* findPointer(int id);
    std::vector<Graphic*> graphicsInDrawOrder() const;
    /// The object of the handlers for a hit on `hit`, or nullptr.
    static SceneObject* handlerObject(SceneObject* hit);
    static void send(SceneObject& target, HandlerMethod method, const PointerEvent& event,
                     const char* methodName);

    World& world_;
    Input& input_;
    std::vector<Pointer> pointers_;
};

}  // namespace engine
