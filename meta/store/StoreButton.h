#pragma once
// The button that opens the store from another screen (the in-level screen, the level-complete
// screen). Hidden while the player's level number is below the one from which the store is
// offered; its exclamation mark shows while the VIP track, a pack or the challenges have news
// (not on a love-story level). A click opens the store on the first tab with news, in the
// order VIP, love poses, pole dancing, challenges, couple dancing, else on the tab of the
// level being played (the VIP tab for a main level). Reaches the controller through its
// screen. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "meta/store/UIStore.h"

#include <optional>

namespace engine {
class Button;
}

namespace posegame {

class GameFlow;
class Level;

class StoreButton : public engine::Behaviour {
public:
    /// The button on the same object when not set.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::SceneObject> exclamationMark;

    /// Wires the click, hides the button below the store's level number and shows the mark.
    void start() override;
    /// Opens the store on the tab chosen as the header says; the button stops taking clicks
    /// (it takes them again if there is no store to open).
    void handleClick();

    /// The tab of `level` (VIP for a main level, a level of no store tab, or none).
    static UIStore::LevelPackSelection defaultTabFor(const Level* level);
    /// The first tab whose news mark is set, in the order VIP, love poses, pole dancing,
    /// challenges, couple dancing; else `fallback`.
    static UIStore::LevelPackSelection tabWithNews(UIStore::LevelPackSelection fallback);
    /// Any of the VIP, love-poses, pole-dancing, couple-dancing or challenges marks is set.
    static bool anyMarkSet() { return firstTabWithNews().has_value(); }

    static void describe(engine::TypeBuilder<StoreButton>& type);

private:
    static std::optional<UIStore::LevelPackSelection> firstTabWithNews();
    GameFlow* controller() const;
};

}  // namespace posegame
