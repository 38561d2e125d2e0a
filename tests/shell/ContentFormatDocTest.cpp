// docs/content-format.md against the code and the shipped content: every registered type has
// an entry, every field the shipped content sets is named in its type's entry, and the
// document's example loads.

#include "engine/assets/AssetLibrary.h"
#include "engine/json/JsonReader.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/GameBoot.h"
#include "tests/shell/ShellFixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace posegame::testing {
namespace {

namespace fs = std::filesystem;

// Compares the format document with the type registry and the JSON under content/. The document's
// table rows become a map from type name to row text, and a walk over the JSON gathers which
// fields are set on which types. Two tests collect everything that has no match into one string
// and expect it to be empty, so a single failure lists all the gaps. The last test cuts the
// example out of the document and loads it in a temporary copy of the content.
std::string document() {
    std::ifstream in(sourceDir() / "docs/content-format.md");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Each type named in the first cell of a table row, with the whole row.
std::map<std::string, std::string> entries(const std::string& text) {
    std::map<std::string, std::string> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("| ")) {
            continue;
        }
        // The first cell lies between the opening bar and the next one: for a row starting with a
        // bar, `Foo` and another bar, the search finds position 7, and 5 characters from position
        // 2 give `Foo` with its backticks.
        std::string first = line.substr(2, line.find(" |", 1) - 2);
        // Backticks are taken in pairs, so one cell can name several types, each of which gets the
        // whole row. An unpaired backtick ends the row's names, and a type named in two rows keeps
        // the later one.
        for (size_t open = first.find('`'); open != std::string::npos;) {
            size_t close = first.find('`', open + 1);
            if (close == std::string::npos) {
                break;
            }
            rows[first.substr(open + 1, close - open - 1)] = line;
            open = first.find('`', close + 1);
        }
    }
    return rows;
}

/// Every component field set by the shipped content: type -> fields.
void collectFields(const nlohmann::json& node, std::map<std::string, std::set<std::string>>& used) {
    // An explicit stack replaces recursion. It holds pointers into the caller's document, which
    // has to outlive the walk.
    std::vector<const nlohmann::json*> pending{&node};
    while (!pending.empty()) {
        const nlohmann::json& value = *pending.back();
        pending.pop_back();
        if (value.is_object()) {
            if (auto components = value.find("components"); components != value.end()) {
                for (const nlohmann::json& component : *components) {
                    for (const auto& [key, field] : component.items()) {
                        // These two keys belong to the component entry itself and are not fields
                        // of the type.
                        if (key != "type" && key != "enabled") {
                            used[component["type"].get<std::string>()].insert(key);
                        }
                    }
                }
            }
            // Overrides are nested as path, then type, then fields: {"Body": {"Crate": {"dust":
            // 1}}} under "set" records dust for Crate. The transform entry is skipped because it
            // is not looked up as a component type, and so are values that are not objects.
            if (auto set = value.find("set"); set != value.end()) {
                for (const auto& [path, overrides] : set->items()) {
                    for (const auto& [type, fields] : overrides.items()) {
                        if (fields.is_object() && type != "transform") {
                            for (const auto& [key, field] : fields.items()) {
                                used[type].insert(key);
                            }
                        }
                    }
                }
            }
        }
        // All children are visited, including those already read above, so components nested at
        // any depth are found. Sets make a repeated find harmless.
        if (value.is_structured()) {
            for (const nlohmann::json& child : value) {
                pending.push_back(&child);
            }
        }
    }
}

