#pragma once
// Facts about the phone the game runs on, for a headless desktop: internet reachability,
// the quit request the application loop reads, the persistent data folder, the editor
// flag, the platform name, the application's version and the Android SDK level. A World service;
// main thread only.

#include "engine/core/World.h"

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class Device : public WorldService {
public:
    explicit Device(World& world) {}

    /// True unless a test or the command line took the connection away.
    bool isInternetReachable() const { return internetReachable_; }
    void setInternetReachable(bool reachable) { internetReachable_ = reachable; }

    /// Asks the application loop to end after the current frame; every request is counted.
    void requestQuit() { ++quitRequests_; }
    bool isQuitRequested() const { return quitRequests_ > 0; }
    int quitRequestCount() const { return quitRequests_; }

    /// The folder given on the command line (--data-dir); empty to use the default.
    void setDataFolder(std::optional<std::filesystem::path> folder);
    /// The persistent data folder: the one set, else defaultDataFolder() ($XDG_DATA_HOME or
    /// ~/.local/share, then "posegame"), created on first use. When it cannot be created the
    /// error is logged once and the path is still returned, so file writers report their own.
    const std::filesystem::path& dataFolder();

    /// Never true in this engine except where a test says so.
    bool isEditor() const { return editor_; }
    void setEditor(bool editor) { editor_ = editor; }

    /// "Android": the platform the game was made for.
    const std::string& platformName() const { return platformName_; }
    void setPlatformName(std::string name) { platformName_ = std::move(name); }

    /// The application's version string ("0.1.0"); empty until the application sets it.
    const std::string& applicationVersion() const { return applicationVersion_; }
    void setApplicationVersion(std::string version) { applicationVersion_ = std::move(version); }

    /// The Android API level the device reports (33 unless a test sets another).
    int androidSdkLevel() const { return androidSdkLevel_; }
    void setAndroidSdkLevel(int level) { androidSdkLevel_ = level; }

private:
    bool internetReachable_ = true;
    int quitRequests_ = 0;
    std::optional<std::filesystem::path> explicitDataFolder_;
    std::optional<std::filesystem::path> dataFolder_;
    bool editor_ = false;
    std::string platformName_ = "Android";
    std::string applicationVersion_;
    int androidSdkLevel_ = 33;
};

}  // namespace engine
