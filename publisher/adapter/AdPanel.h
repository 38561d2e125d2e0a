#pragma once
// The ad-offer panel of the overlay, opened by ZORAManager::ShowAdPanel before a restart on
// the oppo channel: "again" closes it and runs the stored callback once; "close" and "exit"
// close it without running it. Main thread only.

#include "publisher/adapter/PausingPanel.h"

#include <functional>

namespace posegame {

class AdPanel : public PausingPanel {
public:
    /// Runs when the player accepts the offer; cleared once it has run.
    std::function<void()> callBack;

    /// Activates the panel (when inactive) and keeps `callBack`, replacing one still waiting.
    void OnOpen(std::function<void()> callBack);
    void OnAgain() override;
    void OnExit() override { dismiss(); }
    void OnClose() override { dismiss(); }

private:
    void dismiss();
};

}  // namespace posegame
