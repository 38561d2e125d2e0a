#pragma once
// The analytics sink of the analytics service: normal levels as progression events, special
// pack levels as design events ("PackStart" + pack + number), and skips, restarts and repeated
// failures as error events. Sends nothing inside the engine's editor. Beside GameManager.

#include "publisher/analytics/AnalyticsHelper.h"

#include <string>

namespace posegame {

class GameAnalyticsHelper : public AnalyticsHelper {
public:
    void OnLevelStarted(int index, bool isSpecial, const std::string& specialLevelPackName,
                        int specialLevelIndex) override;
    void OnLevelComplete(int index, bool isSpecial, const std::string& specialLevelPackName,
                         int specialLevelIndex) override;
    void OnLevelFailed(int index, const std::string& reason, bool isSpecial,
                       const std::string& specialLevelPackName, int specialLevelIndex) override;
    void OnLevelSkipped(int index, bool isSpecial, const std::string& specialLevelPackName,
                        int specialLevelIndex) override;
    void OnLevelRestarted(int index, bool isSpecial, const std::string& specialLevelPackName,
                          int specialLevelIndex) override;
    void OnLevelExcessiveFailures(int index, int failureCount, bool isSpecial,
                                  const std::string& specialLevelPackName,
                                  int specialLevelIndex) override;

protected:
    /// False while the game runs inside the engine's editor (engine::Device::isEditor).
    bool isSending() const;
};

}  // namespace posegame
