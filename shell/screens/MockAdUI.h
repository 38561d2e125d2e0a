#pragma once
// A stand-in ad screen shown by the Western ad manager when mock ads are switched on: its text
// reads the title and a running count. The ad manager hides it after 2 s. Main thread only.

#include "engine/core/Ref.h"
#include "shell/screens/UIManager.h"

#include <string>

namespace engine {
class Text;
}

namespace posegame {

class MockAdUI : public UIManager {
public:
    /// Mock screens shown so far in this process.
    static inline int counter = 0;

    float delayBetweenAds = 20;
    engine::Ref<engine::Text> text;
    std::string title;

    /// Logs the cool-down it stands for (it adds no lock).
    void awake() override;
    /// Logs the cool-down again and hides the screen.
    void close();

    static void describe(engine::TypeBuilder<MockAdUI>& type);

protected:
    engine::Routine startScreen() override;

private:
    void logDelay() const;
};

}  // namespace posegame
