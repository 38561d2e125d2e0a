#pragma once
// A clickable UI element: a click on it (a press and release over it, see UiEventSystem)
// invokes onClick while it is interactable. A non-interactable button still takes the hit,
// so what lies beneath it is not clicked either. Main thread.

#include "engine/core/Component.h"
#include "engine/reflect/Event.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

template <class T>
class TypeBuilder;

class Button : public Component, public PointerHandler {
public:
    /// Content wires calls here; code adds listeners.
    Event<>& onClick() { return onClick_; }
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    /// Interactable, enabled and active in the hierarchy.
    bool isInteractable() const { return interactable_ && isActiveAndEnabled(); }

    void onPointerClick(const PointerEvent& event) override;

    /// Content sets "interactable" and wires "onClick"; scene events may call setInteractable.
    static void describe(TypeBuilder<Button>& type);

private:
    Event<> onClick_;
    bool interactable_ = true;
};

}  // namespace engine
