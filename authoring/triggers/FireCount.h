#pragma once
// The fire-count rule the kit's contact and ray triggers share: with `fireOnlyOnce` only the
// first firing passes (the count then stays 1); without, every firing passes and is counted.

namespace posegame {

class FireCount {
public:
    /// True when the trigger fires now; `fireCount` is updated for it.
    static bool countUp(int& fireCount, bool fireOnlyOnce) {
        if (fireOnlyOnce && fireCount != 0) {
            return false;
        }
        fireCount = fireOnlyOnce ? 1 : fireCount + 1;
        return true;
    }
};

}  // namespace posegame
