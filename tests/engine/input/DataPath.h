#pragma once
// Where the input tests' data files live: tests/data/input of the repository.

#include "tests/support/TestData.h"

#include <filesystem>
#include <string>

namespace engine::testing {

inline std::filesystem::path inputDataPath(const std::string& file) {
    return testData("input") / file;
}

}  // namespace engine::testing
