/*
 * Lands blows on the enemy and checks what becomes of them: level, health, armour, limbs, spirit
 * and splats. Usually strike gives the hero's skill to doTakeDamage and lets a second pass, so
 * that the waits inside are over before the record and the splats collected by the arena are read.
 * The dice are plain fields, so a case chooses its hit level or a talent's success by writing a
 * roll. Other tests call getDamageLevel, checkArmourAbsorbed or doLoseLimb directly to look at one
 * step alone.
 */
#include "DamageTestWorld.h"

#include "game/battle/DamageIntake.h"

#include "game/characters/DamageLevel.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/SkillSystem.h"
#include "game/globals/GlobalVars.h"
#include "game/tomes/Animations.h"
#include "game/tomes/DamageTypes.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/tomes/TomeOfStatusEffects.h"
#include "game/tomes/TomeOfTalents.h"

#include <functional>
#include <optional>

namespace game::test {

namespace {
using S = TomeOfSkills::skills;
using SE = TomeOfStatusEffects::statusEffectTypes;
using L = DamageTypes::damageLevels;
using A = Animations::animNames;
}  // namespace

// The hero strikes the enemy; both start bare, with 1000 health.
class DamageIntakeTest : public DamageTestWorld {
protected:
    void SetUp() override {
        DamageTestWorld::SetUp();
        startBare();
        // Above any critical chance (at most 90), below the trivial rolls.
        victim().diceRoll = 94;
        // Talents succeed on a second roll at or below their amount, so 100 keeps them quiet until
        // a case lowers it.
        victim().diceRoll2 = 100;
        hero->diceRoll = 50;
        // The trickster's taunt reads the attacker's own second roll, so this one is kept high as
        // well.
        hero->diceRoll2 = 100;
        // The victim takes over the attacker's area, so by default only armour on the head can
        // meet a blow.
        hero->attackArea = "head";
    }
    // Puts an item on without the equip call. An armour of 0 means the item keeps the value it
    // came with. Returns the item so that a test can read what is left of it.
    static InventoryItemPtr wear(GladiatorObject& r, std::int64_t id, double armour = 0) {
        auto item = r.myInventory->addItemToInventoryByID(id);
        item->itemEquipped = true;
        // Has to be written before the tally below, or the totals would still hold the item's
        // original armour.
        if (armour > 0) item->itemCurrentArmour = static_cast<std::int64_t>(armour);
        r.myInventory->updateEquippedItems();
        r.myInventory->tallyArmourValues();
        return item;
    }
    Gladiator& victim() { return *enemy; }
    GladiatorObject& victimRecord() { return *enemy->myGladiatorObject; }
    // Equipment changes recompute the maximum, so the tests set it after them.
    static void health(GladiatorObject& r, double h) {
        // The maximum is always 1000, so a health of 350 is 35 % and one per cent is 10.
        r.maxHealth = 1000;
        r.currentHealth = h;
    }
    // The hero's skill hits the enemy for amt; the intake's waits pass.
    void strike(std::int64_t skillID, double amt) {
        hero->currentSkill = skillOf(hero, skillID);
        // Only the damage splats are cleared. Blood sizes and status splats pile up over the blows
        // of a test, and some checks rely on that.
        splatArena.splats.clear();
        routines::doTakeDamage(*enemy, hero->currentSkill, amt);
        // Without this second the checks would read the record and the splats in the middle of the
        // intake.
        world->advanceSeconds(1.0);
    }
    // Needs a blow that left a splat: an immune victim leaves none, and the back of an empty list
    // is undefined.
    [[nodiscard]] const DamageSplatInfo& lastSplat() const { return splatArena.splats.back().splat; }
};

TEST_F(DamageIntakeTest, HealthLostByLevelAndBonuses) {
    // Keeps a grievous hit from taking a limb, which would add its own effects to the numbers
    // checked here.
    GlobalVars::get().settings().allowLimbLoss = false;
    struct Case {
        std::int64_t roll;
        std::int64_t weapon;  // 0: unarmed
        double health;
        std::string_view level;
        const char* why;
    };
    // A low roll is a bad one for the victim: 1 is grievous and 97 trivial. The weapon's 20 % is
    // added after the level's factor: 100 x 1.5 x 1.2 = 180, leaving 820.
    const Case cases[] = {
        {1, 0, 820, L::GRIEVOUS, "100 x 1.5 = 150, unarmed counts as a sword: +20 % = 180"},
        {97, 0, 970, L::TRIVIAL, "100 x 0.25 = 25 (rounded up), +20 % = 30"},
        {1, 10301, 850, L::GRIEVOUS, "a club without armour to beat: 150"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        auto& h = *hero->myGladiatorObject;
        // The cases share one world, so the last case's weapon comes off before the next goes on.
        strip(h);
        if (c.weapon) wear(h, c.weapon);
        health(victimRecord(), 1000);
        victim().diceRoll = c.roll;
        strike(S::ATTACK_MEDIUM, 100);
        EXPECT_EQ(victimRecord().currentHealth, c.health);
        EXPECT_EQ(lastSplat().level, c.level);
        EXPECT_EQ(lastSplat().value, 1000 - c.health) << "the splat shows what was lost";
        EXPECT_EQ(lastSplat().diceRoll, c.roll);
    }
    // The list was never cleared, so its front belongs to the first blow, the grievous one; moving
    // that row would break this check.
    EXPECT_EQ(splatArena.bloodSizes.front(), TomeOfKnowledge::shakeSizes::HUGE) << "grievous: huge blood";
}

TEST_F(DamageIntakeTest, TheAttackersCriticalChanceDecides) {
    const std::int64_t axeID = oneHandedAxe();
    // An id of 0 stands for no axe found, and wearing it would make no sense.
    ASSERT_NE(axeID, 0);
    struct Case {
        bool attackerHoldsTheAxe;
        std::string_view level;
        const char* why;
    } cases[] = {
        {true, L::CRITICAL, "the attacker's axe lifts its chance above the roll"},
        {false, L::REGULAR, "the victim's own axe does not"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        strip(*hero->myGladiatorObject);
        strip(victimRecord());
        wear(c.attackerHoldsTheAxe ? *hero->myGladiatorObject : victimRecord(), axeID);
        hero->currentSkill = skillOf(hero, S::ATTACK_MEDIUM);
        // Each chance is asked with the other fighter as opponent, after the axe has been put on,
        // so both include the equipment of this case.
        const double attackers = hero->myGladiatorObject->getCriticalHitChance(&victimRecord());
        const double victims = victimRecord().getCriticalHitChance(hero->myGladiatorObject.get());
        // A roll between the two chances.
        victim().diceRoll = static_cast<std::int64_t>(std::min(attackers, victims)) + 1;
        // Makes sure the roll really lies between the two; if the axe added too little, the case
        // would prove nothing.
        ASSERT_LT(static_cast<double>(victim().diceRoll), std::max(attackers, victims));
        EXPECT_EQ(routines::getDamageLevel(victim(), 100).level, c.level);
    }
}

// Each row gives one side a talent or an effect and states all that may change: the victim's
// health and essence, the attacker's health and the stun. A talent that leaks into the wrong
// number fails here too.
TEST_F(DamageIntakeTest, TalentsOfBothSidesToTheDigit) {
    GlobalVars::get().settings().allowLimbLoss = false;
    using T = TomeOfTalents;
    struct Case {
        std::int64_t skill;
        double amt;
        std::function<void()> setup;
        std::optional<double> victimHealth;  // none: a stun before the blow recomputes the record
        double victimEssence, attackerHealth;
        bool stunned;
        const char* why;
    };
    // Unarmed, the attacker counts as holding a sword: +20 % on what gets through.
    const auto talent = [](Gladiator* g, std::int64_t id, double amount) {
        auto& talents = *g->myGladiatorObject->myTalents;
        // The second number is the rank, always 1; the third argument of the lambda is only the
        // amount that rank is expected to give.
        talents.addTalent(id, 1);
        // The amount is read from the combined talents, so without this call the added one would
        // not count.
        talents.combineOriginalAndBonusTalents();
        // Ties the row's arithmetic to the talent table: if the amount there changes, this fails
        // rather than an unexplained health value. A failed ASSERT leaves only this lambda, so the
        // blow is still struck.
        ASSERT_EQ(g->myGladiatorObject->getTalentAmount(id).first, amount);
    };
    // The victim starts with 1000 health and the attacker with 500. In the reasons, 1 + 2 % means
    // one point plus two per cent, not three per cent: blood magic on 120 is 1 + 2.4, which brings
    // the caster to 503.
    const Case cases[] = {
        {S::ATTACK_MEDIUM, 100, {}, 880, 100, 500, false, "no talent: 100, +20 = 120"},
        {S::ATTACK_MEDIUM, 100, [&] { bear(victimRecord(), SE::UNYIELDING); }, 940, 100, 500, false,
         "unyielding halves first: 50, +10"},
        {S::ATTACK_MEDIUM, 100,
         [&] {
             bear(victimRecord(), SE::UNYIELDING);
             bear(*hero->myGladiatorObject, SE::ANGUISHED);
         },
         970, 100, 500, false, "an anguished attacker halves again: 25, +5"},
        {S::ATTACK_MEDIUM, 100,
         [&] {
             talent(hero, T::ULTIMATE_WARRIOR, 10);
             // Three hits at 10 % each make 130; the sword's 20 % of that is 26, so 156 is lost.
             hero->hitsInARow = 3;
         },
         844, 100, 500, false, "ultimate warrior: +10 % a hit in a row: 130, +26"},
        {S::ATTACK_MEDIUM, 100,
         [&] {
             talent(hero, T::CONCUSSIVE_BLOWS, 2);
             // The roll may equal the amount: 2 against 2 still stuns. The health loss is that of
             // a plain blow.
             victim().diceRoll2 = 2;
         },
         880, 100, 500, true, "concussive blows stun on a second roll at most 2"},
        {S::BURP, 100,
         [&] {
             talent(hero, T::TRICKSTER, 33);
             // This is the hero's roll, whereas the other talents' rolls in this table are read
             // from the victim.
             hero->diceRoll2 = 33;
         },
         760, 100, 500, false, "the trickster's taunt doubles on its own roll: 200, +40"},
        {S::BURP, 100,
         [&] {
             talent(hero, T::TRICKSTER, 33);
             hero->diceRoll2 = 34;
         },
         880, 100, 500, false, "but not on a roll above 33"},
        {S::WAIL, 50,
         [&] {
             talent(hero, T::VIRTUOSO, 1);
             // The amount of the blow, 50, plays no part any more: all 1000 health goes.
             victim().diceRoll2 = 1;
         },
         0, 100, 500, false, "virtuoso kills an ordinary opponent outright"},
        {S::WAIL, 50,
         [&] {
             talent(hero, T::VIRTUOSO, 1);
             victim().diceRoll2 = 1;
             // Here the talent replaces the blow by a share of the maximum health: 10 % of 1000 is
             // 100 in place of 50, and the sword's bonus still comes on top.
             victimRecord().championID = Gladiator::ULTRATUS_OMEGA;
         },
         880, 100, 500, false, "Ultratus Omega only to 10 %: 100, +20"},
        {S::WAIL, 50,
         [&] {
             talent(hero, T::VIRTUOSO, 1);
             victim().diceRoll2 = 1;
             // The grand champion has a field of its own, apart from the championID used in the
             // rows around it.
             victimRecord().grandChampionID = 1;
         },
         760, 100, 500, false, "a grand champion to 20 %: 200, +40"},
        {S::WAIL, 50,
         [&] {
             talent(hero, T::VIRTUOSO, 1);
             victim().diceRoll2 = 1;
             // An ordinary champion number gets the largest share, 25 %; the special number above
             // gets only 10 %.
             victimRecord().championID = 3;
         },
         700, 100, 500, false, "an arena champion to 25 %: 250, +50"},
        {S::WAIL, 50,
         [&] {
             talent(hero, T::VIRTUOSO, 1);
             victim().diceRoll2 = 1;
             // In multiplayer even an opponent without any title is spared the outright kill and
             // loses the same 300 as an arena champion.
             splatArena.multiplayer = true;
         },
         700, 100, 500, false, "and anyone in a multiplayer battle"},
        {S::WAIL, 100,
         [&] {
             talent(hero, T::GUITAR_GOD, 2);
             victim().diceRoll2 = 2;
         },
         std::nullopt, 100, 500, true, "the guitar god stuns on a sonic hit"},
        {S::WAIL, 100,
         [&] {
             talent(hero, T::CAPTIVATION, 4);
             // A maximum different from the current essence shows which one is used: 1 + 4 % of
             // 200 is 9, leaving 91; taken from the current 100 it would leave 95.
             victimRecord().maxEssence = 200;
             victimRecord().currentEssence = 100;
         },
         880, 91, 500, false, "captivation drains 1 + 4 % of the maximum essence"},
        {S::FIRE_BALL_1, 100,
         [&] {
             talent(hero, T::WILD_MAGIC, 3);
             // The bonus comes before the sword's: 100 + 50 = 150, then 30 more.
             victim().diceRoll2 = 3;
         },
         820, 100, 500, false, "wild magic adds half to a spell: 150, +30"},
        {S::FIRE_BALL_1, 100,
         [&] {
             talent(hero, T::WILD_MAGIC, 3);
             victim().diceRoll2 = 4;
         },
         880, 100, 500, false, "not above its amount"},
        {S::FIRE_BALL_1, 100, [&] { talent(hero, T::BLOOD_MAGIC, 2); }, 880, 100, 503, false,
         "blood magic heals the caster 1 + 2 % of the 120 shown"},
        {S::ATTACK_MEDIUM, 100,
         [&] {
             talent(enemy, T::EXCELSIOR, 2);
             // A roll of 5 is low enough for a critical hit but not a grievous one. 150 is lost
             // and 21 comes back: 1000 - 150 + 21 = 871.
             victim().diceRoll = 5;
         },
         871, 100, 500, false, "excelsior: a critical 125, +25, then 1 + 2 % of 1000 back"},
        {S::ATTACK_MEDIUM, 100,
         [&] {
             talent(enemy, T::SOLAR_TECH, 2);
             victim().diceRoll = 5;
         },
         871, 100, 500, false, "solar tech the same"},
        {S::ATTACK_MEDIUM, 100, [&] { talent(enemy, T::EXCELSIOR, 2); }, 880, 100, 500, false,
         "but only after a critical or grievous hit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TearDown();
        SetUp();
        auto& v = victimRecord();
        // Set before the case's preparation, so that the captivation row can put in its own
        // essence.
        v.maxEssence = 100;
        v.currentEssence = 100;
        // Well below the maximum, so that blood magic has room to heal.
        hero->myGladiatorObject->currentHealth = 500;
        // Rows without a preparation hold an empty function, and calling one throws.
        if (c.setup) c.setup();
        strike(c.skill, c.amt);
        if (c.victimHealth) {
            EXPECT_EQ(v.currentHealth, *c.victimHealth);
        }
        EXPECT_EQ(v.currentEssence, c.victimEssence);
        EXPECT_EQ(hero->myGladiatorObject->currentHealth, c.attackerHealth);
        // The check returns a number, and anything above zero means the effect is on.
        EXPECT_EQ(v.myStatusEffects->checkForStatusEffect(SE::STUNNED) > 0, c.stunned);
    }
}

TEST_F(DamageIntakeTest, ArmourTakesTheHitWholeOrPassesItOn) {
    auto& v = victimRecord();
    struct Case {
        double armour;  // the helmet's armour left
        double amt;
        double health;
        double armourAfter;
        std::string_view level;
        const char* why;
    };
    // In the second row the hit is 20 more than the helmet has left, yet health stays at 200: the
    // excess is lost together with the piece.
    const Case cases[] = {
        {200, 50, 200, 150, L::ARMOUR, "a piece that holds stops the rest"},
        {30, 50, 200, 0, L::ARMOUR, "a piece that breaks swallows the whole hit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        strip(v);
        auto helmet = wear(v, 1001, c.armour);
        // Below the maximum a breaking piece recomputes.
        health(v, 200);
        // The hit comes out of the helmet alone, 200 - 50 = 150, without the sword's 20 %, which
        // applies to what reaches health.
        strike(S::ATTACK_MEDIUM, c.amt);
        EXPECT_EQ(v.currentHealth, c.health);
        EXPECT_EQ(helmet->itemCurrentArmour, c.armourAfter);
        EXPECT_EQ(lastSplat().level, c.level);
        EXPECT_EQ(lastSplat().value, c.amt) << "the splat shows the damage before armour";
    }
    // Reads the splat of the loop's last blow, so the breaking row has to stay last.
    EXPECT_NE(lastSplat().text.find("Broken"), std::string::npos) << "the broken piece is named";

    strip(v);
    wear(v, 2001, 100);  // a breastplate: nothing on the head
    // The health is full again so that the 60 lost shows as 940.
    health(v, 1000);
    strike(S::ATTACK_MEDIUM, 50);
    EXPECT_EQ(v.currentHealth, 940) << "armour elsewhere does not cover the head: 50 + 20 %";
}

TEST_F(DamageIntakeTest, ArmourAbsorptionRules) {
    auto& v = victimRecord();
    auto& h = *hero->myGladiatorObject;
    wear(v, 2001, 100);
    hero->attackArea = "torso";
    // Called directly, without a skill and without doTakeDamage, so the result is what armour
    // leaves over before any health is touched. The plate goes from 100 to 60.
    ArmourAbsorption r = routines::checkArmourAbsorbed(*enemy, nullptr, 40);
    EXPECT_EQ(r.damageLeft, 0);
    EXPECT_FALSE(r.damaged.empty());
    EXPECT_TRUE(r.broken.empty());
    EXPECT_EQ(enemy->attackArea, "torso") << "the victim takes the attacker's area";
    // An empty area is not the same as an unarmoured one: nothing is looked up, the plate keeps
    // its 60 and the 40 comes back whole.
    hero->attackArea.reset();
    r = routines::checkArmourAbsorbed(*enemy, nullptr, 40);
    EXPECT_EQ(r.damageLeft, 40) << "an opponent that never aimed names no area, and no armour covers none";
    hero->attackArea = "torso";

    wear(h, 10301);  // a club
    wear(v, 1001, 100);
    r = routines::checkArmourAbsorbed(*enemy, nullptr, 100);
    // The plate had 60 left after the first call, so 40 of 100 passes, and 40 x 1.2 = 48. The
    // club's bonus depends on armour still being worn somewhere, here the helmet.
    EXPECT_EQ(r.damageLeft, 48) << "the plate breaks, 40 gets through; the helmet holds, so the club adds 20 %";
    EXPECT_FALSE(r.broken.empty());
    r = routines::checkArmourAbsorbed(*enemy, nullptr, 100);
    // The broken plate counts as no armour, but the intact helmet still earns the club its bonus:
    // 100 x 1.2.
    EXPECT_EQ(r.damageLeft, 120) << "nothing left on the torso: the whole hit, and the club's bonus";
    hero->attackArea = "head";
    // The helmet's 100 comes off and 50 is left over. The bonus is decided after the piece has
    // broken, when nothing armoured remains.
    r = routines::checkArmourAbsorbed(*enemy, nullptr, 150);
    EXPECT_EQ(r.damageLeft, 50) << "the last armour breaks: no bonus any more";

    // A shield block sends the hit to the shield alone, and a breaking shield passes nothing on.
    strip(v);
    wear(v, 2001, 100);
    auto shield = wear(v, 7001, 10);
    bear(v, SE::SHIELD_BLOCK);
    // Without the club no bonus can blur the shield's result.
    strip(h);
    r = routines::checkArmourAbsorbed(*enemy, nullptr, 50);
    // The hero still aims at the head; the block overrides that area on the victim's side only.
    EXPECT_EQ(enemy->attackArea, "shield");
    // 40 of the 50 is more than the shield could hold, but unlike a broken plate it passes none of
    // it on, and the breastplate is not asked.
    EXPECT_EQ(r.damageLeft, 0);
    EXPECT_FALSE(r.broken.empty());
    EXPECT_EQ(shield->itemCurrentArmour, 0);
    EXPECT_EQ(v.myStatusEffects->checkForStatusEffect(SE::SHIELD_BLOCK), 0) << "no intact shield: the block ends";
}

TEST_F(DamageIntakeTest, BypassingArmourIgnoresTheBonusesButKeepsTheSword) {
    auto& v = victimRecord();
    // Far more armour than the blow: if it were not bypassed, no health would be lost at all.
    wear(v, 1001, 500);
    hero->hitsInARow = 5;
    hero->myGladiatorObject->myTalents->addTalent(TomeOfTalents::ULTIMATE_WARRIOR, 1);
    hero->myGladiatorObject->myTalents->combineOriginalAndBonusTalents();
    // strike looks the skill up again, so the flag works only because skillOf gives back the same
    // skill object each time.
    auto skill = skillOf(hero, S::ATTACK_MEDIUM);
    health(v, 1000);
    skill->bypassArmour = true;
    strike(S::ATTACK_MEDIUM, 100);
    EXPECT_EQ(v.currentHealth, 880) << "100, no streak bonus, +20 % for the sword";
    // The flag sits on the shared skill and would otherwise carry over into the second blow.
    skill->bypassArmour = false;
    // Now that armour counts again, the helmet has to go, or it would swallow the blow and hide
    // the streak.
    strip(v);
    health(v, 1000);
    strike(S::ATTACK_MEDIUM, 100);
    // Five hits in a row at 10 % each make the 50 %.
    EXPECT_EQ(v.currentHealth, 820) << "the streak bonus: +50 %, then the sword: 150 x 1.2";
    EXPECT_TRUE(played("UltimateWarrior"));
}

TEST_F(DamageIntakeTest, ShieldsAndImmunityStopTheHit) {
    auto& v = victimRecord();
    bear(v, SE::IMPERVIOUS);
    health(v, 1000);
    strike(S::ATTACK_MEDIUM, 100);
    EXPECT_EQ(v.currentHealth, 1000);
    // Immunity is checked before anything is shown, so the blow leaves no damage splat, only the
    // sound or effect checked below.
    EXPECT_TRUE(splatArena.splats.empty());
    EXPECT_TRUE(played("Immune"));

    // The three protections share one world; a leftover effect would stop the next blow for the
    // wrong reason.
    v.myStatusEffects->clearAllStatusEffects();
    health(v, 1000);
    v.maxEssence = 500;
    v.currentEssence = 500;
    bear(v, SE::ESSENCE_SHIELD);
    strike(S::ATTACK_MEDIUM, 100);
    EXPECT_EQ(v.currentHealth, 1000);
    // The plain 100 is taken, without the sword's 20 %.
    EXPECT_EQ(v.currentEssence, 400) << "the shield takes it from essence";
    ASSERT_EQ(splatArena.splats.size(), 1U);
    EXPECT_EQ(lastSplat().splatTex, "essenceSplat");
    // Essence splats carry the change with its sign, whereas damage splats show the loss as a
    // positive number.
    EXPECT_EQ(lastSplat().value, -100);

    v.myStatusEffects->clearAllStatusEffects();
    health(v, 1000);
    // A victim about to detonate takes no damage; it only shows the status again.
    enemy->detonateTurnsLeft = 2;
    strike(S::ATTACK_MEDIUM, 100);
    EXPECT_EQ(v.currentHealth, 1000);
    // strike does not clear status splats, so a count of one also says that the two blows before
    // showed none.
    ASSERT_EQ(splatArena.statusSplats.size(), 1U);
    EXPECT_EQ(splatArena.statusSplats.front(), SE::DETONATING);
}

TEST_F(DamageIntakeTest, AFatalHitEndsTheBattleAndTheLevelSaysSo) {
    // With limbs on, the blow could take the head or torso, and then the victim would no longer be
    // able to yield.
    GlobalVars::get().settings().allowLimbLoss = false;
    victimRecord().currentHealth = 10;
    // 120 against a health of 10.
    strike(S::ATTACK_MEDIUM, 100);
    EXPECT_TRUE(victimRecord().checkIsDead());
    EXPECT_EQ(lastSplat().level, L::YIELD) << "a fighter with its head and torso may yield";
    EXPECT_EQ(enemy->currentAnimName, A::DEATH1) << "the death sequence began";
}

// The same set-up under a name of its own, for the tests that call doLoseLimb.
class LimbTest : public DamageIntakeTest {};

TEST_F(LimbTest, LegsGoOneAfterTheOther) {
    auto& v = victimRecord();
    enemy->startingFloorY = 620;
    // The result is a pair: the first part is empty when nothing came off, the second names the
    // area that was chosen.
    auto first = routines::doLoseLimb(*enemy, nullptr, 1, "legs");
    EXPECT_FALSE(first.first.empty());
    EXPECT_TRUE(v.lostFrontLeg);
    EXPECT_FALSE(enemy->upperLegLeftNode->isVisible());
    // The side is a preference only: with the front leg gone, side 1 falls through to the back
    // one.
    auto second = routines::doLoseLimb(*enemy, nullptr, 1, "legs");
    EXPECT_FALSE(second.first.empty());
    EXPECT_TRUE(v.lostBackLeg) << "the same side twice takes the other leg";
    EXPECT_TRUE(v.lostBothLegs);
    EXPECT_EQ(enemy->lostLimbAnimName, A::LOSE_BOTH_LEGS);
    // The floor is worked out from startingFloorY, 620 + 143 = 763, which is why the test sets
    // that first.
    EXPECT_EQ(enemy->floorY, 620 + 143) << "a fighter without legs sits lower";
    auto third = routines::doLoseLimb(*enemy, nullptr, 2, "legs");
    EXPECT_TRUE(third.first.empty());
    EXPECT_EQ(third.second, "legs");
    // A hit on legs already lost must not lower the fighter a second time.
    EXPECT_EQ(enemy->floorY, 620 + 143);

    enemy->regainAllLimbs();
    EXPECT_TRUE(enemy->upperLegLeftNode->isVisible());
    // Regrowing the limbs also has to undo the lowering, or the fighter would stand 143 too low.
    EXPECT_EQ(enemy->floorY, 620);
}

TEST_F(LimbTest, TheTorsoAndTheHeadAreFatal) {
    struct Case {
        int side;
        bool blood;
        std::int64_t species;
        std::string_view anim;
        bool heart;
        const char* why;
    };
    // The heart needs all three: side 2, blood, and a body that is not undead. Each further row
    // takes one of them away and ends with the spine.
    const Case cases[] = {
        {2, true, 1, A::HEART_ATTACK, true, "side 2 with blood tears the heart out"},
        {1, true, 1, A::SPINE_BROKEN, false, "side 1 breaks the spine"},
        {2, false, 1, A::SPINE_BROKEN, false, "so does a bloodless body"},
        {2, true, TomeOfSpecies::SPECIES_UNDEAD, A::SPINE_BROKEN, false, "and an undead one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        auto& v = victimRecord();
        // The cases share one victim, so fatality and heart are reset here; otherwise the first
        // row's heart would still be set in the next.
        v.fatality.reset();
        v.hasBlood = c.blood;
        v.speciesNum = c.species;
        enemy->heartAttack = false;
        (void)routines::doLoseLimb(*enemy, nullptr, c.side, "torso");
        EXPECT_TRUE(v.lostTorso);
        // The field may hold no value at all, which counts as not fatal.
        EXPECT_TRUE(v.fatality.value_or(false));
        EXPECT_EQ(enemy->lostLimbAnimName, c.anim);
        EXPECT_EQ(enemy->heartAttack, c.heart);
    }
    (void)routines::doLoseLimb(*enemy, nullptr, 1, "head");
    EXPECT_TRUE(victimRecord().lostHead);
    EXPECT_FALSE(enemy->headNode->isVisible());
}

TEST_F(LimbTest, TheSkillOrTheTurnChoosesTheLimb) {
    struct Case {
        std::int64_t skill;
        std::int64_t turn;
        std::string_view limb;
    };
    // Skills aimed at an area decide by themselves, whatever the turn. The medium attack names
    // none, so the turn number chooses: 4, 5, 6 and 7 give four different areas.
    const Case cases[] = {
        {S::ATTACK_LEGS, 1, "legs"},  {S::ATTACK_ARMS, 1, "arms"},   {S::ATTACK_TORSO, 1, "torso"},
        {S::ATTACK_HEAD, 1, "head"},  {S::ATTACK_MEDIUM, 4, "head"}, {S::ATTACK_MEDIUM, 5, "arms"},
        {S::ATTACK_MEDIUM, 6, "legs"}, {S::ATTACK_MEDIUM, 7, "torso"},
    };
    // The turn count is read through the arena, so the arena has to know the controller before
    // turnsPassed has any effect.
    splatArena.battleAI = ai;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limb);
        ai->turnsPassed = c.turn;
        auto& v = victimRecord();
        // All cases use one victim; its lost limbs are given back so that each choice starts from
        // a whole body.
        v.lostHead = v.lostTorso = v.lostFrontLeg = v.lostBackLeg = v.lostBothLegs = false;
        v.lostWeaponArm = v.lostShieldArm = v.lostBothArms = false;
        // No area is passed here, unlike in the other limb tests, so the routine has to find one
        // itself.
        EXPECT_EQ(routines::doLoseLimb(*enemy, skillOf(hero, c.skill).get(), 1).second, c.limb);
    }
}

TEST_F(LimbTest, ArmsGoAndThenOnlyTheArmourSuffers) {
    auto& v = victimRecord();
    (void)routines::doLoseLimb(*enemy, nullptr, 2, "arms");
    // Side 2 is the shield arm; asking for the same side again takes the weapon arm, as with the
    // legs.
    EXPECT_TRUE(v.lostShieldArm);
    (void)routines::doLoseLimb(*enemy, nullptr, 2, "arms");
    EXPECT_TRUE(v.lostWeaponArm);
    EXPECT_TRUE(v.lostBothArms);
    EXPECT_TRUE(routines::doLoseLimb(*enemy, nullptr, 1, "arms").first.empty());
    const auto hidden = enemy->getLostLimbNodes();
    // Losing the weapon arm hides the weapon too, which would otherwise hang in the air.
    EXPECT_NE(std::find(hidden.begin(), hidden.end(), enemy->weaponNode), hidden.end());
    EXPECT_NE(std::find(hidden.begin(), hidden.end(), enemy->upperArmRightNode), hidden.end());
}

}  // namespace game::test

namespace game::test {

TEST_F(DamageIntakeTest, ASecondWindIsShownByTheFighter) {
    GlobalVars::get().settings().allowLimbLoss = false;
    auto& v = victimRecord();
    v.myTalents->addTalent(TomeOfTalents::SECOND_WIND, 5);
    v.myTalents->combineOriginalAndBonusTalents();
    // A rescue is a draw; the seeded draws give one within a few blows.
    for (int i = 0; i < 200 && splatArena.statusSplats.empty(); ++i) {
        // A try without a rescue leaves the fighter dead, so it is brought back before the next
        // one.
        v.isDead = false;
        health(v, 10);
        // Goes to the record directly, past the intake: the rescue belongs to the loss of health,
        // whatever caused it.
        v.changeHealthValue(-100);
    }
    // If none of the 200 tries had rescued it, the fighter would be dead here and the test would
    // fail rather than loop on.
    EXPECT_FALSE(v.checkIsDead());
    EXPECT_EQ(v.currentHealth, 1 + 500) << "back from 1 with half the maximum";
    // The loop ends with the first status splat, so there is exactly one.
    ASSERT_EQ(splatArena.statusSplats.size(), 1U);
    EXPECT_EQ(splatArena.statusSplats.front(), SE::SECOND_WIND);
    // The celebration starts only after a wait, so it cannot be checked right after the rescue.
    world->advanceSeconds(1.2);
    EXPECT_EQ(enemy->currentAnimName, A::CELEBRATE4);
}

TEST_F(DamageIntakeTest, VortexDoublesAnElementalTick) {
    auto& v = victimRecord();
    auto& h = *hero->myGladiatorObject;
    h.myTalents->addTalent(TomeOfTalents::VORTEX, 1);
    h.myTalents->combineOriginalAndBonusTalents();
    health(v, 1000);
    // Without resistance nothing is taken off the tick, so the two calls can be compared exactly.
    v.fireResist = 0;
    // The roll is the victim's, though the talent is the inflicter's. 100 misses and 1 succeeds,
    // and nothing else differs between the two ticks.
    enemy->diceRoll2 = 100;
    const double plain = v.takeElementalDamage("fire", h);
    enemy->diceRoll2 = 1;
    const double doubled = v.takeElementalDamage("fire", h);
    EXPECT_EQ(doubled, 2 * plain);
    world->advanceSeconds(0.6);
    EXPECT_TRUE(played("AlteredReality")) << "the inflicter shows its bonus mark";
}

}  // namespace game::test

namespace game::test {

// A blow can reach a fighter whose opponent link is gone (a partner tagged out, the other side
// freed): every rule that reads the attacker checks it first, and after the intake's wait the
// attacker is read only if it is still there.
TEST_F(DamageIntakeTest, ABlowWithNoAttackerLinkIsTakenWhole) {
    GlobalVars::get().settings().allowLimbLoss = false;
    // Either there is no attacker from the start, or it vanishes between the blow and the end of
    // the intake's waits.
    enum class Link { none, freedDuringTheBlow };
    struct Case {
        std::int64_t skill;
        Link link;
        std::int64_t roll;  // the victim's defence roll
        double health;
        const char* why;
    };
    // Without an attacker nothing is critical; no weapon counts as a sword: +20 %.
    const Case cases[] = {
        {S::TAUNT, Link::none, 94, 988, "a taunt reads the attacker's second roll: 10, +2"},
        {S::WAIL, Link::none, 94, 988, "a sonic blow asks the attacker's virtuoso and guitar god"},
        {S::FIRE_BALL_1, Link::none, 94, 988, "a spell asks its wild magic and blood magic"},
        {S::ATTACK_MEDIUM, Link::none, 94, 988, "a plain blow"},
        {S::ATTACK_MEDIUM, Link::none, 1, 982, "a grievous blow: 15, +3, and the limb rule asks for primal rage"},
        {S::ATTACK_MEDIUM, Link::freedDuringTheBlow, 94, 988,
         "the attacker freed while the blow lands: its runes and knockback are not read"},
        {S::ATTACK_MEDIUM, Link::freedDuringTheBlow, 1, 982, "nor its grievous blow's limb rule"},
    };
    // Without a link the blow of 10 ends as 12, leaving 988. A grievous one is 10 x 1.5 x 1.2 =
    // 18, leaving 982.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        health(victimRecord(), 1000);
        victim().diceRoll = c.roll;
        Gladiator* striker = nullptr;
        if (c.link == Link::freedDuringTheBlow) {
            // A third fighter is used as the attacker, because the hero is needed again in the
            // later cases and must not be freed.
            striker = addActor(false, "Stranger");
            striker->skinGladiator(makeRecord());
            striker->attackArea = "head";
            striker->arena = &splatArena;
            striker->currentSkill = skillOf(striker, c.skill);
        } else {
            hero->currentSkill = skillOf(hero, c.skill);
        }
        // Stays null in the cases without a link, while the skill still comes from the hero: a
        // blow can outlive the link to the one who struck it.
        enemy->myEnemyGladiator = striker;
        // strike is not used here, since it lets a whole second pass and the attacker has to go
        // before that.
        routines::doTakeDamage(*enemy, striker ? striker->currentSkill : hero->currentSkill, 10);
        if (striker) {
            striker->queueFree();
            // queueFree only marks the node; the frame removes it while the intake is still
            // waiting.
            world->stepFrames(1);
        }
        world->advanceSeconds(1.0);
        EXPECT_EQ(victimRecord().currentHealth, c.health);
        // The victim lives on into the next case, so its link must not keep pointing at a freed
        // fighter.
        enemy->myEnemyGladiator = hero;
    }
}

}  // namespace game::test

namespace game::test {

// The victim's spirit falls with the attacker's streak, by the hit's level.
TEST_F(DamageIntakeTest, TheVictimsSpiritFallsWithTheAttackersStreak) {
    GlobalVars::get().settings().allowLimbLoss = false;
    struct Case {
        std::int64_t roll;
        double helmetArmour;  // 0: none worn
        double spiritLost;    // in spirit units
        const char* why;
    };
    // With three hits in a row a regular hit costs 0.5 + 0.3 = 0.8 units, and one stopped by
    // armour half of that, 0.25 + 0.15 = 0.4.
    const Case cases[] = {
        {94, 0, 0.5 + 0.1 * 3, "a regular hit: 0.5 + 0.1 a hit in a row"},
        {1, 0, 2, "a grievous hit: two units, whatever the streak"},
        {94, 500, 0.25 + 0.05 * 3, "armour takes it all: 0.25 + 0.05 a hit in a row"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        strip(victimRecord());
        // 500 armour against a blow of 100: the piece holds, so the whole hit counts as absorbed.
        if (c.helmetArmour > 0) wear(victimRecord(), 1001, c.helmetArmour);
        health(victimRecord(), 1000);
        victim().diceRoll = c.roll;
        // Starts at zero so that the value read afterwards is this blow's share alone.
        victim().tempSpiritAmt = 0;
        hero->hitsInARow = 3;
        strike(S::ATTACK_MEDIUM, 100);
        // A loss is negative and scaled by the record's size of one unit. The comparison allows
        // for rounding, as 0.1 x 3 is not exact in binary.
        EXPECT_DOUBLE_EQ(victim().tempSpiritAmt, -c.spiritLost * victimRecord().spiritUnits);
    }
}

}  // namespace game::test

namespace game::test {

// Heart of valour makes the hit critical while the attacker's health is at most its amount.
TEST_F(DamageIntakeTest, HeartOfValourHoldsUpToItsAmount) {
    auto& talents = *hero->myGladiatorObject->myTalents;
    talents.addTalent(TomeOfTalents::HEART_OF_VALOUR, 1);
    talents.combineOriginalAndBonusTalents();
    // The limit of 35 is what the two health values below are built around.
    ASSERT_EQ(hero->myGladiatorObject->getTalentAmount(TomeOfTalents::HEART_OF_VALOUR).first, 35);
    hero->currentSkill = skillOf(hero, S::ATTACK_MEDIUM);
    struct Case {
        double health;  // of 1000
        std::string_view level;
        const char* why;
    };
    // 350 of 1000 is exactly 35 %, so the limit itself still counts. The victim's roll of 94 rules
    // out an ordinary critical, so the level can only come from the talent.
    const Case cases[] = {
        {350, L::CRITICAL, "at 35 % it holds"},
        {360, L::REGULAR, "at 36 % not"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        hero->myGladiatorObject->maxHealth = 1000;
        hero->myGladiatorObject->currentHealth = c.health;
        // Asks for the level only; no blow lands, so neither fighter changes between the cases.
        EXPECT_EQ(routines::getDamageLevel(victim(), 100).level, c.level);
    }
}

}  // namespace game::test
