// Pieces flung off a fighter: how long each kind lives, whether it fades or bleeds, how fast
// it flies and which way, and a piece that falls into the chasm.

#include "FlyingPiecesWorld.h"

#include "game/battle/BouncingItem.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace game::test {
namespace {

// Adds one helper to the shared world. A test that needs a chasm does not use it, since the chasm
// has to be opened before the piece is thrown.
class BouncingItemTest : public FlyingPiecesWorld {
protected:
    // Makes a sprite under the shooter, dresses the piece with it and hands the piece to the
    // arena. The handle is built from what addChild returns, because the unique_ptr is empty after
    // the move. It turns false once the piece is gone, which is how the tests see a removal.
    engine::NodeHandle<BouncingItem> fling(std::string_view nodeName, std::string_view iCol, bool facingLeft = true) {
        auto* picture = shooter->createChild<engine::Sprite>(std::string(nodeName));
        auto piece = std::make_unique<BouncingItem>();
        piece->setupItem(arena, picture, {600, 220}, facingLeft, 1.0, iCol, "ff880000", arena->getNode("Ground"));
        return engine::NodeHandle<BouncingItem>(arena->addChild(std::move(piece)));
    }
};

TEST_F(BouncingItemTest, EachKindLivesFadesAndBleedsByItsTable) {
    struct Case {
        const char* node;
        const char* tint;
        bool bloodSetting;
        bool bleeds;
        int fadeStart;  // 0: never fades
        int removed;
        const char* why;
    };
    const Case cases[] = {
        {"helmet", "", true, false, 120, 220, "an armour piece fades from 120 and goes at 220"},
        {"lowerArmLeft", "ffd0a080", true, false, 0, 120, "a limb piece vanishes at 120 without fading"},
        {"heart", "ffd0a080", true, true, 600, 700, "a heart bleeds, fades from 600, goes at 700"},
        {"heart", "ffd0a080", false, false, 600, 700, "with the blood setting off it does not bleed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The framework calls SetUp once per test, so each case rebuilds the world by hand and the
        // last one is left to the framework's own TearDown. The blood setting is written before
        // the piece is thrown, as the emitter is checked before any frame runs.
        TearDown();
        SetUp();
        GlobalVars::get().settings().doBloodFX = c.bloodSetting;
        auto piece = fling(c.node, c.tint);
        EXPECT_EQ(piece->bloodParticles->isEmitting(), c.bleeds);
        const bool tinted = piece->bounceSprite->getModulate() != engine::Color{1, 1, 1, 1};
        // Only the limb piece changes colour: the helmet gets an empty tint, and the heart stays
        // white although a tint is passed.
        EXPECT_EQ(tinted, std::string_view(c.tint).size() > 0 && std::string_view(c.node) != "heart");
        // For the helmet this runs 219 frames, after which it must still exist; the single step
        // further down is the 220th, after which the handle must be empty.
        world->stepFrames(c.removed - 1);
        ASSERT_TRUE(piece) << "still there one frame before its end";
        EXPECT_EQ(piece->animationPlayer->isPlaying(), c.fadeStart > 0);
        world->stepFrames(1);
        EXPECT_FALSE(piece);
    }
}

TEST_F(BouncingItemTest, PiecesFlyAwayFromTheWayTheFighterFaces) {
    struct Case {
        const char* node;
        const char* tint;
        bool facingLeft;
        // y grows downwards, so a piece going up has negative bounds and upLo is the faster end.
        double acrossLo, acrossHi, upLo, upHi;
        const char* why;
    };
    const Case cases[] = {
        {"helmet", "", true, 110, 350, -250, -50, "an armour piece"},
        {"hand", "ffd0a080", true, 1200, 1400, -1200, -1000, "a limb piece, four times as fast"},
        {"hand", "ffd0a080", false, -1400, -1200, -1200, -1000, "facing right it flies left"},
        {"heart", "ffd0a080", true, -100, 100, -700, -350, "a heart pops up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The speed is read before any frame runs, so pieces of earlier cases cannot disturb it
        // and the world is not rebuilt.
        auto piece = fling(c.node, c.tint, c.facingLeft);
        const engine::Vec2 v = piece->body->getLinearVelocity();
        EXPECT_GE(v.x, c.acrossLo);
        EXPECT_LE(v.x, c.acrossHi);
        EXPECT_GE(v.y, c.upLo);
        EXPECT_LE(v.y, c.upHi);
        // The spin is a tenth of the speed across and shares its sign: 1300 to the right gives
        // 130.
        EXPECT_NEAR(piece->body->getAngularVelocity(), 0.1 * v.x, 1e-3);
    }
}

TEST_F(BouncingItemTest, APieceBouncesOnTheFloorAndOneInTheChasmDropsThrough) {
    auto onFloor = fling("helmet", "");
    float lowest = 0;
    // 119 frames stop just short of 120, where a helmet starts to fade.
    for (int i = 0; i < 119; ++i) {
        world->stepFrames(1);
        lowest = std::max(lowest, onFloor->body->getPosition().y);
    }
    ASSERT_TRUE(onFloor);
    EXPECT_LE(lowest, 590 - 14 + 2) << "never sinks into the floor";
    EXPECT_NEAR(onFloor->body->getPosition().y, 590 - 14, 20) << "and comes down on it";

    TearDown();
    SetUp();
    arena->openChasm(1000, 100000);
    // Flung right from beyond the chasm's edge: it falls into the chasm.
    auto* picture = shooter->createChild<engine::Sprite>("helmet");
    auto piece = std::make_unique<BouncingItem>();
    piece->setupItem(arena, picture, {600, 220}, true, 1.0, "", "", arena->getNode("Ground"));
    engine::NodeHandle<BouncingItem> falling(arena->addChild(std::move(piece)));
    int entered = 0;
    // The limit of 200 frames keeps a piece that never falls from hanging the test; the assertion
    // below tells the two ways out of the loop apart.
    for (; entered < 200 && !falling->hitChasm; ++entered) world->stepFrames(1);
    ASSERT_TRUE(falling->hitChasm);
    // The frame of the fall may already count as the first of the hundred.
    world->stepFrames(98);
    // After 98 frames it must still live, whichever way the frame of the fall is counted; two more
    // reach a hundred under both counts.
    ASSERT_TRUE(falling);
    EXPECT_GT(falling->body->getPosition().y, 600) << "through the floor";
    EXPECT_FALSE(falling->animationPlayer->isPlaying()) << "no fade in the chasm";
    world->stepFrames(2);
    EXPECT_FALSE(falling) << "gone 100 frames after it fell in";
}

}  // namespace
}  // namespace game::test
