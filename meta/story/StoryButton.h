#pragma once
// A button of a screen that opens the love story: shown only while the story may be offered
// and its placement "level_win_mfzs" is ready, its mark showing the pack's mark; a tap clears
// the mark and loads the latest story level. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class Button;
}

namespace posegame {

class StoryButton : public engine::Behaviour {
public:
    static constexpr const char* kStoryPlacement = "level_win_mfzs";
    /// From the level number after this one the story is always offered.
    static constexpr int kLastLevelWithoutStory = 10;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::SceneObject> exclamationMark;
    bool showOnlyIfExclamationMarkActive = false;

    /// The click, the button's visibility and its mark.
    void start() override;

    /// Under the flag abMetaAndCurrency (and, when asked, only while the pack has its mark):
    /// past level 10, or once the balance reaches a story level or an item was bought.
    bool canShowStory() const;
    /// Clears the pack's mark (saved), stops taking taps and loads the latest story level.
    void handleStoryButtonClick();

    static void describe(engine::TypeBuilder<StoryButton>& type);
};

}  // namespace posegame
