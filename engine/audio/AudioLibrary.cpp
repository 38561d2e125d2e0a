/*
 * Keeps sound clips in a map by name and fills it from a JSON manifest. Loading is all or nothing:
 * entries are checked one by one and gathered in a separate map, which replaces the current one
 * only after the last entry passes. Lookups hand out shared ownership, so a clip that is replaced
 * lives on for whoever still holds it.
 */
#include "engine/audio/AudioLibrary.h"

#include "engine/json/JsonReader.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>
#include <stdexcept>

namespace engine {

namespace {

using Json = nlohmann::json;
using ClipMap = std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>;

// The reason an entry is refused, or nothing when it is good.
std::optional<std::string> checkEntry(const Json& entry, const ClipMap& loaded) {
    // Must come first, because the lookups by key below need an object.
    if (!entry.is_object()) {
        return "expected an object {\"name\": ..., \"length\": ...}";
    }
    for (const auto& [key, value] : entry.items()) {
        if (key != "name" && key != "length") {
            return "unknown field \"" + key + "\"";
        }
    }
    auto name = entry.find("name");
    if (name == entry.end() || !name->is_string() || name->get<std::string>().empty()) {
        return "\"name\" must be a non-empty string";
    }
    // Compares with the entries before this one only, so of two equal names the second is the one
    // reported.
    if (loaded.count(name->get<std::string>())) {
        return "the name \"" + name->get<std::string>() + "\" appears twice";
    }
    auto length = entry.find("length");
    if (length == entry.end() || !length->is_number() || !std::isfinite(length->get<double>()) ||
        length->get<double>() < 0) {
        return "\"length\" must be a number of seconds, 0 or more";
    }
    return std::nullopt;
}

}  // namespace

bool AudioLibrary::loadManifest(const std::filesystem::path& manifest) {
    auto fail = [&](const std::string& where, const std::string& reason) {
        Log::error("Sound manifest " + manifest.string() + where + ": " + reason);
        return false;
    };
    Json root;
    try {
        root = JsonReader::readFile(manifest);
    } catch (const JsonError& error) {
        return fail(
            "", error.line() == 0 ? error.reason() : "not valid JSON: " + error.placeAndReason());
    }
    if (!root.is_array()) {
        return fail("", "expected a list of {\"name\": ..., \"length\": ...}");
    }
    ClipMap loaded;
    for (size_t i = 0; i < root.size(); ++i) {
        const Json& entry = root[i];
        if (auto reason = checkEntry(entry, loaded)) {
            // Zero-based, so a bad third entry is reported as " [2]".
            return fail(" [" + std::to_string(i) + "]", *reason);
        }
        auto name = entry["name"].get<std::string>();
        loaded.emplace(name, std::make_shared<AudioClip>(name, entry["length"].get<float>()));
    }
    // An empty list also gets here and leaves the library without clips.
    clips_ = std::move(loaded);
    return true;
}

void AudioLibrary::add(std::shared_ptr<const AudioClip> clip) {
    if (!clip) {
        throw std::invalid_argument("AudioLibrary::add: no clip");
    }
    // Copied out first, because the clip pointer is moved away in the same call that uses the name
    // as key.
    std::string name = clip->name();
    clips_.insert_or_assign(std::move(name), std::move(clip));
}

std::shared_ptr<const AudioClip> AudioLibrary::find(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

}  // namespace engine
