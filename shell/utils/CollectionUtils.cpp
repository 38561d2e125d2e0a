/*
 * Creates the generator at the first call and returns that same one afterwards.
 */
#include "shell/utils/CollectionUtils.h"

namespace posegame {

std::mt19937& CollectionUtils::generator() {
    static std::mt19937 instance{std::random_device{}()};
    return instance;
}

}  // namespace posegame
