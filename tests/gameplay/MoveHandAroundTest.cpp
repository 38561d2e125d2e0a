/*
 * Moves a hand along a path and checks where it stands before and after the path's end, and that a
 * hand with no path stays put and logs a warning. Time advances in whole frames, 60 to the second,
 * so distances follow from frame counts.
 */
#include "gameplay/hints/MoveHandAround.h"

#include "engine/log/Log.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace posegame::testing {
namespace {

TEST(MoveHandAroundTest, TravelsThePathAtItsSpeedAndTheEndRuleDecidesPastTheEnd) {
    struct Case {
        engine::EndOfPathInstruction end;
        float zAfterFiveUnits;
    };
    // The path runs from (0, 0, 0) to (0, 0, 4); the hand travels 4 units a second.
    for (Case c :
         {Case{engine::EndOfPathInstruction::Stop, 4}, Case{engine::EndOfPathInstruction::Loop, 1},
          Case{engine::EndOfPathInstruction::Reverse, 3}}) {
        SCOPED_TRACE(static_cast<int>(c.end));
        engine::testing::TestWorld world;
        auto& path = world.createObject("Path").addComponent<engine::PathCreator>();
        std::vector<engine::Vec3> anchors{engine::Vec3(0), engine::Vec3(0, 0, 4)};
        path.bezierPath() = engine::BezierPath(anchors);
        auto& hand = world.createObject("Hand").addComponent<MoveHandAround>();
        hand.pathCreator = &path;
        hand.speed = 4;
        hand.end = c.end;
        // 30 frames are 0.5 s, so the hand has gone 2 units; the 45 below make it 1.25 s and 5
        // units.
        world.frames(30);
        EXPECT_NEAR(hand.transform().position().z, 2, 0.05f);
        world.frames(45);
        // The distance keeps growing past the end under each rule; the rule only affects the
        // position read from it.
        EXPECT_NEAR(hand.dstTravelled, 5, 0.05f);
        EXPECT_NEAR(hand.transform().position().z, c.zAfterFiveUnits, 0.05f);
    }
}

TEST(MoveHandAroundTest, WithoutAPathTheHandStaysAndSaysWhy) {
    engine::testing::TestWorld world;
    // Capturing starts before the hand exists, so a warning is caught whether it comes at creation
    // or in a later frame.
    engine::LogCapture log;
    auto& hand = world.createObject("Hand").addComponent<MoveHandAround>();
    hand.speed = 4;
    world.frames(5);
    EXPECT_EQ(hand.transform().position(), engine::Vec3(0));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                             "MoveHandAround on 'Hand' has no path: the hand stays"));
}

}  // namespace
}  // namespace posegame::testing
