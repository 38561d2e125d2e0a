#pragma once
// Where tests find the repository and its test data, and a lookup of a component by path
// that fails the test loudly when the content did not build what it should.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::testing {

/// The repository: $POSEGAME_SOURCE_DIR (set by ctest), else two folders above this file.
inline std::filesystem::path sourceDir() {
    const char* source = std::getenv("POSEGAME_SOURCE_DIR");
    std::filesystem::path root = source ? std::filesystem::path(source)
                                        : std::filesystem::path(__FILE__).parent_path() / "../..";
    return root.lexically_normal();
}

/// tests/data/<folder> of the repository.
inline std::filesystem::path testData(std::string_view folder = {}) {
    return (sourceDir() / "tests/data" / folder).lexically_normal();
}

/// The T on the object at `path` below `root`; throws when there is none.
template <class T>
T& componentAt(SceneObject& root, std::string_view path) {
    Transform* found = root.transform().find(path);
    T* result = found ? found->sceneObject().getComponent<T>() : nullptr;
    if (!result) {
        throw std::runtime_error("no such component at " + std::string(path));
    }
    return *result;
}

}  // namespace engine::testing
