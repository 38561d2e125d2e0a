#pragma once
// Picks from collections with a generator of its own, created once per process. Main thread.

#include <random>
#include <stdexcept>
#include <vector>

namespace posegame {

class CollectionUtils {
public:
    /// An element chosen uniformly; throws std::out_of_range for an empty list.
    template <class T>
    static const T& random(const std::vector<T>& list) {
        if (list.empty()) {
            throw std::out_of_range("CollectionUtils::random needs a non-empty list");
        }
        std::uniform_int_distribution<size_t> pick(0, list.size() - 1);
        return list[pick(generator())];
    }

    static std::mt19937& generator();
};

}  // namespace posegame
