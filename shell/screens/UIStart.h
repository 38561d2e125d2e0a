#pragma once
// The start screen shown when a level loads (GameManager.gameStartUiPrefab): the game's title
// and a start button bound to handleStartLevel. Main thread only.

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/screens/UIManager.h"

namespace engine {
class Text;
}

namespace posegame {

class UIStart : public UIManager {
public:
    engine::Ref<engine::Text> titleText;

    static void describe(engine::TypeBuilder<UIStart>& type);

protected:
    /// The screen's start, then the title = GameManager.gameName; ends a frame later.
    engine::Routine startScreen() override;
};

}  // namespace posegame
