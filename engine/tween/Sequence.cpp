/*
 * Builds a timeline by passing each request, with the sequence's own id, to the store that holds
 * the records. Each builder locks the store first, does nothing if it is gone, and returns the
 * sequence so that calls chain.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenStore.h"

#include <stdexcept>

namespace engine {

// The child's id in this sequence's store; an empty handle reads as an ended tween.
TweenId Sequence::childId(const TweenHandle& tween, const std::shared_ptr<TweenStore>& store) {
    std::shared_ptr<TweenStore> own = tween.store_.lock();
    // An id is only an index and a generation, so in another store the same pair could name an
    // unrelated tween.
    if (own && own != store) {
        throw std::invalid_argument("A sequence takes only tweens of its own tween manager");
    }
    // Also null when the tween's store has already been destroyed, not just for a default-made
    // handle.
    return own ? tween.id() : TweenId{};
}

Sequence& Sequence::append(const TweenHandle& tween) {
    if (auto s = store()) {
        s->add(id(), childId(tween, s), TweenStore::Placement::Append, 0);
    }
    return *this;
}

Sequence& Sequence::join(const TweenHandle& tween) {
    if (auto s = store()) {
        s->add(id(), childId(tween, s), TweenStore::Placement::Join, 0);
    }
    return *this;
}

Sequence& Sequence::insert(float seconds, const TweenHandle& tween) {
    if (auto s = store()) {
        s->add(id(), childId(tween, s), TweenStore::Placement::Insert, seconds);
    }
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    if (auto s = store()) {
        // The flag picks the end of the timeline; prependInterval passes true for its start.
        s->addInterval(id(), seconds, false);
    }
    return *this;
}

Sequence& Sequence::prependInterval(float seconds) {
    if (auto s = store()) {
        s->addInterval(id(), seconds, true);
    }
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> callback) {
    if (auto s = store()) {
        s->addCallback(id(), std::move(callback));
    }
    return *this;
}

}  // namespace engine
