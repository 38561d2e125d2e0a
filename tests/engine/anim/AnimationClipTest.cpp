/*
 * Checks how a clip turns keys into values: sampling tracks between keys, working out its length,
 * extracting root motion and evaluating named curves. The clips are built in code from bone tracks
 * and curves, so no loader or skeleton takes part. The static sample works on a bare list of keys,
 * while length, rootMotion and sampleCurve read what was added to the clip.
 */
#include "engine/anim/AnimationClip.h"

#include "tests/engine/anim/AnimTestSupport.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::expectNear;

// The rotation keys stop at 1 s and the position keys at 2 s, so the length must come from the
// longest track.
AnimationClip makeClip() {
    AnimationClip clip("Reach");
    BoneTrack arm;
    arm.path = "Hips/Spine/Arm";
    arm.position = {{0, {0, 0, 0}}, {1, {2, 0, 0}}, {2, {2, 4, 0}}};
    arm.rotation = {{0, math::kIdentity}, {1, math::angleAxis(90, math::kUp)}};
    clip.addBone(arm);
    return clip;
}

TEST(AnimationClipTest, SamplesBetweenKeysLerpAndSlerp) {
    AnimationClip clip = makeClip();
    const BoneTrack& arm = *clip.findBone("Hips/Spine/Arm");
    expectNear(AnimationClip::sample(arm.position, 0.25f), {0.5f, 0, 0});
    expectNear(AnimationClip::sample(arm.position, 1.5f), {2, 2, 0});
    expectNear(AnimationClip::sample(arm.rotation, 0.5f), math::angleAxis(45, math::kUp));
    expectNear(AnimationClip::sample(arm.rotation, 0.25f), math::angleAxis(22.5f, math::kUp));
    // Outside the keys the nearest key holds.
    expectNear(AnimationClip::sample(arm.position, -1), {0, 0, 0});
    expectNear(AnimationClip::sample(arm.rotation, 1.8f), math::angleAxis(90, math::kUp));
}

TEST(AnimationClipTest, LengthComesFromTheKeysUnlessSet) {
    AnimationClip clip = makeClip();
    EXPECT_FLOAT_EQ(clip.length(), 2.0f);
    clip.setLength(3);
    EXPECT_FLOAT_EQ(clip.length(), 3.0f);

    AnimationClip pose("Pose");  // a single pose lasts one frame
    pose.setFrameRate(30);
    EXPECT_FLOAT_EQ(pose.length(), 1.0f / 30);
}

TEST(AnimationClipTest, RootMotionIsInTheRootsOwnFrame) {
    AnimationClip clip("Turn and walk");
    BoneTrack root;
    root.position = {{0, {0, 0, 0}}, {1, {1, 0, 0}}, {2, {1, 0, 1}}};
    root.rotation = {{0, math::kIdentity},
                     {1, math::angleAxis(90, math::kUp)},
                     {2, math::angleAxis(90, math::kUp)}};
    clip.addBone(root);

    // From t = 1 the root faces +X (yaw 90), so moving +Z in clip space is moving to its left.
    RootMotion second = clip.rootMotion(1, 2);
    // Yaw 90 takes +Z to +X, so undoing it takes the clip-space step (0, 0, 1) to (-1, 0, 0).
    expectNear(second.position, {-1, 0, 0});
    expectNear(second.rotation, math::kIdentity);

    // then() turns the second step by the first one's rotation: (-1, 0, 0) becomes (0, 0, 1),
    // which added to (1, 0, 0) gives (1, 0, 1).
    RootMotion whole = clip.rootMotion(0, 1).then(second);
    RootMotion direct = clip.rootMotion(0, 2);
    expectNear(whole.position, direct.position);
    expectNear(whole.rotation, direct.rotation);
    expectNear(direct.position, {1, 0, 1});
}

TEST(AnimationClipTest, CurvesByName) {
    AnimationClip clip("Blink");
    clip.addCurve("Lid", AnimationCurve::linear(0, 0, 0.5f, 1));
    EXPECT_FLOAT_EQ(clip.sampleCurve("Lid", 0.25f), 0.5f);
    // An unknown curve name reads as 0.
    EXPECT_FLOAT_EQ(clip.sampleCurve("Brow", 0.25f), 0.0f);
    EXPECT_FLOAT_EQ(clip.length(), 0.5f);
}

}  // namespace
}  // namespace engine
