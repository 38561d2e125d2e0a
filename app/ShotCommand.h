#pragma once
// `posegame shot`: boots the game on one level, taps the start screen's button as a player
// would, then from the moment the level is being played runs some frames (optionally replaying
// a touch script) and writes a picture of what the main camera and the screens show.

#include "engine/android/DeviceProfile.h"

#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct ShotOptions {
    /// The level number as the player reaches it: past the end of the list in force it wraps
    /// round as the game's own numbering does.
    int level = 1;
    int frames = 60;
    std::optional<std::filesystem::path> touchScript;
    std::filesystem::path out;
    /// "WxH" in pixels.
    std::string size = "1080x1920";
    /// The folder holding scenes/, levels/ and the other templates.
    std::filesystem::path contentRoot;
    /// The phone the SDK stand-ins answer as; the desktop defaults without.
    std::optional<engine::DeviceProfile> device;
};

/// Returns the process exit code; every failure is logged with what was wrong.
int runShot(const ShotOptions& options);

/// Parses "WxH" (each 1..16384); nothing for any other text.
std::optional<std::pair<int, int>> parseImageSize(const std::string& text);

}  // namespace app
