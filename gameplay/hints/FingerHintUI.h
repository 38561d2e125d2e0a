#pragma once
// The tutorial finger of the first levels: after a while a button offers a hint; pressed, a
// finger image slides again and again from an IK guide point's hint circle to where the point
// has to go. Lives in the HUD, above the hint circles it looks for. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "gameplay/hints/GuidePointSprite.h"

namespace posegame {

class FingerHintUI : public engine::Behaviour {
public:
    /// The finger is offered on levels below this number only (1-based).
    static constexpr int kFirstLevelWithoutFinger = 20;
    /// Seconds before the button shows, of its fade in, of one slide, and before another
    /// circle is looked for.
    static constexpr float kButtonDelay = 8;
    static constexpr float kButtonFadeInDuration = 0.5f;
    static constexpr float kSlideDuration = 1;
    static constexpr float kPickAgainDelay = 1;

    engine::Ref<engine::Button> fingerHintButton;
    engine::Ref<engine::Image> fingerImage;
    /// The circle the finger slides from, or none.
    engine::Ref<GuidePointSprite> followedGuidePointSprite;
    /// A slide is under way.
    bool moving = false;

    /// Start hook: with the tutorial-finger flag on a first level, offers the button after
    /// kButtonDelay when the hint applies to the level.
    void start() override;
    /// Per-frame hook: starts the next slide, or looks for another circle when the followed
    /// one has gone, was disabled, was solved or has no target.
    void update() override;

    /// The button handler: hides the button and picks a circle at once.
    void showHint();
    /// A circle below the finger follows an IK guide point, and the loaded level's current
    /// step is an IK step whose progress provider has an active IK progress provider on or
    /// below it.
    bool isFingerHintApplicableToCurrentLevel() const;

    static void describe(engine::TypeBuilder<FingerHintUI>& type);

private:
    engine::Routine offerButtonAfterDelay();
    /// The first enabled circle below the finger, or none.
    void pickGuidePointSprite();
    void slideFinger(engine::Vec3 from, engine::Vec3 to);
    void setFingerShown(bool shown);
};

}  // namespace posegame
