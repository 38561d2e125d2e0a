#pragma once
// The sound assets known by name, loaded from a JSON manifest (content/sounds/manifest.json:
// a list of {"name": ..., "length": seconds}). Owned by the AudioSystem service; main thread.

#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioLibrary {
public:
    /// Replaces the clips with those of `manifest`. A missing, unreadable or malformed file,
    /// or one bad entry, logs an error naming the file, the entry and the reason and keeps
    /// the clips loaded before; returns whether it loaded.
    bool loadManifest(const std::filesystem::path& manifest);

    /// Adds a clip, or replaces the one of the same name.
    void add(std::shared_ptr<const AudioClip> clip);
    /// The clip of that name, or nullptr.
    std::shared_ptr<const AudioClip> find(std::string_view name) const;
    size_t size() const { return clips_.size(); }

private:
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace engine
