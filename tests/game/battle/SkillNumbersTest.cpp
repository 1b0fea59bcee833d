// The skill routines' own numbers, family by family: distances, reach, pushes, speeds and steps,
// armour pieces broken, the on-hit effects with their amounts and durations, each row an exact
// outcome.

#include "SkillRoutineWorld.h"

#include "game/battle/TauntRoutines.h"
#include "game/battle/WarfareRoutines.h"
#include "game/tomes/SpecialFX.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfStatusEffects.h"

#include <cmath>

namespace game::test {

namespace {

using S = TomeOfSkills::skills;
using SE = TomeOfStatusEffects::statusEffectTypes;
using FX = SpecialFX::effects;

}  // namespace

class SkillNumbersTest : public SkillRoutineWorld {
protected:
    // The charge's routine itself (CHARGE or ATTACK_LEAP), past the action entry's cost and
    // status effects, which would compute the statistics afresh.
    void charge(std::int64_t id) {
        hero->currentSkill = skillOf(hero, id);
        routines::doCharge(*hero);
    }
    // Every piece the enemy wears holds more armour than any blow takes, so only a sundering
    // breaks one.
    void armourEnemyHeavily() {
        for (std::int64_t id : {3001, 6001, 4001}) wear(foe(), id);
        for (const auto& item : foe().myInventory->invItems)
            if (item->itemEquipped && item->itemArmourType != "---") item->itemCurrentArmour = 5000;
        foe().myInventory->tallyArmourValues();
    }
    int brokenPieces() const {
        int broken = 0;
        for (const auto& item : enemy->myGladiatorObject->myInventory->invItems)
            if (item->itemEquipped && item->itemArmourType != "---" && item->itemCurrentArmour == 0) ++broken;
        return broken;
    }
    bool attacked() const { return hero->hitsInARow + hero->missesInARow > 0; }
};

// The charge's push is 30 plus 0.33 a strength point, the leap's 20 plus 0.33 an agility point,
// both as speed and as steps.
TEST_F(SkillNumbersTest, TheChargeAndTheLeapPushByTheirStatistic) {
    struct Case {
        std::int64_t id;
        double strength, agility;
        double speed;
        std::int64_t steps;
        const char* why;
    };
    const Case cases[] = {
        {S::CHARGE, 0, 100, 30, 30, "no strength: the charge's base"},
        {S::CHARGE, 100, 0, 63, 63, "0.33 a strength point"},
        {S::CHARGE, 50, 0, 46.5, 47, "steps are the speed rounded"},
        {S::ATTACK_LEAP, 100, 0, 20, 20, "the leap ignores strength"},
        {S::ATTACK_LEAP, 0, 100, 53, 53, "0.33 an agility point"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TearDown();
        SetUp();
        me().totalStrength = c.strength;
        me().totalAgility = c.agility;
        charge(c.id);
        EXPECT_DOUBLE_EQ(hero->velocity.x, c.speed);
        EXPECT_EQ(hero->movementLeft, c.steps);
    }
}

// Where the charge ends decides the blow: within 1.5 times the melee range it strikes (the leap
// within 1.2), beyond it the charger stops short and its round ends without a roll.
TEST_F(SkillNumbersTest, TheChargeStrikesWithinOneAndAHalfMeleeRanges) {
    struct Case {
        std::int64_t id;
        double distance;
        bool strikes;
        const char* why;
    };
    const double range = ArenaServices::baseMeleeRange;
    const Case cases[] = {
        {S::CHARGE, range * 1.5 - 5, true, "just within 1.5 ranges"},
        {S::CHARGE, range * 1.5 + 5, false, "just beyond"},
        {S::ATTACK_LEAP, range * 1.2 - 5, true, "the leap: just within 1.2 ranges"},
        {S::ATTACK_LEAP, range * 1.2 + 5, false, "the leap: just beyond"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TearDown();
        SetUp();
        for (Gladiator* g : {hero, enemy}) g->myGladiatorObject->weaponReach = 0;
        enemy->setPosition({static_cast<float>(START_X + c.distance), 620});
        // Frozen, the charger barely moves, so the distance stays the case's.
        bear(me(), SE::FROZEN);
        charge(c.id);
        world->stepFrames(30);
        EXPECT_EQ(attacked(), c.strikes);
    }
}

// The class strikes' and aimed shots' on-hit effects break a set number of armour pieces.
TEST_F(SkillNumbersTest, OnHitEffectsSunderTheirNumberOfPieces) {
    struct Case {
        std::int64_t id;
        int pieces;
        const char* why;
    };
    const Case cases[] = {
        {S::WARRIOR_STRIKE, 1, "the warrior strike sunders one piece"},
        {S::EAGLE_TALON, 2, "the eagle talon sunders two"},
        {S::ATTACK_MEDIUM, 0, "a plain blow sunders none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TearDown();
        SetUp();
        armourEnemyHeavily();
        if (c.id == S::EAGLE_TALON) wear(me(), 10001);  // a bow
        const double health = foe().currentHealth;
        perform(c.id);
        world->stepFrames(240);
        EXPECT_EQ(brokenPieces(), c.pieces);
        EXPECT_EQ(shown(FX::SUNDER_ARMOUR, enemy), c.pieces > 0);
        EXPECT_LE(foe().currentHealth, health);
        EXPECT_EQ(reports, 1);
    }
}

// The pushes of the shove (6) and the Zezarir kick (4), each on top of the knockback power
// (6 + half the strength - 0.35 of the opponent's defence, at least 6, rounded up): a push of
// amount a moves the pushed fighter at a and lasts 20 + 2a steps.
TEST_F(SkillNumbersTest, TheShoveAndTheKickPushByTheirBaseAndTheKnockbackPower) {
    struct Case {
        std::int64_t id;
        double strength, defence;
        double push;
        const char* why;
    };
    const Case cases[] = {
        {S::SHOVE, 40, 20, 6 + 19, "the shove's 6 on 6 + 20 - 7"},
        {S::SHOVE, 0, 50, 6 + 6, "the knockback power is at least 6"},
        {S::THIS_IS_ZEZARIR, 40, 20, 4 + 19, "the kick's 4"},
        {S::THIS_IS_ZEZARIR, 41, 21, 4 + 20, "the power rounded up: 6 + 20.5 - 7.35"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TearDown();
        SetUp();
        me().totalStrength = c.strength;
        foe().totalDefence = c.defence;
        hero->currentSkill = skillOf(hero, c.id);
        if (c.id == S::SHOVE) routines::doShove(*hero);
        else routines::doThisIsZezarir(*hero);
        // The push's own frame, before the fixed steps spend it.
        for (int f = 0; f < 60 && !enemy->forcedMovement; ++f) world->stepFrames(1);
        ASSERT_TRUE(enemy->forcedMovement);
        EXPECT_DOUBLE_EQ(std::abs(enemy->velocity.x), c.push);
        EXPECT_EQ(enemy->movementLeft, 20 + 2 * static_cast<std::int64_t>(c.push));
    }
}

// "I am Fartacus" knocks the opponent over by 8 and a tenth of the farter's charisma.
TEST_F(SkillNumbersTest, FartacusPushesByEightAndATenthOfTheCharisma) {
    for (double charisma : {0.0, 50.0}) {
        SCOPED_TRACE(charisma);
        TearDown();
        SetUp();
        me().totalCharisma = charisma;
        hero->currentSkill = skillOf(hero, S::I_AM_FARTACUS);
        routines::doFartacus(*hero);
        for (int f = 0; f < 120 && !enemy->forcedMovement; ++f) world->stepFrames(1);
        ASSERT_TRUE(enemy->forcedMovement);
        const double push = 8 + 0.1 * charisma;
        EXPECT_DOUBLE_EQ(std::abs(enemy->velocity.x), push);
        EXPECT_EQ(enemy->movementLeft, 20 + 2 * static_cast<std::int64_t>(push));
    }
}

// The spins and the shadow strike's leap away move the striker at their own speed for their own
// steps: the storm 18 for 24, the psyche-up 8 for 16, the shadow strike 30 + 0.1 an agility
// point for 12, away from the opponent.
TEST_F(SkillNumbersTest, TheSpinsAndTheShadowStrikeMoveAtTheirSpeedForTheirSteps) {
    struct Case {
        std::int64_t id;
        double agility;
        double speed;
        std::int64_t steps;
        const char* why;
    };
    const Case cases[] = {
        {S::BARBARIAN_STORM, 100, 18, 24, "the storm spins towards the opponent"},
        {S::PSYCHE_UP, 100, 8, 16, "the psyche-up, after its wind-up"},
        {S::SHADOW_STRIKE, 0, -30, 12, "the shadow strike's base, away"},
        {S::SHADOW_STRIKE, 100, -40, 12, "0.1 an agility point"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TearDown();
        SetUp();
        me().totalAgility = c.agility;
        hero->currentSkill = skillOf(hero, c.id);
        switch (c.id) {
            case S::BARBARIAN_STORM: routines::doBarbarianStorm(*hero); break;
            case S::PSYCHE_UP: routines::doPsycheUp(*hero); break;
            default: routines::doShadowStrike(*hero); break;
        }
        // The move's own frame, before the fixed steps spend it.
        for (int f = 0; f < 60 && !hero->isMoving; ++f) world->stepFrames(1);
        ASSERT_TRUE(hero->isMoving);
        // The hero stands left of the enemy: towards it is +x.
        EXPECT_DOUBLE_EQ(hero->velocity.x, c.speed);
        EXPECT_EQ(hero->movementLeft, c.steps);
    }
}

// The on-hit effects that slow or stun put their effect on the struck opponent by kind, with
// its own amount and duration.
TEST_F(SkillNumbersTest, OnHitEffectsPutTheirEffectWithItsAmountAndDuration) {
    struct Case {
        std::int64_t id;
        std::string_view kind;
        std::int64_t amount, duration;
        const char* why;
    };
    const Case cases[] = {
        {S::HAMSTRING, SE::SLOWED, 2, 1, "the hamstring slows"},
        {S::DAZING_SHOT, SE::STUNNED, 2, 1, "the dazing shot stuns"},
        {S::COMMAND, SE::SLOWED, 2, 1, "the command pulls close and slows"},
        {S::BURP, SE::STUNNED, 2, 1, "the burp stuns"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TearDown();
        SetUp();
        perform(c.id);
        world->stepFrames(240);
        const StatusEffect* effect = foe().myStatusEffects->getStatusEffectObject(c.kind);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->amt, c.amount);
        EXPECT_EQ(effect->cooldownMax, c.duration);
    }
}

// The colossus grows and gains half its maximum essence.
TEST_F(SkillNumbersTest, TheColossusGainsHalfItsMaximumEssence) {
    me().currentEssence = 0;
    perform(S::COLOSSUS);
    world->stepFrames(240);
    EXPECT_EQ(reports, 1);
    EXPECT_DOUBLE_EQ(me().currentEssence, me().maxEssence / 2);
}

}  // namespace game::test
