/*
 * Checks what doBeginRound does to a fighter before it acts: regaining health and essence,
 * restoring weapon, shield and tint, granting skills from the backpack, counting down a detonation
 * and clearing cooldowns under a daily rule. A test prepares the hero's state, calls beginRound
 * and reads the result from the same objects a few frames later. The active flag decides part of
 * this: regaining and item skills belong to the active fighter, while the visuals and the cooldown
 * rule also apply to the passive one.
 */
#include "DamageTestWorld.h"

#include "game/battle/RoundFlow.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/SkillSystem.h"
#include "game/tomes/ArenaRules.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfStatusEffects.h"

#include <cmath>
#include <string>
#include <vector>

namespace game::test {

namespace {
using S = TomeOfSkills::skills;
using SE = TomeOfStatusEffects::statusEffectTypes;
constexpr std::int64_t SMALL_HEALTH_POTION = 11001;
constexpr std::int64_t CLOTH_SHIELD = 7001;
}  // namespace

// A fighter's own round start, without the turn controller.
class RoundStartTest : public DamageTestWorld {
protected:
    void SetUp() override {
        DamageTestWorld::SetUp();
        world->stepFrames(60);  // both have entered combat and stand
    }
    // The round start waits its status ticks (one idle frame) before the rest.
    void beginRound(Gladiator* g, bool active) {
        routines::doBeginRound(*g, active, g == hero ? enemy : hero);
        world->stepFrames(3);
    }
};

TEST_F(RoundStartTest, TheActiveFighterRegainsAShareOfItsRest) {
    struct Case {
        bool active;
        bool trainingDummy;
        bool health;
        bool essence;
        const char* why;
    } cases[] = {
        {true, false, true, true, "both pools grow by their shares, rounded up"},
        {true, true, false, true, "the training dummy regains essence but no health"},
        {false, false, false, false, "the passive fighter regains nothing in the other's round"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto& g = *hero->myGladiatorObject;
        g.isTrainingDummy = c.trainingDummy;
        // A maximum far above the starting 10 keeps the cap from cutting off the share; the
        // essence maximum below does the same.
        g.maxHealth = 1000;
        g.currentHealth = 10;
        g.maxEssence = 1000;
        g.currentEssence = 0;
        // Both shares are taken before the round start changes the pools. Rounding up turns even a
        // small recovery into a point: a recovery of 1 gives 0.075 health, which becomes 1.
        const double healthShare = std::ceil(g.getRestRecoveryAmt(true) * 0.075);
        const double essenceShare = std::ceil(g.getRestRecoveryAmt(false) * 0.2);
        ASSERT_GE(healthShare, 1) << "any rest recovery gives at least one point";
        hero->roundCompleteFlag = true;
        beginRound(hero, c.active);
        EXPECT_EQ(g.currentHealth, 10 + (c.health ? healthShare : 0));
        EXPECT_EQ(g.currentEssence, c.essence ? essenceShare : 0);
    }
}

TEST_F(RoundStartTest, TheSharesAreSevenAndAHalfPercentOfHealthAndAFifthOfEssence) {
    // 100 vitality and 100 stamina rest for 1 + 2 × (5 + 12.5) = 36 health and 2000 essence.
    auto& g = *hero->myGladiatorObject;
    g.isTrainingDummy = false;
    g.totalVitality = 100;
    g.totalStamina = 100;
    g.maxHealth = 1000;
    g.currentHealth = 10;
    g.maxEssence = 1000;
    g.currentEssence = 0;
    // Pins the recovery amounts first, so that a failure further down points at the shares and not
    // at the recovery formula.
    ASSERT_DOUBLE_EQ(g.getRestRecoveryAmt(true), 36);
    ASSERT_DOUBLE_EQ(g.getRestRecoveryAmt(false), 2000);
    hero->roundCompleteFlag = true;
    beginRound(hero, true);
    EXPECT_EQ(g.currentHealth, 10 + 3) << "7.5 % of 36 is 2.7, rounded up";
    EXPECT_EQ(g.currentEssence, 400) << "a fifth of 2000";
}

TEST_F(RoundStartTest, WeaponShieldAndTintComeBackAtEveryRoundStart) {
    struct Case {
        std::string_view effect;
        engine::Color tint;
        const char* why;
    } cases[] = {
        {"", engine::Color{}, "no telling effect: no tint"},
        {SE::FROZEN, engine::Color::fromBytes(100, 149, 237), "a frozen fighter turns blue again"},
    };
    auto& g = *hero->myGladiatorObject;
    auto shield = g.myInventory->addItemToInventoryByID(CLOTH_SHIELD);
    ASSERT_NE(shield, nullptr);
    // The shield is marked as worn by hand, so the equipped items and armour values are refreshed
    // by hand too; the assertion below confirms that it counts as equipped.
    shield->itemEquipped = true;
    g.myInventory->updateEquippedItems();
    g.myInventory->tallyArmourValues();
    ASSERT_TRUE(g.myInventory->hasShieldEquipped());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Drops the effects of an earlier pass, so that the tint depends on this case's effect
        // alone.
        g.myStatusEffects->clearAllStatusEffects();
        if (!c.effect.empty()) bear(g, c.effect);
        // Last round threw the weapon, put the shield away and flashed red.
        hero->showWeapon(false);
        hero->showShield(false);
        // Red differs from both expected tints, so a round start that left the colour alone would
        // fail in either case.
        hero->setModulate(engine::Color::fromBytes(255, 0, 0));
        // Starting the round as the passive fighter shows that the restoration does not hang on
        // being the active one.
        beginRound(hero, false);
        ASSERT_NE(hero->weaponNode, nullptr);
        EXPECT_TRUE(hero->weaponNode->isVisible());
        ASSERT_NE(hero->shieldNode, nullptr);
        EXPECT_TRUE(hero->shieldNode->isVisible());
        EXPECT_EQ(hero->getModulate(), c.tint);
    }
}

TEST_F(RoundStartTest, TheActiveFightersBackpackBringsItsSkills) {
    for (bool active : {true, false}) {
        SCOPED_TRACE(active ? "active" : "passive");
        auto& g = *hero->myGladiatorObject;
        // The active pass comes first and leaves the potion's skill behind. Removing it lets the
        // passive pass show that nothing is added.
        g.mySkills->removeItemSkills();
        auto potion = g.myInventory->addItemToInventoryByID(SMALL_HEALTH_POTION);
        ASSERT_NE(potion, nullptr);
        ASSERT_FALSE(g.mySkills->checkForSkill(potion->itemSkill));
        hero->roundCompleteFlag = true;
        beginRound(hero, active);
        EXPECT_EQ(g.mySkills->checkForSkill(potion->itemSkill), active);
    }
}

// Each active round start takes one turn off and then sounds the number left, capped at 3: 5 turns
// become 4, 3, 2 and 1, and are heard as 3, 3, 2, 1. The loop stops with one turn left, before the
// blast.
TEST_F(RoundStartTest, AnAutomatonsCountdownSoundsTheTurnsLeftUpToThree) {
    struct Case {
        std::int64_t turns;
        std::vector<std::string> sounds;
    } cases[] = {
        {4, {"Detonate3", "Detonate2", "Detonate1"}},
        {5, {"Detonate3", "Detonate3", "Detonate2", "Detonate1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.turns);
        hero->detonateTurnsLeft = c.turns;
        // Empties the log so that the first countdown's sounds are not counted again in the
        // second.
        engine::AudioMixer::get().clearPlayLog();
        for (std::size_t round = 0; round < c.sounds.size(); ++round) {
            hero->roundCompleteFlag = true;
            beginRound(hero, true);
        }
        std::vector<std::string> heard;
        for (const auto& r : engine::AudioMixer::get().playLog())
            if (r.tag.starts_with("Detonate")) heard.push_back(r.tag);
        EXPECT_EQ(heard, c.sounds);
        EXPECT_EQ(hero->detonateTurnsLeft, 1) << "the blast waits for the next round start";
        hero->detonateTurnsLeft = 0;
    }
}

TEST_F(RoundStartTest, WithoutCooldownsEitherRoundStartClearsThem) {
    auto& skills = *hero->myGladiatorObject->mySkills;
    skills.addSkill(S::CHARGE);
    // This handle is kept through the round starts, so a cooldown cleared on the fighter's skill
    // can be read here without fetching it again.
    const auto skill = skills.getSkill(S::CHARGE);
    ASSERT_TRUE(skills.checkForSkill(S::CHARGE));
    game->dailyArenaRules = {std::string(ArenaRules::arenaRules::RULE_NO_COOLDOWNS)};
    for (bool active : {true, false}) {
        SCOPED_TRACE(active ? "active" : "passive");
        skill->cooldown = 3;
        hero->roundCompleteFlag = true;
        beginRound(hero, active);
        EXPECT_EQ(skill->cooldown, 0);
    }
    // With the rule gone, the same passive start must leave the 3 untouched. This also shows that
    // a round start does not tick cooldowns down by itself; that happens when a round is
    // completed.
    game->dailyArenaRules.clear();
    skill->cooldown = 3;
    beginRound(hero, false);
    EXPECT_EQ(skill->cooldown, 3) << "on an ordinary day the cooldown stays";
}

}  // namespace game::test
