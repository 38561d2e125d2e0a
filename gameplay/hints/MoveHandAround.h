#pragma once
// A hand picture that travels along a path at a steady speed (a tutorial gesture); what happens
// past the path's end follows the end-of-path rule. Lives in level templates and HUD canvases;
// moves in the update phase. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/path/EndOfPathInstruction.h"
#include "engine/path/PathCreator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"

namespace posegame {

class MoveHandAround : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;
    engine::EndOfPathInstruction end = engine::EndOfPathInstruction::Loop;
    engine::Ref<engine::PathCreator> pathCreator;
    /// Path units per second.
    float speed = 0;
    /// Distance along the path so far.
    float dstTravelled = 0;

    /// Logs a warning when there is no path to travel.
    void start() override;
    /// Per-frame hook: travels speed × frame time further and moves the object there.
    void update() override;

    static void describe(engine::TypeBuilder<MoveHandAround>& type) {
        type.field("image", &MoveHandAround::image)
            .field("end", &MoveHandAround::end)
            .field("pathCreator", &MoveHandAround::pathCreator)
            .field("speed", &MoveHandAround::speed)
            .field("dstTravelled", &MoveHandAround::dstTravelled);
    }
};

}  // namespace posegame
