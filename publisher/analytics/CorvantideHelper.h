#pragma once
// The Western publisher's analytics sink beside GameManager: normal levels go to CorvantideVantor,
// pack levels to the analytics service; the timing rules are at the report routines. Reports
// are routines of this component and go with it. Sends nothing inside the engine's editor.

#include "engine/routine/Routine.h"
#include "publisher/analytics/GameAnalyticsHelper.h"

#include <string>

namespace posegame {

class CorvantideHelper : public GameAnalyticsHelper {
public:
    /// Seconds before a report that found the facade not ready tries once more.
    static constexpr float kRetryDelay = 5;

    void OnLevelStarted(int index, bool isSpecial, const std::string& specialLevelPackName,
                        int specialLevelIndex) override;
    void OnLevelComplete(int index, bool isSpecial, const std::string& specialLevelPackName,
                         int specialLevelIndex) override;
    void OnLevelFailed(int index, const std::string& reason, bool isSpecial,
                       const std::string& specialLevelPackName, int specialLevelIndex) override;
    void OnLevelRestarted(int index, bool isSpecial, const std::string& specialLevelPackName,
                          int specialLevelIndex) override;

private:
    // Start and completion: one frame on, sent if the facade is ready; else, once, the same
    // again 5 s later; then dropped. A restart: one frame on, sent only if ready.
    engine::Routine levelStartReport(int index, bool isSpecial, std::string packName,
                                     int specialLevelIndex, bool allowRetry);
    engine::Routine levelCompleteReport(int index, bool isSpecial, std::string packName,
                                        int specialLevelIndex, bool allowRetry);
    engine::Routine levelRestartReport(int index, bool isSpecial, std::string packName,
                                       int specialLevelIndex);
};

}  // namespace posegame
