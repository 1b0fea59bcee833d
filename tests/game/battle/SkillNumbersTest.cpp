// The skill routines' own numbers, family by family: distances, reach, armour pieces broken and
// the on-hit effects, each row an exact outcome.

#include "SkillRoutineWorld.h"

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

}  // namespace game::test
