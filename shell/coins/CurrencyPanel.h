#pragma once
// Shows the coin balance of CurrencyManager in a text: at start and then every second while
// updatePeriodically holds; a screen may stop the refresh and count the shown value itself.
// Lives in a screen template; main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"

namespace engine {
class Text;
}

namespace posegame {

class CurrencyPanel : public engine::Behaviour {
public:
    /// Seconds between two refreshes.
    static constexpr float kRefreshPeriod = 1;

    engine::Ref<engine::Text> text;
    bool updatePeriodically = true;

    void start() override;

    /// Shows the balance (0 without a CurrencyManager).
    void updateText();
    void updateText(int count);
    /// Counts the shown value from `from` to `to` over `duration` seconds, showing each value.
    void animateCount(float duration, int from, int to);

    static void describe(engine::TypeBuilder<CurrencyPanel>& type);

private:
    engine::Routine refresh();
};

}  // namespace posegame
