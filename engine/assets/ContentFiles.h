#pragma once
// Reading content files under the content root: the rule for the names content uses to point
// at files, and reading and parsing a JSON file (comments allowed) with failures thrown as
// ContentError naming the file. Shared by every loader of content files.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// True for a relative path of plain names ("levels/level-001"): not empty, no absolute path,
/// backslash, NUL, empty part, "." or "..", so nothing it names leaves the content root.
bool isContentName(std::string_view name);

/// The whole file; ContentError "file not found", "the file cannot be read" or, past the
/// JSON reader's size limit, "the file is N bytes long, more than the limit of M".
std::string readContentFile(const std::filesystem::path& file);

/// The JSON document in `text`, read by JsonReader (comments allowed, bounded size and
/// depth); ContentError on `file` with the reason "malformed JSON: line L, column C: ...".
nlohmann::json parseContentJson(std::string_view text, const std::string& file);

}  // namespace engine
