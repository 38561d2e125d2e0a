#pragma once
// `posegame generate`: runs the generators of one template in a booted World and writes the
// template back to its file with what they baked. Main thread; one call per process.

#include <filesystem>
#include <string>

namespace app {

struct GenerateOptions {
    /// The template, named as content names it ("levels/level-003").
    std::string templateName;
    /// Only clear what the generators built before, generate nothing.
    bool clearOnly = false;
    /// The folder holding the template and everything it names.
    std::filesystem::path contentRoot;
};

/// 0 when the file was rewritten; 1, with what was wrong logged and the file untouched, for a
/// bad template name or content, a generator that failed or a tree the format cannot hold.
int runGenerate(const GenerateOptions& options);

}  // namespace app
