/*
 * Turns Bullet's contact manifolds into enter, stay and exit callbacks. After a step, gather()
 * builds a list of touching pairs sorted by key, diff() merges it with the pairs of the step
 * before into events, and deliver() runs the callbacks. Events index into current_, whose entries
 * index into points_, so both lists must stay unchanged until deliver() ends. dropCollider() works
 * on pairs_ outside this sequence. Colliders and listeners are held by id across callbacks,
 * because a callback may destroy them.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace engine::detail {

namespace {

/// Solid shapes closer than this count as touching (Bullet keeps points a little apart).
constexpr float kContactOffset = 0.01f;
// Up to this many listener ids fit the stack array in notify(); longer lists are copied to a heap
// vector.
constexpr size_t kListenersOnStack = 16;

// The first order fills the upper 32 bits, so keys sort by first and then by second: orders 2 and
// 5 give 0x200000005. addPoint() passes the lower order first, which gives a pair the same key
// whichever way round Bullet lists it.
uint64_t pairKey(uint32_t first, uint32_t second) {
    return (static_cast<uint64_t>(first) << 32) | second;
}

// Finds the collider behind one contact point. A tag of another kind than Body names its collider
// directly. For a body with a single solid the child index is ignored; with several it selects the
// solid, so the children of the compound shape must have the same order as `solids`. An index
// outside the list, such as -1, gives null, and gather() then skips the point.
const ColliderProxy* colliderOf(const CollisionTag& tag, int childIndex) {
    if (tag.kind != CollisionTag::Kind::Body) {
        return tag.collider;
    }
    const auto& solids = tag.body->solids;
    if (solids.size() == 1) {
        return solids.front();
    }
    return childIndex >= 0 && childIndex < static_cast<int>(solids.size()) ? solids[childIndex]
                                                                           : nullptr;
}

/// The Bullet object whose contacts report the collider: its own, or its body's.
const btCollisionObject* carrierOf(const ColliderProxy& collider) {
    if (collider.object) {
        return collider.object.get();
    }
    return collider.body ? collider.body->body.get() : nullptr;
}

// The cast is unchecked, so the id must be that of a collider. Callers test for null, since the
// collider may be gone.
Collider* liveCollider(ObjectId id) {
    return static_cast<Collider*>(Object::find(id));
}

// A template because ContactTracker::Phase is private: this free function cannot name it but can
// deduce it. The trigger hooks receive only the other collider, the collision hooks only the
// Collision.
template <class Phase>
void call(Component& component, Collider& other, const Collision& collision, Phase phase,
          bool trigger) {
    if (trigger) {
        if (phase == Phase::Enter) {
            component.onTriggerEnter(other);
        } else if (phase == Phase::Stay) {
            component.onTriggerStay(other);
        } else {
            component.onTriggerExit(other);
        }
    } else if (phase == Phase::Enter) {
        component.onCollisionEnter(collision);
    } else if (phase == Phase::Stay) {
        component.onCollisionStay(collision);
    } else {
        component.onCollisionExit(collision);
    }
}

// `phase` indexes the table directly, so the columns must follow the order of
// ContactTracker::Phase: a trigger with phase 2 gives "onTriggerExit".
const char* hookName(bool trigger, int phase) {
    static const char* const names[2][3] = {
        {"onCollisionEnter", "onCollisionStay", "onCollisionExit"},
        {"onTriggerEnter", "onTriggerStay", "onTriggerExit"}};
    return names[trigger ? 1 : 0][phase];
}

}  // namespace

void ContactTracker::afterStep() {
    gather();
    diff();
    deliver();
}

void ContactTracker::gather() {
    current_.clear();
    points_.clear();
    btDispatcher& dispatcher = *scene_.dynamics().getDispatcher();
    int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        int points = manifold->getNumContacts();
        // Contacts between sleepers do not change; diff() keeps their pairs as they were.
        if (points == 0 ||
            (!manifold->getBody0()->isActive() && !manifold->getBody1()->isActive())) {
            continue;
        }
        auto* tag0 = static_cast<const CollisionTag*>(manifold->getBody0()->getUserPointer());
        auto* tag1 = static_cast<const CollisionTag*>(manifold->getBody1()->getUserPointer());
        // One trigger side makes the whole pair a trigger, which needs real contact: a point at
        // distance 0.005 counts between solid shapes but not here.
        bool trigger = tag0->trigger || tag1->trigger;
        float threshold = trigger ? 0.0f : kContactOffset;
        // Marks where this manifold's contacts begin. addPoint() searches no further back, so a
        // pair that also occurs in another manifold gets a second entry for mergeDuplicates() to
        // join.
        size_t start = current_.size();
        for (int p = 0; p < points; ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() > threshold) {
                continue;
            }
            const ColliderProxy* first = colliderOf(*tag0, point.m_index0);
            const ColliderProxy* second = colliderOf(*tag1, point.m_index1);
            if (first && second && first != second) {
                addPoint(*first, *second, *manifold, trigger, point, start);
            }
        }
    }
    // Both mergeDuplicates(), which compares neighbours, and diff(), which walks two sorted lists,
    // depend on this order.
    std::sort(current_.begin(), current_.end(),
              [](const Contact& x, const Contact& y) { return x.key < y.key; });
    mergeDuplicates();
}

void ContactTracker::mergeDuplicates() {
    // Several manifolds may join the same two colliders (parts of compound bodies).
    size_t kept = 0;
    // Compacts the list in place. `kept` never exceeds `i`, so no entry is overwritten before it
    // has been read.
    for (size_t i = 0; i < current_.size(); ++i) {
        if (kept == 0 || current_[kept - 1].key != current_[i].key) {
            current_[kept++] = current_[i];
            continue;
        }
        Contact& into = current_[kept - 1];
        const Contact& from = current_[i];
        // Gather both runs of points at the end of the list so they stay contiguous.
        uint32_t first = static_cast<uint32_t>(points_.size());
        // Counts of 3 and 2 give 4: three points from `into`, then the first of `from`; the last
        // one is dropped.
        int total = std::min<int>(into.count + from.count, Collision::kMaxContacts);
        for (int p = 0; p < total; ++p) {
            points_.push_back(p < into.count ? points_[into.firstPoint + p]
                                             : points_[from.firstPoint + p - into.count]);
        }
        into.firstPoint = first;
        into.count = static_cast<uint8_t>(total);
    }
    current_.resize(kept);
}

void ContactTracker::addPoint(const ColliderProxy& first, const ColliderProxy& second,
                              const btPersistentManifold& manifold, bool trigger,
                              const btManifoldPoint& point, size_t manifoldStart) {
    // Bullet's normal points from the manifold's second body towards its first.
    bool firstIsA = first.order < second.order;
    uint64_t key =
        firstIsA ? pairKey(first.order, second.order) : pairKey(second.order, first.order);
    Contact* contact = nullptr;
    // A manifold between compound bodies can hold several pairs, so its earlier contacts are
    // searched for this one.
    for (size_t i = manifoldStart; i < current_.size(); ++i) {
        if (current_[i].key == key) {
            contact = &current_[i];
        }
    }
    if (!contact) {
        contact = &current_.emplace_back();
        contact->key = key;
        contact->colliderA = firstIsA ? &first : &second;
        contact->colliderB = firstIsA ? &second : &first;
        contact->a = contact->colliderA->id;
        contact->b = contact->colliderB->id;
        contact->objectA = firstIsA ? manifold.getBody0() : manifold.getBody1();
        contact->objectB = firstIsA ? manifold.getBody1() : manifold.getBody0();
        contact->trigger = trigger;
        contact->firstPoint = static_cast<uint32_t>(points_.size());
        contact->count = 0;
    }
    // A manifold's points for one pair arrive together, so the run stays contiguous.
    bool runEnds = contact->firstPoint + contact->count == points_.size();
    // A run starting at 10 with 2 points can grow only while points_ holds 12 entries. If another
    // pair has added a point since, the new point is skipped, because the run would otherwise take
    // in the other pair's point.
    if (runEnds && contact->count < Collision::kMaxContacts) {
        ContactPoint& out = points_.emplace_back();
        // The reported position lies halfway between the contact points on the two surfaces.
        out.point = toVec((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
        Vec3 normal = toVec(point.m_normalWorldOnB);
        // Bullet's normal points towards `first`. That is already from b to a when `first` is a;
        // otherwise it is negated.
        out.normal = firstIsA ? normal : -normal;
        out.separation = point.getDistance();
        ++contact->count;
    }
}

bool ContactTracker::asleep(Pair& pair) const {
    if (pair.version != scene_.structureVersion()) {
        // Objects were rebuilt since: look the carriers up again.
        pair.objectA = carrierOf(*pair.colliderA);
        pair.objectB = carrierOf(*pair.colliderB);
        pair.version = scene_.structureVersion();
    }
    // If either side has no carrier, the pair does not count as asleep and diff() ends it.
    return pair.objectA && pair.objectB && !pair.objectA->isActive() && !pair.objectB->isActive();
}

// Merges two lists sorted by key: the known pairs and the contacts of this step. With keys 1 and 3
// known and 3 and 4 current, 1 gets an exit (or stays if both sides sleep), 3 a stay and 4 an
// enter, given that 1 and 3 were announced. nextPairs_ is filled in the same order and so stays
// sorted.
void ContactTracker::diff() {
    nextPairs_.clear();
    events_.clear();
    uint32_t version = scene_.structureVersion();
    size_t i = 0;
    size_t j = 0;
    while (i < pairs_.size() || j < current_.size()) {
        bool takeOld =
            j == current_.size() || (i < pairs_.size() && pairs_[i].key < current_[j].key);
        bool takeNew =
            i == pairs_.size() || (j < current_.size() && current_[j].key < pairs_[i].key);
        if (takeOld) {
            Pair& old = pairs_[i++];
            if (asleep(old)) {
                nextPairs_.push_back(old);
                if (old.announced) {
                    events_.push_back({Phase::Stay, old.trigger, old.key, old.a, old.b, -1});
                }
            } else if (old.announced) {
                // A pair that was never announced ends silently, so no exit arrives without an
                // enter before it.
                events_.push_back({Phase::Exit, old.trigger, old.key, old.a, old.b, -1});
            }
            continue;
        }
        const Contact& now = current_[j];
        Pair next{now.key,     now.a,       now.b,   now.colliderA, now.colliderB,
                  now.objectA, now.objectB, version, now.trigger,   false};
        bool known = !takeNew;
        if (known) {
            // Being listed is not enough for a stay: a pair whose enter was not delivered gets
            // Enter again.
            next.announced = pairs_[i++].announced;
        }
        Phase phase = next.announced ? Phase::Stay : Phase::Enter;
        events_.push_back({phase, now.trigger, now.key, now.a, now.b, int(j)});
        nextPairs_.push_back(next);
        ++j;
    }
    // Must happen before deliver(), whose announce() calls look for this step's pairs in pairs_.
    // Swapping also keeps both buffers for reuse.
    pairs_.swap(nextPairs_);
}

void ContactTracker::deliver() {
    Collision collision;
    for (size_t e = 0; e < events_.size(); ++e) {
        const Event event = events_[e];
        const Contact* contact = event.contact >= 0 ? &current_[event.contact] : nullptr;
        for (int side = 0; side < 2; ++side) {
            // Looked up again for each side, since the callbacks of the first side may have
            // destroyed either collider.
            Collider* a = liveCollider(event.a);
            Collider* b = liveCollider(event.b);
            if (!a || !b) {
                break;
            }
            if (event.phase != Phase::Exit && (!a->proxy_ || !b->proxy_)) {
                break;  // one of them left the simulation during an earlier callback
            }
            // Marked before the first callback, and even if nobody listens. Should that callback
            // take a collider out of the simulation, dropCollider() then knows that an exit is
            // due.
            if (event.phase == Phase::Enter && side == 0) {
                announce(event.key);
            }
            Collider& self = side == 0 ? *a : *b;
            Collider& other = side == 0 ? *b : *a;
            if (!self.proxy_ || listenersOf(*self.proxy_).empty()) {
                continue;
            }
            // Trigger hooks are not given the Collision, so whatever it holds from an earlier
            // event does no harm.
            if (!event.trigger) {
                describe(collision, other, contact, side == 1);
            }
            notify(self, other, event.phase, event.trigger, collision);
        }
    }
}

// A null `contact` yields a count of 0. Entries of `contacts` past the count keep old values, so
// readers must stop at contactCount.
void ContactTracker::describe(Collision& collision, Collider& other, const Contact* contact,
                              bool flip) const {
    collision.collider = &other;
    collision.rigidbody = other.proxy_ && other.proxy_->body ? other.proxy_->body->ref : nullptr;
    collision.contactCount = contact ? contact->count : 0;
    for (int p = 0; p < collision.contactCount; ++p) {
        collision.contacts[p] = points_[contact->firstPoint + p];
        // Stored normals point from b to a, which suits a as the receiver. For b, a normal of (0,
        // 1, 0) becomes (0, -1, 0).
        if (flip) {
            collision.contacts[p].normal = -collision.contacts[p].normal;
        }
    }
}

// The binary search needs pairs_ sorted by key; diff() builds it that way and the erasing in
// dropCollider() keeps the order. A pair no longer listed is ignored.
void ContactTracker::announce(uint64_t key) {
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                               [](const Pair& pair, uint64_t k) { return pair.key < k; });
    if (it != pairs_.end() && it->key == key) {
        it->announced = true;
    }
}

// The pairs leave the list before any callback runs, so a nested call for the same collider finds
// none of them and cannot report an exit twice. Pairs never announced are removed without a
// callback.
void ContactTracker::dropCollider(ObjectId gone) {
    std::vector<Pair> ended;
    std::erase_if(pairs_, [&](const Pair& pair) {
        bool involved = pair.a == gone || pair.b == gone;
        if (involved && pair.announced) {
            ended.push_back(pair);
        }
        return involved;
    });
    Collision collision;
    for (const Pair& pair : ended) {
        // Looked up for each pair, because an earlier exit callback may have destroyed either
        // collider.
        Collider* leaving = liveCollider(gone);
        Collider* other = liveCollider(pair.a == gone ? pair.b : pair.a);
        if (leaving && other) {
            if (!pair.trigger) {
                describe(collision, *leaving, nullptr, false);
            }
            notify(*other, *leaving, Phase::Exit, pair.trigger, collision);
        }
    }
}

const std::vector<ObjectId>& ContactTracker::listenersOf(ColliderProxy& proxy) {
    ListenerCache& cache = proxy.listeners;
    const SceneObject* objects[2] = {proxy.owner, nullptr};
    // A body on the collider's own object is left out; otherwise its components would be listed,
    // and called, twice.
    if (proxy.body && proxy.body->owner != proxy.owner) {
        objects[1] = proxy.body->owner;
    }
    bool fresh = true;
    // A cheap test instead of comparing whole lists: the same objects, component counts and last
    // component ids. Replacing a component by a new one at the end keeps the count but changes the
    // last id.
    for (int i = 0; i < 2; ++i) {
        const auto* list = objects[i] ? &objects[i]->components() : nullptr;
        fresh =
            fresh && cache.objects[i] == objects[i] &&
            (!list || (cache.counts[i] == list->size() && cache.lasts[i] == list->back()->id()));
    }
    if (fresh) {
        return cache.components;
    }
    cache.components.clear();
    for (int i = 0; i < 2; ++i) {
        cache.objects[i] = objects[i];
        if (!objects[i]) {
            continue;
        }
        const auto& list = objects[i]->components();
        cache.counts[i] = list.size();
        cache.lasts[i] = list.back()->id();
        for (const auto& component : list) {
            Component* c = component.get();
            bool ours = dynamic_cast<Transform*>(c) || dynamic_cast<Collider*>(c) ||
                        dynamic_cast<Rigidbody*>(c) || dynamic_cast<Joint*>(c);
            if (!ours) {
                cache.components.push_back(c->id());
            }
        }
    }
    return cache.components;
}

void ContactTracker::notify(Collider& self, Collider& other, Phase phase, bool trigger,
                            const Collision& collision) {
    if (!self.proxy_) {
        return;  // it left the simulation: its components no longer hear of contacts
    }
    const std::vector<ObjectId>& listeners = listenersOf(*self.proxy_);
    if (listeners.empty()) {
        return;
    }
    // Copied, since a callback may change the lists: on the stack unless there are many.
    std::array<ObjectId, kListenersOnStack> local;
    std::vector<ObjectId> spilled;
    const ObjectId* ids = local.data();
    size_t count = listeners.size();
    if (count <= local.size()) {
        std::copy(listeners.begin(), listeners.end(), local.begin());
    } else {
        spilled = listeners;
        ids = spilled.data();
    }
    // Taken before the loop, because `self` and `other` may dangle once a callback has run.
    ObjectId selfId = self.id();
    ObjectId otherId = other.id();
    int hook = static_cast<int>(phase);
    for (size_t i = 0; i < count; ++i) {
        // Resolved just before the call, so a listener destroyed by an earlier callback is passed
        // over.
        auto* component = static_cast<Component*>(Object::find(ids[i]));
        if (!component) {
            continue;
        }
        // A std::exception from one component is logged and the remaining listeners still get
        // their call.
        try {
            call(*component, other, collision, phase, trigger);
        } catch (const std::exception& error) {
            Log::error(fmt::format("Exception in {}.{} on '{}': {}", component->typeName(),
                                   hookName(trigger, hook), component->name(), error.what()));
        }
        // The callback may have destroyed either collider.
        if (!Object::find(selfId) || !Object::find(otherId)) {
            return;
        }
    }
}

}  // namespace engine::detail
