// Blood from a hit: the drops and splashes each size makes, the blood setting, drips, the
// spray's direction, drops of bursts asked for in one frame, a drop in the chasm, and the
// splashes' wait and fade.

#include "FlyingPiecesWorld.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/misc/BloodParticle.h"
#include "game/misc/BloodParticleGenerator.h"
#include "game/misc/BloodSplat.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace game::test {
namespace {

// Blood goes to two places: drops become children of the arena, splashes of its effects node. The
// tests count and inspect them there, after the frame that lets them join.
class BloodTest : public FlyingPiecesWorld {
protected:
    void SetUp() override {
        FlyingPiecesWorld::SetUp();
        generator = arena->addChild(std::make_unique<BloodParticleGenerator>());
        splashes = arena->getNode("EffectsSprite");
    }
    // Looks at direct children only and keeps their order, which lets a test tell bursts apart by
    // position in the list.
    template <typename T>
    std::vector<T*> all(engine::Node* in) const {
        std::vector<T*> found;
        for (engine::Node* n : in->getChildren())
            if (auto* t = dynamic_cast<T*>(n)) found.push_back(t);
        return found;
    }
    int hit(int size, bool splatter = true, engine::Node* part = nullptr) {
        const int made = generator->doBloodSplat(size, target, part, splatter, arena, splashes);
        world->stepFrames(1);  // the drops join the arena at the end of the frame
        return made;
    }

