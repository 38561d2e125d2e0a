#pragma once
// The game's own exit panel of the overlay, opened by the back key (ZORAManager): "exit"
// closes it and asks the application to quit; "again" and "close" only close it. Main thread
// only.

#include "publisher/adapter/PausingPanel.h"

namespace posegame {

class ExitView : public PausingPanel {
public:
    void OnExit() override;
};

}  // namespace posegame
