#pragma once
// The coin rules an item purchase asks: whether the balance of CurrencyManager covers a price.
// A data component of the game scene; main thread.

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class CurrencyController : public engine::Component {
public:
    /// Set in content; the balance itself lives in CurrencyManager.
    int currentCoinAmount = 0;

    /// The balance is at least `price` (false without a CurrencyManager).
    bool CanPurchase(int price) const;

    static void describe(engine::TypeBuilder<CurrencyController>& type) {
        type.field("currentCoinAmount", &CurrencyController::currentCoinAmount);
    }
};

}  // namespace posegame
