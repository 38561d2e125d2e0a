#pragma once
// Data of a level's thumbnail that the in-level screen shows: the picture, its tint, its
// background colour and the delay before it appears. No behaviour of its own.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace posegame {

class LevelThumbnail : public engine::Component {
public:
    /// The sprite's asset name.
    std::string sprite;
    engine::Color color = engine::Color::white();
    engine::Color bgColor = engine::Color::white();
    /// Seconds.
    float delayBeforeShowing = 0;

    static void describe(engine::TypeBuilder<LevelThumbnail>& type) {
        type.field("sprite", &LevelThumbnail::sprite)
            .field("color", &LevelThumbnail::color)
            .field("bgColor", &LevelThumbnail::bgColor)
            .field("delayBeforeShowing", &LevelThumbnail::delayBeforeShowing);
    }
};

}  // namespace posegame
