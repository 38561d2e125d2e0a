/*
 * Runs a template's generators on a throw-away copy and writes the result back to the template's
 * file. runGenerate loads the template as `original`, instantiates `copy` in the booted world,
 * runs the generators there and lets a few frames settle. TemplateBaker then carries what they
 * built from the copy into `original`, which is serialised to text. The file is touched only in
 * the last step, after each check has passed, so the earlier failures can return at once. The
 * helpers report through fail(), which logs the reason and supplies exit code 1.
 */
#include "app/GenerateCommand.h"

#include "app/TemplateBaker.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/ContentFiles.h"
#include "engine/assets/TreeCloner.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/GameBoot.h"
#include "shell/generators/Generator.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>
#include <system_error>
#include <typeinfo>
#include <utility>
#include <vector>

namespace app {

namespace {

using engine::ObjectId;
using engine::SceneObject;

constexpr float kFrameSeconds = 1.0f / 60.0f;
/// Frames run after generating, so generators that work in routines can finish.
constexpr int kSettleFrames = 5;

/// Logs why nothing was written; returns the exit code for it.
int fail(const GenerateOptions& options, const std::string& reason) {
    engine::Log::error(
        fmt::format("generate: {}: {}; nothing written", options.templateName, reason));
    return 1;
}

/// The comment lines (and blank lines among them) that open a content file.
std::string leadingComments(const std::string& text) {
    // For "// a", a blank line and then "{", the result is the first two lines; the scan stops at
    // the first line holding anything else, so comments further down are not collected.
    std::string comments;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // '\r' counts as blank, so an empty line in a file with CRLF endings does not end the
        // block early.
        size_t start = line.find_first_not_of(" \t\r");
        if (start != std::string::npos && line.compare(start, 2, "//") != 0) {
            break;
        }
        // getline drops the newline, so it is put back; a last line that had none gains one.
        comments += line + "\n";
    }
    return comments;
}

/// Nested template instances anywhere in a written tree.
int countInstances(const nlohmann::json& node) {
    // A node counts itself and then its children, also below an instance: an instance with two
    // instances as children gives 3.
    int count = node.is_object() && node.contains("instance") ? 1 : 0;
    if (node.is_object() && node.contains("children")) {
        for (const auto& child : node["children"]) {
            count += countInstances(child);
        }
    }
    return count;
}

int countInstances(const std::string& writtenTree) {
    return countInstances(engine::parseContentJson(writtenTree, "the written tree"));
}

/// Counts the errors logged while it lives (a generator that fails in a later frame is
/// reported by the frame loop, not to its caller).
class ErrorCount {
public:
    ErrorCount()
        : sink_(engine::Log::addSink([this](engine::LogLevel level, std::string_view) {
              // Only Error adds to the count; the other levels pass through without effect.
              count_ += level == engine::LogLevel::Error ? 1 : 0;
          })) {}
    ~ErrorCount() { engine::Log::removeSink(sink_); }
    // The sink holds `this`, so a copy would share the sink id and remove it while the first
    // object still counts on it.
    ErrorCount(const ErrorCount&) = delete;
    ErrorCount& operator=(const ErrorCount&) = delete;

