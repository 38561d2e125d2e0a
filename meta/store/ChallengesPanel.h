#pragma once
// The store's challenges tab. Today it names the two challenges only; the tab's buttons and
// their claim and play come with the challenges.

#include "meta/store/UIStorePanel.h"

namespace posegame {

class ChallengesPanel : public UIStorePanel {
public:
    enum class ChallengeType { Crate = 0, Squid = 1 };
};

}  // namespace posegame
