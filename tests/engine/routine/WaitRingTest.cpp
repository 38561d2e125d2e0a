#include "engine/routine/WaitRing.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

struct Entry {
    const int* frame = nullptr;
};

TEST(WaitRingTest, KeepsFirstInFirstOutWhileGrowingAroundTheEnd) {
    std::vector<int> values(200);
    WaitRing<Entry> ring;
    uint32_t next = 0;
    for (; next < 40; ++next) {
        ring.push(Entry{&values[next]});
    }
    uint32_t taken = 0;
    for (; taken < 30; ++taken) {
        EXPECT_EQ(ring.take(ring.head()).frame, &values[taken]);
    }
    // The queue now wraps past the end of its storage; growing must keep its order.
    for (; next < 200; ++next) {
        EXPECT_EQ(ring.push(Entry{&values[next]}), next);
    }
    for (; taken < 200; ++taken) {
        ASSERT_EQ(ring.take(ring.head()).frame, &values[taken]) << taken;
    }
    EXPECT_EQ(ring.head(), ring.tail());
}

TEST(WaitRingTest, HoldsOnlyQueuedEntriesOfTheSameFrame) {
    int first = 0;
    int second = 0;
    WaitRing<Entry> ring;
    uint32_t sequence = ring.push(Entry{&first});
    EXPECT_TRUE(ring.holds(sequence, &first));
    EXPECT_FALSE(ring.holds(sequence, &second));
    ring.take(sequence);
    EXPECT_FALSE(ring.holds(sequence, &first));  // taken, though its storage still names it
    // Once the storage has gone round, the same frame queued again in the same place is
    // held under its new sequence only.
    for (int i = 0; i < 63; ++i) {
        ring.take(ring.push(Entry{&second}));
    }
    uint32_t later = ring.push(Entry{&first});
    ASSERT_EQ(&ring.at(later), &ring.at(sequence));
    EXPECT_TRUE(ring.holds(later, &first));
    EXPECT_FALSE(ring.holds(sequence, &first));
}

}  // namespace
}  // namespace engine
