/*
 * Decodes a swap text two characters at a time into moves, replays them on a fresh identity order
 * and hands the result to the list in one call. Decoding finishes before the list is touched, so a
 * text with an unknown character changes nothing. The moves run on a local vector, so a position
 * that throws midway leaves the stored order as it was.
 */
#include "shell/level/LevelOrderConfigurator.h"

#include "engine/log/Log.h"
#include "shell/level/LevelDefinitionList.h"

#include <numeric>
#include <stdexcept>
#include <string>

namespace posegame {

using engine::Log;

void LevelOrderConfigurator::configureLevelOrder(LevelDefinitionList& list,
                                                 std::string_view levelOrderString) {
    std::string text(levelOrderString);
    Log::info("Configuring level order for hash: " + text);
    std::vector<LevelOrderSwap> swaps;
    // An odd length needs no return: swaps stays empty, and performLevelOrderSwap does nothing
    // with an empty vector. An empty text has an even length and ends the same way, without an
    // error.
    if (text.size() % 2 != 0) {
        Log::error("Unrecognized level order swap string! " + text);
    } else {
        for (size_t i = 0; i < text.size(); i += 2) {
            LevelOrderSwap swap{asciiToLevelIndex(static_cast<unsigned char>(text[i])),
                                asciiToLevelIndex(static_cast<unsigned char>(text[i + 1]))};
            if (swap.fromIndex < 0 || swap.toIndex < 0) {
                Log::error("Unrecognized level order swap indexes! " + text);
                return;
            }
            swaps.push_back(swap);
        }
    }
    performLevelOrderSwap(swaps, list);
}

int LevelOrderConfigurator::asciiToLevelIndex(int ascii) {
    if (ascii >= 'A' && ascii <= 'Z') {
        return ascii - 'A';
    }
    if (ascii >= 'a' && ascii <= 'z') {
        return ascii - 'a' + 26;
    }
    if (ascii >= '0' && ascii <= '9') {
        return ascii - '0' + 52;
    }
    if (ascii >= ':' && ascii <= '@') {
        return ascii - ':' + 62;
    }
    return -1;
}

void LevelOrderConfigurator::performLevelOrderSwap(const std::vector<LevelOrderSwap>& swaps,
                                                   LevelDefinitionList& list) {
    if (swaps.empty()) {
        return;
    }
    std::vector<int> order(list.getLevels().size());
    std::iota(order.begin(), order.end(), 0);
    // Each move works on the result of the one before. With four levels, "BA" takes entry 1 out of
    // 0,1,2,3 and puts it in front, giving 1,0,2,3; a second "BA" restores 0,1,2,3.
    for (const LevelOrderSwap& swap : swaps) {
        if (swap.fromIndex < 0 || swap.fromIndex >= static_cast<int>(order.size())) {
            throw std::out_of_range("Level order swap from position " +
                                    std::to_string(swap.fromIndex) + " outside a list of " +
                                    std::to_string(order.size()));
        }
        int entry = order[swap.fromIndex];
        order.erase(order.begin() + swap.fromIndex);
        // After the erase the size is one smaller, so a toIndex equal to it is valid and means the
        // end: "AD" on four levels gives 1,2,3,0.
        if (swap.toIndex < 0 || swap.toIndex > static_cast<int>(order.size())) {
            throw std::out_of_range("Level order swap to position " + std::to_string(swap.toIndex) +
                                    " outside a list of " + std::to_string(order.size() + 1));
        }
        order.insert(order.begin() + swap.toIndex, entry);
        Log::info("Performing level swap. From " + std::to_string(swap.fromIndex) + " to " +
                  std::to_string(swap.toIndex) + " (item: " + std::to_string(entry) + ")");
    }
    list.setLevelOrder(std::move(order));
}

}  // namespace posegame
