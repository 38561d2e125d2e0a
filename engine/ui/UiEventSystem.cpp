/*
 * Turns each frame's touches or mouse state into press, drag and release steps on a pointer id,
 * and those into PointerHandler calls. A press stores the object that took the pointer in
 * pointers_; drag and release look it up by id, so a gesture stays with the object it began on
 * wherever the pointer goes. Hit tests rebuild the draw order from the canvases, then climb from
 * the hit graphic to an object with a handler. Handlers may destroy objects, so targets are kept
 * as Ref and read again after handler code has run.
 */
#include "engine/ui/UiEventSystem.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

namespace engine {

UiEventSystem::UiEventSystem(World& world) : world_(world), input_(world.service<Input>()) {
    // Input's hook was added when it was created, so this one runs after it.
    world_.addPhaseHook(FramePhase::Input, [this] { processFrame(); });
}

Graphic* UiEventSystem::raycast(Vec2 screenPoint) const {
    std::vector<Graphic*> graphics = graphicsInDrawOrder();
    // Walks the draw order backwards, so the first graphic to accept the point is the topmost.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        if ((*it)->raycast(screenPoint)) {
            return *it;
        }
    }
    return nullptr;
}

void UiEventSystem::processFrame() {
    // Refreshing comes before any pointer is handled, so this frame's hit tests see the canvases
    // as refresh leaves them.
    for (Canvas* canvas : world_.findObjectsOfType<Canvas>()) {
        canvas->refresh();
    }
    // The mouse is read only in a frame with no touches.
    if (input_.touchCount() == 0) {
        processMouse();
        return;
    }
    for (const Touch& touch : input_.touches()) {
        processTouch(touch);
    }
}

void UiEventSystem::processTouch(const Touch& touch) {
    switch (touch.phase) {
        case TouchPhase::Began:
            press(touch.fingerId, touch.position);
            break;
        case TouchPhase::Moved:
            drag(touch.fingerId, touch.position);
            break;
        case TouchPhase::Ended:
            release(touch.fingerId, touch.position, true);
            break;
        case TouchPhase::Cancelled:
            release(touch.fingerId, touch.position, false);
            break;
        case TouchPhase::Stationary:
            break;
    }
}

void UiEventSystem::processMouse() {
    Vec2 position = input_.mousePosition();
    // Press and drag exclude each other, so the frame of the press sends no onDrag. The release is
    // tested separately, so a button that went down and up within one frame still gets both. The
    // mouse's pointer id is -1.
    if (input_.mouseButtonDown(0)) {
        press(-1, position);
    } else if (input_.mouseButton(0)) {
        drag(-1, position);
    }
    if (input_.mouseButtonUp(0)) {
        release(-1, position, true);
    }
}

void UiEventSystem::press(int id, Vec2 position) {
    // A press on an id that is still down first ends the old gesture as a cancel: onPointerUp, but
    // no click. This keeps one record per id.
    if (findPointer(id)) {
        release(id, position, false);
    }
    Graphic* hit = raycast(position);
    SceneObject* target = hit ? handlerObject(&hit->sceneObject()) : nullptr;
    // Stored even when nothing was hit: the null target makes later drags over a handler send
    // nothing, as the gesture began elsewhere.
    pointers_.push_back(Pointer{id, Ref<SceneObject>(target), position, position});
    if (target) {
        send(*target, &PointerHandler::onPointerDown, PointerEvent{id, position, Vec2(0), position},
             "onPointerDown");
    }
}

void UiEventSystem::drag(int id, Vec2 position) {
    Pointer* pointer = findPointer(id);
    // A held mouse button comes here every frame, so an unmoved pointer is dropped to avoid an
    // onDrag with a zero delta.
    if (!pointer || pointer->position == position) {
        return;
    }
    // Built before the stored position changes, because the delta needs the old one. A press at
    // (10, 10) moved to (13, 10) and then (13, 15) gives deltas (3, 0) and (0, 5), with the press
    // position still (10, 10).
    PointerEvent event{id, position, position - pointer->position, pointer->pressPosition};
    pointer->position = position;
    if (SceneObject* target = pointer->pressed.get()) {
        send(*target, &PointerHandler::onDrag, event, "onDrag");
    }
}

