#pragma once
// The coin balance: the single instance of the game scene (Instance is set when its object is
// created), kept in the preferences under "CurrencyCount". Coins are earned on the
// level-complete screen and spent on items. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/reflect/TypeBuilder.h"

#include <string_view>

namespace posegame {

class CurrencyManager : public engine::Behaviour {
public:
    static inline engine::Ref<CurrencyManager> Instance;
    static constexpr std::string_view CURRENCY_COUNT_CONFIG = "CurrencyCount";
    /// The balance a free channel starts with.
    static constexpr int kFreeChannelBalance = 100000;

    /// The balance, never below 0.
    int count = 0;
    /// Raised with the new balance after every change (the love-story pack follows it).
    engine::Signal<int> currencyChanged;

    /// Sets Instance and reads the stored balance (0 when none is stored).
    void awake() override;
    /// In a free channel an empty balance is topped up to 100000, stored and in memory.
    void start() override;

    int getCurrencyCount() const { return count; }
    /// The balance of the scene's coin manager; 0 without one.
    static int balance() {
        const CurrencyManager* coins = Instance.get();
        return coins ? coins->getCurrencyCount() : 0;
    }
    /// count = max(0, count + amount) (a negative amount spends), stored and saved.
    void addCurrency(int amount);

    static void describe(engine::TypeBuilder<CurrencyManager>& type) {}

private:
    void store();
};

}  // namespace posegame
