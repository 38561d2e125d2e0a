// The preferences store opening arbitrary bytes as its file: read, changed and saved. A file
// that is not a sound one is moved aside; any crash or leak is a bug.

#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"

#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::setEnabled(false);
    static const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                                ("posegame-fuzz-prefs-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / engine::Preferences::kFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        engine::Preferences prefs(folder);
        prefs.setInt("LevelIndex", prefs.getInt("LevelIndex") + 1);
        prefs.setString("Name", prefs.getString("Name") + "x");
        prefs.save();
    }
    std::filesystem::remove_all(folder);
    return 0;
}
