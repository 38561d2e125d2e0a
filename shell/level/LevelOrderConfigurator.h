#pragma once
// Turns a swap text of letter pairs ("BA": move the level at position 1 to position 0) into a
// permutation of a level list's order. Stateless; main thread (it changes the list).

#include <string_view>
#include <vector>

namespace posegame {

class LevelDefinitionList;

class LevelOrderConfigurator {
public:
    struct LevelOrderSwap {
        int fromIndex = 0;
        int toIndex = 0;
    };

    /// Reads `levelOrderString` as pairs (from, to) and applies them to `list`. An odd length
    /// or an unknown character is logged and leaves the order as it was.
    static void configureLevelOrder(LevelDefinitionList& list, std::string_view levelOrderString);
    /// "A"-"Z" → 0-25, "a"-"z" → 26-51, "0"-"9" → 52-61, ":" to "@" → 62-68; else -1.
    static int asciiToLevelIndex(int ascii);
    /// From the identity order, moves the entry at each fromIndex to toIndex, in order, then
    /// sets the list's order; no swaps change nothing. A position outside the list throws
    /// std::out_of_range.
    static void performLevelOrderSwap(const std::vector<LevelOrderSwap>& swaps,
                                      LevelDefinitionList& list);
};

}  // namespace posegame