void UiEventSystem::release(int id, Vec2 position, bool click) {
    Pointer* found = findPointer(id);
    if (!found) {
        return;
    }
    // Copied because the erase destroys the element that found points to. The record goes before
    // any handler runs, so the pointer already counts as up inside onPointerUp.
    Pointer pointer = *found;
    std::erase_if(pointers_, [id](const Pointer& p) { return p.id == id; });
    PointerEvent event{id, position, position - pointer.position, pointer.pressPosition};
    if (SceneObject* target = pointer.pressed.get()) {
        send(*target, &PointerHandler::onPointerUp, event, "onPointerUp");
    }
    // Read again because onPointerUp may have destroyed the object; then there is no click.
    SceneObject* target = pointer.pressed.get();
    if (!click || !target) {
        return;
    }
    Graphic* hit = raycast(position);
    // Compares handler objects, not graphics: a press on a button's label and a release on its
    // background still click.
    if (hit && handlerObject(&hit->sceneObject()) == target) {
        send(*target, &PointerHandler::onPointerClick, event, "onPointerClick");
    }
}

// The result points into pointers_, so it holds only until an element is added or erased.
UiEventSystem::Pointer* UiEventSystem::findPointer(int id) {
    auto it = std::find_if(pointers_.begin(), pointers_.end(),
                           [id](const Pointer& p) { return p.id == id; });
    return it == pointers_.end() ? nullptr : &*it;
}

std::vector<Graphic*> UiEventSystem::graphicsInDrawOrder() const {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : world_.findObjectsOfType<Canvas>()) {
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) {
            canvases.push_back(canvas);
        }
    }
    // Pairs compare by the first member, then the second: a world-space canvas with order 100 has
    // key (0, 100) and draws before an overlay with order 0, key (1, 0).
    auto drawKey = [](const Canvas* canvas) {
        bool overlay = canvas->renderMode() == CanvasRenderMode::ScreenSpaceOverlay;
        return std::pair(overlay ? 1 : 0, canvas->sortingOrder());
    };
    // The sort must be stable so that canvases with equal keys keep the order in which the world
    // lists them.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [&](const Canvas* a, const Canvas* b) { return drawKey(a) < drawKey(b); });
    std::vector<Graphic*> graphics;
    for (Canvas* canvas : canvases) {
        auto found = canvas->sceneObject().getComponentsInChildren<Graphic>();
        graphics.insert(graphics.end(), found.begin(), found.end());
    }
    return graphics;
}

SceneObject* UiEventSystem::handlerObject(SceneObject* hit) {
    for (SceneObject* object = hit; object; object = object->parent()) {
        for (const auto& component : object->components()) {
            // A disabled handler does not stop the climb; the search goes on to the parent.
            if (dynamic_cast<PointerHandler*>(component.get()) && component->isActiveAndEnabled()) {
                return object;
            }
        }
    }
    return nullptr;
}

void UiEventSystem::send(SceneObject& target, HandlerMethod method, const PointerEvent& event,
                         const char* methodName) {
    // Collected before any call, because a handler may add or remove components and so upset a
    // walk over the live list.
    std::vector<Ref<Component>> handlers;
    for (const auto& component : target.components()) {
        if (dynamic_cast<PointerHandler*>(component.get())) {
            handlers.emplace_back(component.get());
        }
    }
    for (const Ref<Component>& ref : handlers) {
        Component* component = ref.get();
        // Checked just before each call, as an earlier handler may have destroyed or disabled this
        // one.
        if (!component || !component->isActiveAndEnabled()) {
            continue;
        }
        // A standard exception ends only this handler's call; it is logged and the remaining
        // handlers still run.
        try {
            (dynamic_cast<PointerHandler*>(component)->*method)(event);
        } catch (const std::exception& error) {
            Log::error(fmt::format("Exception in {}.{} of '{}': {}", component->typeName(),
                                   methodName, component->name(), error.what()));
        }
    }
}

}  // namespace engine
