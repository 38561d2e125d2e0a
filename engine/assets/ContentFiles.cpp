/*
 * Checks content names purely as text, without touching the disk, and turns JsonReader failures
 * into ContentError.
 */
#include "engine/assets/ContentFiles.h"

#include "engine/assets/ContentError.h"
#include "engine/json/JsonReader.h"

namespace engine {

bool isContentName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return false;
    }
    // Each pass tests the part before the next slash. "levels//a" has an empty middle part and
    // "levels/" an empty last one, so both are refused.
    while (true) {
        size_t slash = name.find('/');
        std::string_view part = name.substr(0, slash);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        if (slash == std::string_view::npos) {
            return true;
        }
        name.remove_prefix(slash + 1);
    }
}

std::string readContentFile(const std::filesystem::path& file) {
    try {
        return JsonReader::readText(file, JsonReader::Limits{}.maxBytes);
    } catch (const JsonError& error) {
        throw ContentError(file.string(), "", error.reason());
    }
}

nlohmann::json parseContentJson(std::string_view text, const std::string& file) {
    try {
        return JsonReader::parse(text, file);
    } catch (const JsonError& error) {
        // The JSON path stays empty because text that does not parse has no nodes to point at.
        throw ContentError(file, "", "malformed JSON: " + error.placeAndReason());
    }
}

}  // namespace engine
