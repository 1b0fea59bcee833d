/*
 * Lays out tables of fighters as still figures on a plain backdrop and pictures them, so that
 * gear, poses and lost limbs can be compared side by side. Each table row goes through record,
 * which turns it into a character, and lineUp, which places a figure, gives it that character and
 * freezes it at a chosen moment of its animation. Nothing is asserted about the looks; the
 * pictures are the result.
 */
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"

#include "support/ScreenshotStage.h"

#include "engine/core/SceneTree.h"
#include "engine/ui/ColorRect.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

namespace {

// A line-up of fighters of different species, gear and poses: idle, mid-swing, flipped, with
// a lost limb, so the figure can be judged at a glance.
using FightersScreenshot = harness::ScreenshotStage;

// One figure of a line-up. The tables fill it by position, so the order of the fields matters,
// above all for the three flags at the end, which would swap without a compile error.
struct Fighter {
    std::int64_t species;
    std::int64_t gender;
    std::vector<std::int64_t> items;
    const char* anim;
    double animAt;  // seconds into the animation
    bool flipped;
    bool lostWeaponArm;
    bool lostFrontLeg;
};

// Builds a character from nothing but the table row. Species and gender are set before the
// parameters are worked out, and the items go in before the stats are updated, so each step sees
// what it depends on.
std::shared_ptr<game::GladiatorObject> record(const Fighter& f) {
    auto g = std::make_shared<game::GladiatorObject>();
    g->setIsPlayer(false);
    g->clearAllSystems();
    g->setCharacterSpecies(f.species);
    g->genderNum = f.gender;
    g->setGladiatorParameters();
    g->characterLevel = 80;
    g->currentHealth = g->maxHealth = 100;
    for (auto id : f.items) g->myInventory->addItemToInventoryByID(id);
    g->updateGladiatorStats();
    // The lost limbs are set last, once the gear is in place and the stats are done.
    g->lostWeaponArm = f.lostWeaponArm;
    g->lostFrontLeg = f.lostFrontLeg;
    return g;
}

// Lays the fighters out in two rows of five, each posed at its moment, and pictures them.
void lineUp(engine::Node& root, std::span<const Fighter> fighters) {
    auto& gv = game::GlobalVars::get();
    // Game data left by an earlier test is kept; it is only made when there is none.
    if (!gv.gameData) gv.createNewGameData();
    auto* stage = root.createChild<engine::Node2D>("FighterLineUp");
    auto* bg = stage->createChild<engine::ColorRect>("Backdrop");
    bg->setColor(engine::Color::fromBytes(86, 104, 124));
    bg->setSize({1280, 720});
    for (float y : {340.0f, 700.0f}) {
        auto* floor = stage->createChild<engine::ColorRect>("Floor");
        floor->setColor(engine::Color::fromBytes(150, 126, 92));
        // The strip is 10 high and starts 6 above the line the figures stand on: for y = 340 it
        // covers 334 to 344.
        floor->setPosition({0, y - 6});
        floor->setSize({1280, 10});
    }
    int i = 0;
    std::vector<game::Gladiator*> actors;
    for (const auto& f : fighters) {
        auto made = game::makeGladiator("Fighter" + std::to_string(i));
        // Five columns 255 apart, then a second row: fighter 7 lands in column 2 at x = 130 + 510
        // = 640, y = 700. An eleventh fighter would fall on top of the sixth, so a table holds at
        // most ten.
        made->setPosition({130.0f + 255.0f * static_cast<float>(i % 5), i < 5 ? 340.0f : 700.0f});
        auto* g = stage->addChild(std::move(made));
        g->skinGladiator(record(f));
        if (f.flipped) g->flipDirection();
        g->forcePlayAnim(f.anim, 0, 1, false, true);
        // Seeking moves the started animation to the wanted second, and stopping without a reset
        // holds that pose. The figures therefore stay put while frames pass before the shot.
        g->animationPlayer->seek(f.animAt, true);
        g->animationPlayer->stop(false);
        actors.push_back(g);
        ++i;
    }
}

TEST_F(FightersScreenshot, LineUp) {
    const Fighter fighters[] = {
        {1, 1, {10010, 7009, 1009, 2009, 3009, 4009, 5009, 6009, 8009}, "Idle", 0.6, false, false, false},
        {1, 2, {10016, 1013, 2013, 3013, 5013, 8013}, "AttackTorso1", 0.45, false, false, false},
        {10, 3, {10405, 2004, 3004}, "AttackBow", 0.75, true, false, false},
        {16, 3, {10502}, "StandingOneHandedGun", 0.2, false, false, false},
        {12, 3, {10101, 7020}, "Idle", 1.0, false, true, false},
        {14, 3, {10201}, "DefendTorso1", 0.3, false, false, false},
        {11, 3, {10301, 7002}, "WalkForward", 0.3, false, false, false},
        {9, 3, {10601, 2022, 3022, 8022}, "IdleSonicWeapon", 0.8, true, false, false},
        {15, 3, {10010, 7015, 5015}, "AttackHead1", 0.42, false, false, true},
        {13, 3, {10015, 2017, 3017, 6017}, "Death1", 1.0, false, false, false},
    };
    lineUp(app_.tree().getRoot(), fighters);
    frames(2);
    shot("fighters.png");
}

// The area swings in their three variants: the strikes on the first row, the wind-ups and
// the follow-through on the second.
TEST_F(FightersScreenshot, SwingVariants) {
    // The same gear for all ten, so that only the swing differs between figures.
    const std::vector<std::int64_t> gear = {10010, 7009, 1009, 2009, 3009};
    // The first five entries form the upper row. AttackTorso2 appears twice in the lower one, at
    // 0.3 and at 0.9 seconds, to show two moments of one swing.
    const Fighter fighters[] = {
        {1, 1, gear, "AttackHead1", 0.45, false, false, false},  {1, 1, gear, "AttackHead2", 0.48, false, false, false},
        {1, 1, gear, "AttackHead3", 0.4, false, false, false},   {1, 1, gear, "AttackLegs2", 0.48, false, false, false},
        {1, 1, gear, "AttackLegs3", 0.4, false, false, false},   {1, 1, gear, "AttackTorso2", 0.3, false, false, false},
        {1, 1, gear, "AttackTorso3", 0.2, false, false, false},  {1, 1, gear, "AttackArms2", 0.78, false, false, false},
        {1, 1, gear, "AttackArms3", 0.7, false, false, false},   {1, 1, gear, "AttackTorso2", 0.9, false, false, false},
    };
    lineUp(app_.tree().getRoot(), fighters);
    frames(2);
    shot("swing_variants.png");
}

}  // namespace