    BloodParticleGenerator* generator = nullptr;
    engine::Node* splashes = nullptr;
};

// A spray throws 10 drops plus 20 for each step in size, so size 4 gives 10 + 4 * 20 = 90.
// Splashes start at size 3 and match the size. A drip makes 30 drops even at size 4, and the blood
// setting overrides everything.
TEST_F(BloodTest, EachSizeMakesItsDropsAndSplashes) {
    struct Case {
        int size;
        bool splatter;
        bool hasBlood;
        bool bloodSetting;
        std::size_t drops, splats;
        const char* why;
    };
    const Case cases[] = {
        {0, true, true, true, 10, 0, "tiny"},
        {1, true, true, true, 30, 0, "small"},
        {2, true, true, true, 50, 0, "medium: still no splash"},
        {3, true, true, true, 70, 3, "big"},
        {4, true, true, true, 90, 4, "huge"},
        {4, true, false, true, 90, 0, "a fighter without blood throws drops but leaves no splash"},
        {4, false, true, true, 30, 0, "a drip, whatever the size"},
        {4, true, true, false, 0, 0, "the blood setting off: nothing at all"},
        {1, false, true, false, 0, 0, "nor a drip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Rebuilds the world so that each count starts from nothing. The setting and the blood
        // flag are set afterwards, because the rebuild replaces the fighter they belong to.
        TearDown();
        SetUp();
        GlobalVars::get().settings().doBloodFX = c.bloodSetting;
        target->myGladiatorObject->hasBlood = c.hasBlood;
        hit(c.size, c.splatter);
        EXPECT_EQ(all<BloodParticle>(arena).size(), c.drops);
        EXPECT_EQ(all<BloodSplat>(splashes).size(), c.splats);
    }
}

// The three bursts are asked for before any drop has joined the arena, so each must remember its
// own body part. If they shared one, the drips of the first stump would appear at the second.
TEST_F(BloodTest, DripsFallStraight_SpraysFlyBehind_BurstsKeepTheirOwnPart) {
    auto* stump = target->createChild<engine::Node2D>("Stump");
    stump->setPosition({-40, -150});
    auto* other = target->createChild<engine::Node2D>("OtherStump");
    other->setPosition({60, -50});
    target->myGladiatorObject->setDirection("right");
    // A body hit and two stump drips asked for in the same frame.
    generator->doBloodSplat(1, target, nullptr, true, arena, splashes);
    generator->doBloodSplat(1, target, stump, false, arena, splashes);
    generator->doBloodSplat(1, target, other, false, arena, splashes);
    world->stepFrames(1);
    const auto drops = all<BloodParticle>(arena);
    ASSERT_EQ(drops.size(), 30u + 30u + 30u);
    const engine::Vec2 feet = target->getGlobalPosition();
    // The drops stand in the order they were asked for: 0 to 29 from the body, 30 to 59 from the
    // first stump, 60 to 89 from the other.
    for (std::size_t i = 0; i < drops.size(); ++i) {
        const BloodParticle* d = drops[i];
        SCOPED_TRACE(i);
        if (i < 30) {
            EXPECT_GE(d->launchVelocity.x, -500);
            EXPECT_LE(d->launchVelocity.x, 125) << "facing right: mostly to the left";
            EXPECT_GE(d->launchVelocity.y, -250);
            EXPECT_LE(d->launchVelocity.y, 500);
            // Heights grow downwards, so feet minus drop is the height above the ground: 200 to
            // 300. The extra 10 leaves room for a frame of flight, about 8 pixels at a speed of
            // 500.
            EXPECT_LE(feet.y - d->getGlobalPosition().y, 300 + 10);
            EXPECT_GE(feet.y - d->getGlobalPosition().y, 200 - 10);
        } else {
            EXPECT_EQ(d->launchVelocity, (engine::Vec2{0, 250})) << "a drip falls straight down";
            const engine::Vec2 part = (i < 60 ? stump : other)->getGlobalPosition();
            // A drip has no sideways speed, so one pixel of tolerance is enough here, while the
            // height again gets 10.
            EXPECT_LE(std::abs(d->getGlobalPosition().x - part.x), 30 + 1) << "at its own stump";
            EXPECT_GE(d->getGlobalPosition().y - part.y, -30 - 10);
            EXPECT_LE(d->getGlobalPosition().y - part.y, 10 + 10);
        }
        EXPECT_GE(d->dropScale, 0.1f);
        EXPECT_LE(d->dropScale, 1.0f);
    }
    generator->splatter(arena, target, nullptr, 0);
    world->stepFrames(1);
    EXPECT_EQ(all<BloodParticle>(arena).size(), 90u + 15u) << "a burst asked for none makes 15";
}

TEST_F(BloodTest, ADropInTheChasmEndsSooner) {
    arena->openChasm(2000, 100000);
    target->setPosition({1200, 620});  // beyond the left chasm's edge
    generator->splatter(arena, target, nullptr, 1, false);
    world->stepFrames(1);
    auto drops = all<BloodParticle>(arena);
    ASSERT_EQ(drops.size(), 1u);
    // The drop frees itself during the loop. The handle turns false when that happens, where a
    // plain pointer would be left dangling.
    engine::NodeHandle<BloodParticle> drop(drops[0]);
    int frames = 0;
    // The limit of 600 frames, ten seconds, ends the loop if the drop never goes.
    while (drop && frames < 600) {
        world->stepFrames(1);
        ++frames;
    }
    EXPECT_FALSE(drop);
    // At least half a second, 30 frames, before its normal life would be over.
    EXPECT_LT(frames, static_cast<int>(BloodParticle::LIFE_SECONDS * 60) - 30) << "sooner than on the ground";
}

TEST_F(BloodTest, SplashesWaitThenFadeAtTheirOwnSpeed) {
    target->myGladiatorObject->setDirection("right");
    hit(4);
    auto made = all<BloodSplat>(splashes);
    ASSERT_EQ(made.size(), 4u);
    std::vector<engine::NodeHandle<BloodSplat>> handles;
    double longest = 0;
    for (BloodSplat* s : made) {
        EXPECT_GE(s->pictureNumber, 1);
        EXPECT_LE(s->pictureNumber, 21);
        EXPECT_GE(s->sp, 0.9);
        EXPECT_LE(s->sp, 4.0);
        EXPECT_GE(s->waitSeconds, 0.5);
        EXPECT_LE(s->waitSeconds, 2.0);
        EXPECT_GE(s->getPosition().x, -400) << "behind a fighter facing right";
        EXPECT_LE(s->getPosition().x, -50);
        EXPECT_FALSE(s->animationPlayer->isPlaying()) << "waits first";
        // The speed divides the fade: at 4.0 it takes a quarter of FADE_SECONDS, at 0.9 a little
        // more than the whole. The slowest splash sets how long the test waits.
        longest = std::max(longest, s->waitSeconds + BloodSplat::FADE_SECONDS / s->sp);
        // The splashes remove themselves after fading, so the check at the end goes through
        // handles and not through the pointers in the list.
        handles.emplace_back(s);
    }
    world->advanceSeconds(longest + 0.1);
    for (const auto& h : handles) EXPECT_FALSE(h) << "each fades and goes";
}

}  // namespace
}  // namespace game::test
