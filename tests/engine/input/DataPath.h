#pragma once
// Where the input tests' data files live: $POSEGAME_SOURCE_DIR/tests/data/input, else the
// folder beside this source tree.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace engine::testing {

inline std::filesystem::path inputDataPath(const std::string& file) {
    const char* source = std::getenv("POSEGAME_SOURCE_DIR");
    std::filesystem::path root = source
                                     ? std::filesystem::path(source)
                                     : std::filesystem::path(__FILE__).parent_path() / "../../..";
    root = root.lexically_normal();
    return root / "tests/data/input" / file;
}

}  // namespace engine::testing
