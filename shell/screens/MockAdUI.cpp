/*
 * Mock ad screen whose label is the title followed by a process-wide count, with the configured
 * delay logged on waking and again on closing. The base screen start is launched as a routine of
 * its own and not awaited, so the label is written without waiting for it.
 */
#include "shell/screens/MockAdUI.h"

#include "engine/log/Log.h"
#include "engine/ui/Text.h"

#include <sstream>

namespace posegame {

void MockAdUI::awake() {
    logDelay();
}

void MockAdUI::logDelay() const {
    std::ostringstream line;
    line << "Adding Ad lock for delay: " << delayBetweenAds;
    engine::Log::info(line.str());
}

engine::Routine MockAdUI::startScreen() {
    startRoutine(UIManager::startScreen());
    if (engine::Text* label = text.get()) {
        label->setText(title + " " + std::to_string(counter));
    }
    // Raised after the label is written: with the title "Ad", the first screen reads "Ad 0" and
    // the third "Ad 2".
    ++counter;
    co_return;
}

void MockAdUI::close() {
    logDelay();
    hideAndDestroy();
}

void MockAdUI::describe(engine::TypeBuilder<MockAdUI>& type) {
    type.field("delayBetweenAds", &MockAdUI::delayBetweenAds).field("text", &MockAdUI::text);
    type.method("close", &MockAdUI::close);
}

}  // namespace posegame
