#pragma once
// The publisher layer's pay component as the game uses it: the SDK's exit dialog (or the
// game's own exit panels), the more-games page, the app market and the rating page. It takes
// no answers from Java. One per World (PayManager::Instance()); main thread only.

#include "publisher/zq/MonoSingleton.h"
#include "publisher/zq/PayBase.h"

#include <string>

namespace posegame::zq {

class PayManager : public MonoSingleton<PayManager, PayBase> {
public:
    /// The name of the game's own exit panel under a canvas.
    static constexpr const char* kExitPanel = "ExitPanel";

    /// Makes the Android implementation when there is none.
    void init() override;

    bool IsSupportExit() { return platform().IsSupportExit(); }
    void OpenExitGame() { platform().OpenExitGame(); }
    bool IsMoreGameBtn() { return platform().IsMoreGameBtn(); }
    void OpenMoreGame() { platform().OpenMoreGame(); }
    int GetMarketType() { return platform().GetMarketType(); }
    void OpenMarket(const std::string& packageName) { platform().OpenMarket(packageName); }
    void OpenAppraise() { platform().OpenAppraise(); }
    int GetButtonType(int id) { return platform().GetButtonType(id); }

    /// The SDK's exit dialog when it has one; otherwise activates the "ExitPanel" found first
    /// under each canvas of the World (active or not).
    void ShowExitPanel();
};

}  // namespace posegame::zq
