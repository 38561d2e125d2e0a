#pragma once
// A debug bar over the newest ad lock: visible while a lock exists or the game has just
// started (CorvantideAdManager::isGameJustStarted), emptying as the lock runs out. It looks for
// the newest lock once a second. Main thread only.

#include "engine/core/Ref.h"
#include "shell/screens/UIManager.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace posegame {

class AdLock;

class AdManagerDebugUI : public UIManager {
public:
    engine::Ref<engine::RectTransform> fg;
    /// The bar's full width, noted when the screen starts.
    float barWidth = 0;
    engine::Ref<engine::Text> text;
    engine::Ref<AdLock> adLock;

    void update() override;

    static void describe(engine::TypeBuilder<AdManagerDebugUI>& type);

protected:
    engine::Routine startScreen() override;

private:
    engine::Routine watchLocks();
    bool gameJustStarted() const;
    engine::Vec2 fullSize_{0};
    engine::Vec2 fullPosition_{0};
};

}  // namespace posegame
