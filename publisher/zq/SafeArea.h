#pragma once
// The screen's safe rectangle in pixels, as the Java side reports it (a JSON object with the
// keys "left", "top", "right" and "bottom"). Plain value.

namespace posegame::zq {

struct SafeArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

}  // namespace posegame::zq
