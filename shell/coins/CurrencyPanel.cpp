/*
 * Writes the coin balance into a text label, once at start and then from a routine that repeats
 * while updatePeriodically holds. Every display path ends in updateText(int), which does nothing
 * without a label.
 */
#include "shell/coins/CurrencyPanel.h"

#include "engine/core/World.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "shell/coins/CurrencyManager.h"

#include <memory>
#include <string>

namespace posegame {

void CurrencyPanel::start() {
    updateText();
    startRoutine(refresh());
}

// Once the flag is found false the routine ends, and setting the flag again does not restart it,
// since only start() launches it.
engine::Routine CurrencyPanel::refresh() {
    while (updatePeriodically) {
        co_await engine::seconds(kRefreshPeriod);
        // Checked again because the flag may be cleared during the wait; without this, one late
        // refresh would overwrite a number the screen is counting itself.
        if (updatePeriodically) {
            updateText();
        }
    }
}

void CurrencyPanel::updateText() {
    const CurrencyManager* coins = CurrencyManager::Instance.get();
    updateText(coins ? coins->getCurrencyCount() : 0);
}

void CurrencyPanel::updateText(int count) {
    if (engine::Text* label = text.get()) {
        label->setText(std::to_string(count));
    }
}

// Changes only the shown number, not the balance. The caller should clear updatePeriodically
// first, or a refresh during the count writes the real balance over it.
void CurrencyPanel::animateCount(float duration, int from, int to) {
    // Shared by the tween's getter, setter and update callback, which run after this method has
    // returned.
    auto shown = std::make_shared<int>(from);
    engine::Ref<CurrencyPanel> self(this);
    updateText(from);
    world()
        .service<engine::TweenManager>()
        .to([shown] { return *shown; }, [shown](int value) { *shown = value; }, to, duration)
        .setTarget(engine::Ref<engine::Object>(this))
        .onUpdate([self, shown] {
            if (CurrencyPanel* panel = self.get()) {
                panel->updateText(*shown);
            }
        });
}

void CurrencyPanel::describe(engine::TypeBuilder<CurrencyPanel>& type) {
    type.field("text", &CurrencyPanel::text)
        .field("updatePeriodically", &CurrencyPanel::updatePeriodically);
}

}  // namespace posegame
