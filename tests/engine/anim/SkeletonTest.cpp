/*
 * Checks the skeleton as a tree of named bones with an animation player of its own: blending from
 * one pose to another, the way back to rest, and a mirrored copy that lives apart from its
 * original. The tests share one small rig whose two animations each hold the arm at a fixed angle,
 * so the arm's rotation alone shows which pose is in force.
 */
#include "engine/anim/Skeleton.h"
#include "engine/render/Sprite.h"

#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::AnimValue;

// One key holds its angle for the whole length, and looping keeps the pose from ending however
// long a test steps.
std::shared_ptr<engine::Animation> pose(float armRadians) {
    auto a = std::make_shared<engine::Animation>(1.0, true);
    a->track("Hip/Arm", "rotation").add(0.0, AnimValue{armRadians});
    return a;
}

engine::Skeleton* makeRig(engine::Node& parent) {
    auto* rig = parent.createChild<engine::Skeleton>("Rig");
    rig->addBone("Hip", "", {0, -40});
    // The rest angle of 0.25 differs from both poses, 0 and 1, so a reset arm cannot be mistaken
    // for an animated one.
    rig->addBone("Arm", "Hip", {12, -30}, 0.25f);
    rig->getBone("Arm")->createChild<engine::Sprite>("ArmSprite")->setOffset({0, 20});
    rig->getAnimationPlayer().addAnimation("Low", pose(0.0f));
    rig->getAnimationPlayer().addAnimation("High", pose(1.0f));
    return rig;
}

TEST(Skeleton, BlendTimeCrossFadesBetweenPoses) {
    struct Case {
        double blend;
        int frames;
        float armRadians;
        const char* why;
    };
    // 15 frames are 0.25 s, half of the 0.5 s blend, so the arm is half-way from 0 to 1. Rows with
    // 0 frames read what play() itself has applied.
    const Case cases[] = {
        {0.5, 0, 0.0f, "the blend starts from the old pose"},
        {0.5, 15, 0.5f, "half-way through the blend time, half-way between the poses"},
        {0.5, 30, 1.0f, "after the blend time, the new pose alone"},
        {0.5, 60, 1.0f, "and it stays there"},
        {0.0, 0, 1.0f, "no blend time switches at once"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        harness::HeadlessWorld world;
        auto* rig = makeRig(world.root());
        auto& player = rig->getAnimationPlayer();
        player.play("Low");
        world.stepFrames(10);
        player.play("High", c.blend);
        world.stepFrames(c.frames);
        EXPECT_NEAR(rig->getBone("Arm")->getRotation(), c.armRadians, 1e-4);
    }
}

TEST(Skeleton, BonesHangInTheirHierarchyAndResetToRest) {
    harness::HeadlessWorld world;
    auto* rig = makeRig(world.root());
    EXPECT_EQ(rig->getBonePath("Arm"), "Hip/Arm");
    EXPECT_EQ(rig->getBones().size(), 2u);
    EXPECT_EQ(rig->addBone("Leg", "Tail", {0, 0}), nullptr) << "unknown parent";
    EXPECT_EQ(rig->addBone("Arm", "", {0, 0}), nullptr) << "names are unique in a rig";
    rig->getAnimationPlayer().play("High");
    EXPECT_FLOAT_EQ(rig->getBone("Arm")->getRotation(), 1.0f);
    rig->getAnimationPlayer().stop();
    // The player is stopped first, so it no longer writes the "High" pose over the rest pose.
    rig->resetPose();
    EXPECT_FLOAT_EQ(rig->getBone("Arm")->getRotation(), 0.25f);
    // The hip carries the arm: the arm's origin sits at hip + arm offsets.
    engine::Vec2 arm = rig->getBone("Arm")->getGlobalPosition();
    // Hip {0, -40} plus arm {12, -30} gives {12, -70}. The arm's own rotation does not move its
    // origin.
    EXPECT_NEAR(arm.x, 12.0f, 1e-4);
    EXPECT_NEAR(arm.y, -70.0f, 1e-4);
}

TEST(Skeleton, MirroredCopyHasTheSameRigAndPlaysOnItsOwn) {
    harness::HeadlessWorld world;
    auto* rig = makeRig(world.root());
    rig->setPosition({300, 500});
    // pose() makes looping animations, so the flag is changed before copying: a copy that fell
    // back to the animation's first setting would fail the check.
    rig->getAnimationPlayer().setAnimationLoop("High", false);
    auto* shadow = world.root().addChild(rig->makeMirroredCopy());
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->getScale(), (engine::Vec2{1, -1}));
    EXPECT_FLOAT_EQ(shadow->getModulate().a, 0.5f);
    EXPECT_EQ(shadow->getBonePath("Arm"), "Hip/Arm");
    EXPECT_NE(shadow->getNode<engine::Sprite>("Hip/Arm/ArmSprite"), nullptr);
    EXPECT_EQ(shadow->getNode<engine::Sprite>("Hip/Arm/ArmSprite")->getOffset(), (engine::Vec2{0, 20}));
    EXPECT_FALSE(shadow->getAnimationPlayer().isAnimationLooping("High")) << "loop flags come along";

    shadow->getAnimationPlayer().play("High", 0.2);
    // 20 frames are 0.333 s, past the blend of 0.2 s, so the new pose stands alone.
    world.stepFrames(20);
    EXPECT_NEAR(shadow->getBone("Arm")->getRotation(), 1.0f, 1e-4);
    EXPECT_FLOAT_EQ(rig->getBone("Arm")->getRotation(), 0.25f) << "the original is not moved by the copy";
    // Mirrored top to bottom: the arm hangs below the copy's origin, above the original's.
    EXPECT_GT(shadow->getBone("Arm")->getGlobalPosition().y, 500.0f);
    // The arm's origin is 70 above the rig's, at 430. The copy was never given a position here, so
    // it has to bring the original's along; mirrored, its arm lies at 570.
    EXPECT_LT(rig->getBone("Arm")->getGlobalPosition().y, 500.0f);
}

}  // namespace
