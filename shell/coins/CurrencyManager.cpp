/*
 * Holds the coin balance in memory and writes each change to the preferences at once. awake loads
 * it, start may top it up, and later changes go through addCurrency.
 */
#include "shell/coins/CurrencyManager.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "publisher/adapter/ZORAManager.h"
#include "shell/flags/GamePreferences.h"

#include <algorithm>
#include <limits>
#include <string>

namespace posegame {

void CurrencyManager::awake() {
    Instance = this;
    // A negative stored value is read as 0, which keeps the balance from ever starting below zero.
    count = std::max(0, GamePreferences::of(world()).getInt(CURRENCY_COUNT_CONFIG, 0));
}

void CurrencyManager::start() {
    ZORAManager* publisher = ZORAManager::instance.get();
    if (count == 0 && publisher && publisher->GetChannel()) {
        count = kFreeChannelBalance;
        store();
        engine::Log::info("CurrencyManager: free channel, balance set to " + std::to_string(count));
    }
}

void CurrencyManager::addCurrency(int amount) {
    // Adding in long long avoids int overflow before the clamp. A balance of 30 with -50 ends at
    // 0, so a caller that must not overspend checks the price first.
    long long sum = static_cast<long long>(count) + amount;
    count = static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
    // Saved before the signal, so a listener that reads the preferences finds the new balance.
    store();
    currencyChanged.emit(count);
}

void CurrencyManager::store() {
    engine::Preferences& preferences = GamePreferences::of(world());
    preferences.setInt(CURRENCY_COUNT_CONFIG, count);
    preferences.save();
}

}  // namespace posegame
