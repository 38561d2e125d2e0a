/*
 * Answers whether the current balance covers a price, reading CurrencyManager and not its own
 * currentCoinAmount; a balance equal to the price is enough.
 */
#include "shell/coins/CurrencyController.h"

#include "shell/coins/CurrencyManager.h"

namespace posegame {

bool CurrencyController::CanPurchase(int price) const {
    const CurrencyManager* coins = CurrencyManager::Instance.get();
    return coins && coins->getCurrencyCount() >= price;
}

}  // namespace posegame
