#pragma once
// What the packs' teaser levels (PoleDancingLevel, CoupleDancingLevel, LovePoseLevel) do when
// they complete: go on with the main levels, or raise the pack's mark and show its offer
// screen. Called from the teasers' completion interceptors; main thread.

#include "meta/store/UIStore.h"

#include <string_view>

namespace posegame {

class GameFlow;
class SpecialLevelPackManager;

class PackTeaser {
public:
    /// The next main level, through a transition.
    static void goOnWithMainLevels(GameFlow& flow);
    /// Raises the pack's mark and shows the offer screen on `tab`; without an offer screen
    /// template the player goes on with the main levels.
    static void offer(GameFlow& flow, SpecialLevelPackManager& pack,
                      UIStore::LevelPackSelection tab);
    /// With the publisher's story-and-love switch on: the pack reaches and claims up to
    /// `levelNumber`, then the offer; with it off (or without `pack`, logged for `teaser`)
    /// the next main level, the pack unchanged.
    static void unlockUpToAndOffer(GameFlow& flow, SpecialLevelPackManager* pack, int levelNumber,
                                   UIStore::LevelPackSelection tab, std::string_view teaser);
};

}  // namespace posegame
