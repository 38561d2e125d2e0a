/*
 * Formats the text of what(): "a.json at /name: reason", or "a.json: reason" when the path is
 * empty.
 */
#include "engine/assets/ContentError.h"

namespace engine {

namespace {

std::string describe(const std::string& file, const std::string& path, const std::string& reason) {
    return file + (path.empty() ? "" : " at " + path) + ": " + reason;
}

}  // namespace

// The base class is initialized first, so describe reads the strings before they are moved into
// the members.
ContentError::ContentError(std::string file, std::string path, std::string reason)
    : std::runtime_error(describe(file, path, reason)),
      file_(std::move(file)),
      path_(std::move(path)),
      reason_(std::move(reason)) {}

}  // namespace engine
