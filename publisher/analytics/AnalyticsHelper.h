#pragma once
// Base of the analytics sinks: components beside GameManager that turn its six level events
// into calls of one analytics back end. Every event does nothing here. Main thread only.

#include "engine/core/Behaviour.h"

#include <string>

namespace posegame {

class AnalyticsHelper : public engine::Behaviour {
public:
    // `index` is GameManager's level number; the rest describe a special pack's level.
    virtual void OnLevelStarted(int index, bool isSpecial, const std::string& specialLevelPackName,
                                int specialLevelIndex) {}
    virtual void OnLevelComplete(int index, bool isSpecial, const std::string& specialLevelPackName,
                                 int specialLevelIndex) {}
    virtual void OnLevelFailed(int index, const std::string& reason, bool isSpecial,
                               const std::string& specialLevelPackName, int specialLevelIndex) {}
    virtual void OnLevelSkipped(int index, bool isSpecial, const std::string& specialLevelPackName,
                                int specialLevelIndex) {}
    virtual void OnLevelRestarted(int index, bool isSpecial,
                                  const std::string& specialLevelPackName, int specialLevelIndex) {}
    virtual void OnLevelExcessiveFailures(int index, int failureCount, bool isSpecial,
                                          const std::string& specialLevelPackName,
                                          int specialLevelIndex) {}
};

}  // namespace posegame
