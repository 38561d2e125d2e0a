#pragma once
// Where the game keeps its files between runs (preferences, analytics). Any thread.

#include <filesystem>

namespace engine {

/// $XDG_DATA_HOME/posegame when XDG_DATA_HOME is an absolute path, else
/// $HOME/.local/share/posegame. The folder is not created here.
std::filesystem::path defaultDataFolder();

}  // namespace engine
