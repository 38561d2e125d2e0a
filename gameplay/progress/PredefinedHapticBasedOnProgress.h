#pragma once
// Gives its object a HapticBasedOnProgress tuned for one kind of gesture when it starts (unless
// the object already has one), scaled by Constants.hapticFeedbackScale. Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

/// The gestures with tuned progress haptics (stored as 0..9).
enum class PredefinedHapticType {
    TableSmoothing,
    Ironing,
    Vacuuming,
    Sprinkling,
    SprayWashing,
    ClothPulling,
    Cereal,
    Rolling,
    Pouring,
    PlacingClothingOnIroningBoard
};

class PredefinedHapticBasedOnProgress : public engine::Behaviour {
public:
    /// Content: "predefinedType".
    PredefinedHapticType type = PredefinedHapticType::TableSmoothing;

    void start() override;

    static void describe(engine::TypeBuilder<PredefinedHapticBasedOnProgress>& type) {
        type.field("predefinedType", &PredefinedHapticBasedOnProgress::type);
    }
};

}  // namespace posegame