TEST(ContentFormatDocTest, EveryRegisteredTypeHasAnEntry) {
    engine::TypeRegistry types;
    GameBoot::registerGameTypes(types);
    std::map<std::string, std::string> rows = entries(document());
    std::string missing;
    for (const engine::TypeInfo* type : types.types()) {
        if (rows.count(type->name())) {
            continue;
        }
        // A row to start from: the type and the fields and events it declares itself.
        missing += "| `" + type->name() + "` | ";
        std::string fields;
        for (const engine::FieldInfo* field : type->fields()) {
            // A field that the base type also knows is left to the base's row, so the suggested
            // row lists only what this type adds. Methods are treated likewise below.
            if (!type->base() || !type->base()->findField(field->name())) {
                fields += (fields.empty() ? "`" : ", `") + field->name() + "`";
            }
        }
        missing += fields + " | ";
        std::string methods;
        for (const engine::MethodInfo* method : type->methods()) {
            if (!type->base() || !type->base()->findMethod(method->name())) {
                methods += (methods.empty() ? "`" : ", `") + method->name() + "`";
            }
        }
        missing += methods + " |\n";
    }
    EXPECT_EQ(missing, "") << "docs/content-format.md has no entry for these types";
}

TEST(ContentFormatDocTest, EveryFieldTheShippedContentSetsIsDescribed) {
    std::map<std::string, std::set<std::string>> used;
    for (const auto& file : fs::recursive_directory_iterator(sourceDir() / "content")) {
        if (file.path().extension() == ".json" &&
            file.path().parent_path().filename() != "sounds") {
            collectFields(engine::JsonReader::readFile(file.path()), used);
        }
    }
    // Guards against an empty pass: if the walk found few or no types, the comparison below would
    // have little to report.
    ASSERT_GT(used.size(), 20u);
    engine::TypeRegistry types;
    GameBoot::registerGameTypes(types);
    std::map<std::string, std::string> rows = entries(document());
    // Named in the row of the type or of a type it builds on.
    auto described = [&](const engine::TypeInfo* type, const std::string& field) {
        for (; type; type = type->base()) {
            auto row = rows.find(type->name());
            // The backticks are part of the search, so `speed` is not taken as described by a row
            // that names only `speedUp`. A type that is null ends the loop at once and counts as
            // undescribed.
            if (row != rows.end() && row->second.find("`" + field + "`") != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    std::string missing;
    for (const auto& [type, fields] : used) {
        for (const std::string& field : fields) {
            if (!described(types.find(type), field)) {
                missing += type + "." + field + "\n";
            }
        }
    }
    EXPECT_EQ(missing, "") << "docs/content-format.md does not describe these fields";
}

TEST(ContentFormatDocTest, TheExampleLoads) {
    std::string text = document();
    size_t heading = text.find("\n## Example");
    ASSERT_NE(heading, std::string::npos);
    // The opening fence with its newline is 9 characters long, which is where the offsets below
    // come from. With the fence at 100 and the closing one found at 250, the example is the 141
    // characters from 109 on.
    size_t start = text.find("```jsonc\n", heading);
    size_t end = text.find("\n```", start + 9);
    ASSERT_NE(end, std::string::npos);
    std::string example = text.substr(start + 9, end - start - 9);

    // The process id keeps test runs going on side by side out of each other's folders.
    fs::path root = fs::temp_directory_path() / ("posegame-doc-" + std::to_string(getpid()));
    fs::remove_all(root);
    // The example is loaded among the shipped content, so that it can refer to it, and the copy
    // keeps the source tree unchanged.
    fs::copy(sourceDir() / "content", root, fs::copy_options::recursive);
    // The temporary stream closes at the end of this statement, so the file is fully written
    // before the library reads it.
    std::ofstream(root / "levels/doc-example.json") << example;
    {
        // The inner block ends the boot and the world before their content folder is removed.
        engine::testing::TestWorld world;
        engine::LogCapture log;
        GameBoot::Options options;
        options.contentRoot = root;
        options.persistent = false;
        GameBoot boot(world, options);
        auto& assets = world.service<engine::AssetLibrary>();
        EXPECT_NO_THROW(assets.instantiate(assets.loadTemplate("levels/doc-example")));
        world.frames(3);
        // The message is evaluated only if the check fails, that is, when at least one error
        // exists, so index 0 is valid there.
        EXPECT_EQ(log.count(engine::LogLevel::Error), 0) << log.texts(engine::LogLevel::Error)[0];
    }
    fs::remove_all(root);
}

}  // namespace
}  // namespace posegame::testing
