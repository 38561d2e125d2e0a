#pragma once
// A level thumbnail that the in-level screen shows only while the feature flag
// showLevelThumbnailsOnFirstLevels is set. Data only.

#include "shell/level/LevelThumbnail.h"

namespace posegame {

class ABConditionalLevelThumbnail : public LevelThumbnail {
public:
    /// Stored for the templates; it does not change when the thumbnail shows.
    bool forceShowRegardlessOfABtest = false;

    static void describe(engine::TypeBuilder<ABConditionalLevelThumbnail>& type) {
        type.field("forceShowRegardlessOfABtest",
                   &ABConditionalLevelThumbnail::forceShowRegardlessOfABtest);
    }
};

}  // namespace posegame
