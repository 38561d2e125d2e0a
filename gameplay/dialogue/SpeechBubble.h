#pragma once
// One line or reply of a dialogue: a UI element with a text, shown by its SpeechCutScene. When
// chosen as a reply it continues the dialogue, hands over to its wired `advanceEvent` (which
// continues later through forceAdvanceSpeechBubble), or, with `failWhenSelected`, fails the
// level 1 s later, unless the player already failed it twice in a row: then the level
// completes at once. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"

#include <functional>

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace posegame {

class SpeechBubble : public engine::Behaviour {
public:
    /// Seconds between choosing a failing reply and the level's end.
    static constexpr float kFailDelay = 1.0f;
    /// Failures in a row after which a failing reply completes the level instead.
    static constexpr int kFailsBeforeRefusalCompletes = 1;
    /// The completion screen's title when a failing reply completes the level.
    static constexpr const char* kRefusalTitle = "拒绝!";

    /// Its own rectangle, and, unless content names it, the first text under it (depth 5,
    /// inactive too), found when created. A reply's text labels its choice button before the
    /// reply was ever shown, so content names it for replies.
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Text> text;
    bool failWhenSelected = false;
    /// Wired in the template; raised in place of continuing the dialogue.
    engine::Event<> advanceEvent;
    /// Continues the dialogue; kept while the advance event's calls run.
    std::function<void()> lastActionCallbackToAdvanceSpeech;

    void awake() override;

    /// This bubble was chosen as a reply; `actionCallbackToAdvanceSpeech` continues the
    /// dialogue (see the class comment).
    virtual void advanceSpeechBubble(std::function<void()> actionCallbackToAdvanceSpeech);
    /// Runs the kept callback, if any (scene events call it after their own show).
    void forceAdvanceSpeechBubble();

    static void describe(engine::TypeBuilder<SpeechBubble>& type);

private:
    engine::Routine failAfterDelay();
    /// Completes the level through its completion step without its delays; false when the
    /// bubble lies under no level or the level has no completion step.
    bool completeLevelWithRefusal();
};

}  // namespace posegame