    int count() const { return count_; }

private:
    // Declared before sink_ so that it is initialised before the sink can be called. Atomic, so an
    // error logged on another thread is counted without a data race.
    std::atomic<int> count_ = 0;
    int sink_;
};

/// Every generator below `root` (inactive ones included) in tree order.
std::vector<engine::Ref<posegame::Generator>> findGenerators(const SceneObject& root) {
    // Held as Refs because running one generator may destroy another later in the list.
    std::vector<engine::Ref<posegame::Generator>> generators;
    for (posegame::Generator* generator : root.getComponentsInChildren<posegame::Generator>(true)) {
        generators.emplace_back(generator);
    }
    return generators;
}

/// Clears (when the generator asks for it, or always with `clearOnly`) and generates each
/// generator in turn; the first that throws stops the run.
bool runGenerators(const std::vector<engine::Ref<posegame::Generator>>& generators,
                   const GenerateOptions& options) {
    for (const auto& entry : generators) {
        posegame::Generator* generator = entry.get();
        if (!generator) {
            continue;  // an earlier generator removed it
        }
        try {
            // With clearOnly each generator is cleared and none generates. Without it, one whose
            // clearOnGenerate is false generates on top of what it built before.
            if (options.clearOnly || generator->clearOnGenerate) {
                generator->clearGenerated();
            }
            if (!options.clearOnly) {
                generator->generate();
            }
        } catch (const std::exception& error) {
            fail(options, fmt::format("the {} on '{}' failed: {}", generator->typeName(),
                                      generator->name(), error.what()));
            return false;
        }
    }
    return true;
}

/// The objects whose generators ran, outermost first; one below another is part of it.
std::vector<engine::Ref<SceneObject>> generatorObjects(
    const std::vector<engine::Ref<posegame::Generator>>& generators) {
    // Tree order puts a parent before what lies below it, so checking against the objects already
    // accepted is enough. With generators on A, A/B and C the result is A and C.
    std::vector<engine::Ref<SceneObject>> objects;
    for (const auto& entry : generators) {
        const posegame::Generator* generator = entry.get();
        if (!generator) {
            continue;
        }
        bool covered = false;
        // The walk starts at the generator's own object, so two generators on one object give a
        // single entry.
        for (const SceneObject* above = &generator->sceneObject(); above && !covered;
             above = above->parent()) {
            covered = std::any_of(objects.begin(), objects.end(),
                                  [&](const auto& object) { return object == above; });
        }
        if (!covered) {
            objects.emplace_back(&generator->sceneObject());
        }
    }
    return objects;
}

/// Writes `text` beside `file`, then renames it over `file`: a failure leaves it as it was.
bool replaceFile(const std::filesystem::path& file, const std::string& text,
                 const GenerateOptions& options) {
    // "level-003.json" is written as "level-003.json.generating" in the same folder, which keeps
    // the rename within one file system.
    std::filesystem::path temporary = file;
    temporary += ".generating";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    // Closed before the check below, since buffered text may fail to reach the disk only at the
    // flush.
    out.close();
    std::error_code error;
    if (!out) {
        std::filesystem::remove(temporary, error);
        fail(options, fmt::format("cannot write {}", temporary.string()));
        return false;
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        // The message is taken before remove() is called, because that call overwrites `error`.
        fail(options, fmt::format("cannot replace {}: {}", file.string(), error.message()));
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace

int runGenerate(const GenerateOptions& options) {
    if (!engine::isContentName(options.templateName)) {
        return fail(options,
                    "a template is named by its path under the content root without "
                    ".json, like \"levels/level-003\"");
    }
    engine::World world;
    posegame::GameBoot::Options bootOptions;
    bootOptions.contentRoot = options.contentRoot;
    bootOptions.persistent = false;
    posegame::GameBoot boot(world, bootOptions);
    auto& assets = world.service<engine::AssetLibrary>();
    const std::filesystem::path file = options.contentRoot / (options.templateName + ".json");

    SceneObject* original = nullptr;
    std::string comments;
    std::string before;
    try {
        original = &assets.loadTemplate(options.templateName);
        comments = leadingComments(engine::readContentFile(file));
        // Written by the same writer as `after`, so the two instance counts compare like with
        // like, whatever the layout of the file on disk.
        before = assets.write(*original);
    } catch (const std::exception& error) {  // ContentError, or a tree the writer cannot hold
        return fail(options, error.what());
    }
    SceneObject& copy = assets.instantiate(*original);
    copy.setName(original->name());
    world.step(kFrameSeconds);
    // Collected after the first frame, so generators that this frame added or removed are
    // accounted for.
    auto generators = findGenerators(copy);
    {
        // Lives through both the generator calls and the settling frames, so an error from either
        // stops the write; errors from the load and the first frame are not counted.
        ErrorCount errors;
        if (!runGenerators(generators, options)) {
            return 1;
        }
        world.runFrames(kSettleFrames, kFrameSeconds);
        if (errors.count() > 0) {
            return fail(options, "errors were logged while generating (see above)");
        }
    }

    TemplateBaker baker(world.service<engine::TypeRegistry>(), world, *original, copy);
    std::string after;
    try {
        for (const auto& object : generatorObjects(generators)) {
            // An object may have gone during the settling frames; its Ref is then null and there
            // is nothing to bake.
            if (const SceneObject* baked = object.get()) {
                // Baking alters only the template in memory, so giving up halfway through the list
                // still leaves the file as it was.
                if (std::string problem = baker.bake(*baked); !problem.empty()) {
                    return fail(options, fmt::format("cannot keep what was generated on '{}': {}",
                                                     baked->name(), problem));
                }
            }
        }
        after = assets.write(*original);
    } catch (const std::exception& error) {
        return fail(options, error.what());
    }
    // With 3 instances before and 2 after, one has been expanded into plain objects and the write
    // is refused; an equal or higher count passes.
    if (countInstances(after) < countInstances(before)) {
        return fail(options,
                    "a generator on the root or around a nested template would have it "
                    "written out in full");
    }
    // The opening comments are put back in front, since `after` is made from the object tree,
    // which does not hold them.
    if (!replaceFile(file, comments + after, options)) {
        return 1;
    }
    engine::Log::info(fmt::format("generate: {} written", file.string()));
    return 0;
}

}  // namespace app
