/*
 * Adds the coin balance, its panel, its flying-coin effect and the purchase check to a registry,
 * each under its class name and with no base named.
 */
#include "shell/coins/CoinTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "shell/coins/CurrencyAnimation.h"
#include "shell/coins/CurrencyController.h"
#include "shell/coins/CurrencyManager.h"
#include "shell/coins/CurrencyPanel.h"

namespace posegame {

void registerCoinTypes(engine::TypeRegistry& types) {
    types.add<CurrencyManager>("CurrencyManager");
    types.add<CurrencyPanel>("CurrencyPanel");
    types.add<CurrencyAnimation>("CurrencyAnimation");
    types.add<CurrencyController>("CurrencyController");
}

}  // namespace posegame
