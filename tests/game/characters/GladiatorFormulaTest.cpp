// The record's formulas against the worked numbers of the rules.

#include "CharacterTestWorld.h"

#include "game/characters/GladiatorObject.h"
#include "game/tomes/ArenaRules.h"
#include "game/tomes/TomeOfArtefacts.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfTalents.h"

#include <cmath>

namespace game::test {

using Formula = CharacterTestWorld;
using T = TomeOfTalents::talents;

namespace {

// Writes one value straight into the eight totals by walking a list of their addresses. The base
// statistics stay as they were, so a recompute such as updatePrimaryStats would work the totals
// out afresh; call this just before the formula under test.
void setAllTotals(GladiatorObject& g, double v) {
    for (double* t : {&g.totalStrength, &g.totalAgility, &g.totalIntellect, &g.totalVitality,
                      &g.totalAttack, &g.totalDefence, &g.totalStamina, &g.totalCharisma}) {
        *t = v;
    }
}

// Weight and height at the middle of their ranges: no body bonuses.
void neutralBody(GladiatorObject& g) {
    // 110 lies halfway between 60 and 160, as 200 below lies halfway between 150 and 250.
    // BodyBonuses expects four zeros at exactly this height and weight, so a test that calls this
    // helper sees its formula without them.
    g.minWeight = 60, g.maxWeight = 160, g.characterWeight = 110;
    g.minHeight = 150, g.maxHeight = 250, g.characterHeight = 200;
}

}  // namespace

// The plain row gives 4 + 4 + 8 = 16, and the automaton turns that into 32. For the arena champion
// the order of the steps counts: 16 + 20 = 36, then 20 percent more is 43.2, rounded to 43, while
// taking the percentage first would end at 39.2.
TEST_F(Formula, MaximumHealth) {
    struct Row {
        std::int64_t level;
        double vitality;
        std::int64_t species;
        std::int64_t championID;
        double expected;
        const char* why;
    };
    const Row rows[] = {
        {1, 1, TomeOfSpecies::SPECIES_HUMAN, 0, 16, "4 + 4 x level + 8 x vitality"},
        {1, 1, TomeOfSpecies::SPECIES_AUTOMATON, 0, 32, "an automaton doubles"},
        {1, 1, TomeOfSpecies::SPECIES_HUMAN, 5, 43, "an arena champion adds 20, then 20 percent (rounded)"},
        {10, 7, TomeOfSpecies::SPECIES_HUMAN, 0, 100, "4 + 40 + 56"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        auto g = bareRecord();
        // Without a neutral body the weight bonus could shift the result by up to 10 percent
        // either way.
        neutralBody(*g);
        g->characterLevel = r.level;
        g->totalVitality = r.vitality;
        g->speciesNum = r.species;
        g->championID = r.championID;
        EXPECT_EQ(g->getHealthValue(false), r.expected);
    }
}

TEST_F(Formula, WeightBonusLowersHealth) {
    auto g = bareRecord();
    g->characterLevel = 10;
    g->totalVitality = 7;  // 100 before the bonus
    // The bonus follows the place within the range and not the weight itself: 0 in a range of 0 to
    // 100 gives the same -10 that BodyBonuses expects for 60 in a range of 60 to 160.
    g->minWeight = 0, g->maxWeight = 100, g->characterWeight = 0;  // -10 percent
    // Asserted first, so that a change in the bonus is not mistaken for a change in the way health
    // applies it: 100 less 10 percent is 90.
    ASSERT_EQ(g->getCharacterWeightHealthBonus(), -10);
    EXPECT_EQ(g->getHealthValue(false), 90);
}

TEST_F(Formula, MaximumEssence) {
    auto g = bareRecord();
    // Level, stamina and intellect at 1 bring the formula to 60.8. The result is rounded to a
    // whole number, so an exact comparison of doubles holds.
    g->characterLevel = 1;
    g->totalStamina = 1;
    g->totalIntellect = 1;
    EXPECT_EQ(g->getEssenceValue(false), 61) << "60.8 rounded up";
}

TEST_F(Formula, ExperienceCurve) {
    // The curve does not rise from the start: level 2 asks for 72, less than the 75 of level 1,
    // and the growth begins there. Several rows stand on both sides of a larger step, such as 4 to
    // 5 (99 to 143), 9 to 10 and 19 to 20, so a boundary moved by one level shows up.
    const std::pair<std::int64_t, std::int64_t> rows[] = {
        {1, 75}, {2, 72}, {3, 86}, {4, 99}, {5, 143}, {9, 221}, {10, 270},
        {19, 473}, {20, 525}, {30, 810}, {40, 1125}, {79, 2178}};
    auto g = bareRecord();
    for (const auto& [level, expected] : rows) {
        SCOPED_TRACE(level);
        g->characterLevel = level;
        EXPECT_EQ(g->calculateNextXP(), expected);
    }
}

TEST_F(Formula, ExperienceStopsAtThresholdAndWhileLevelUpPending) {
    auto g = bareRecord();
    g->characterLevel = 2;
    // The threshold is worked out from the level, so the level has to be set before this call.
    // Level 2 gives 72, as in ExperienceCurve, and addXP measures against the stored nextXP.
    g->setNextXP();
    g->addXP(50);
    EXPECT_EQ(g->currentXP, 50);
    // 50 + 500 would be 550; what lies above 72 is not kept in currentXP. From here on currentXP
    // equals nextXP, which is the state that counts as a pending level-up.
    g->addXP(500);
    EXPECT_EQ(g->currentXP, 72) << "never above nextXP";
    g->addXP(5);
    EXPECT_EQ(g->currentXP, 72) << "nothing while a level-up is pending";
}

TEST_F(Formula, RewardExperienceFactorFollowsPlayerLevel) {
    auto player = makePlayer();
    auto winner = bareRecord();
    winner->characterLevel = 3;
    winner->setNextXP();
    struct Row { std::int64_t playerLevel; double expected; const char* why; };
    // The winner's threshold at level 3 is 86, and that is the reward for a level 1 player
    // whatever the score of 100 says. From then on the score is multiplied by the factor: 100 x
    // 1.0, 100 x 0.7, 100 x 0.4.
    const Row rows[] = {
        {1, 86, "level 1: the winner's whole threshold"},
        {5, 100, "factor 1.0 up to level 5"},
        {40, 70, "factor 0.7 at level 40"},
        {80, 40, "factor floor 0.4"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        // getReward is not handed the player's level; it finds the player made by makePlayer, so
        // changing the level here is enough to move the factor.
        player->characterLevel = r.playerLevel;
        EXPECT_EQ(winner->getReward(100, false), r.expected);
    }
    // The player is still at level 80 from the last row, yet 37 gives the full 370: the factor
    // that lowers experience does not touch gold.
    EXPECT_EQ(winner->getReward(37, true), 370) << "gold is ten times the score";
}

TEST_F(Formula, DiscountsAndPrices) {
    struct Row {
        double charisma;
        bool festival;
        int festivalPercent;
        double amount;
        bool selling;
        double expected;
        const char* why;
    };
    // Charisma 30 makes b 14. Buying takes it off, 250 x 0.86 = 215, and selling adds it, 250 x
    // 1.14 = 285. On a festival day the percentages add up, 14 + 40 = 54, which leaves 250 x 0.46
    // = 115. However large the sum grows, a buyer still pays a tenth, here 25 of 250.
    const Row rows[] = {
        {30, false, 0, 250, false, 215, "b = 14: buying"},
        {30, false, 0, 250, true, 285, "b = 14: selling"},
        {30, true, 40, 250, false, 115, "festival adds its percent"},
        {102, true, 50, 250, false, 25, "never below 10 percent"},
        {1, false, 0, 100, false, 100, "charisma 1: no discount"},
        {1, false, 0, 100, true, 100, "charisma 1: no raise"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        auto g = bareRecord();
        g->totalCharisma = r.charisma;
        // Both festival fields live in the shared game object and not in the record, so they are
        // written for each row; otherwise a row would inherit the festival of the one before.
        game->isFestivalDay = r.festival;
        game->festivalDiscount = r.festivalPercent;
        EXPECT_EQ(g->getDiscount(r.amount, r.selling), r.expected);
    }
}

TEST_F(Formula, SaleCreditAndSkillCost) {
    auto g = bareRecord();
    g->gold = 0;
    InventoryItem sold;
    sold.itemGoldCost = 100;
    // The credit is a tenth of this final cost, 9.6 rounded up to 10. Gold starts at 0, so the
    // balance checked below is the credit itself.
    sold.itemFinalCost = 96;
    g->changeMoney(sold, true);
    EXPECT_EQ(g->gold, 10) << "ceil of 9.6";

    Skill skill;
    skill.skillTier = 3;
    EXPECT_EQ(g->getSkillCost(skill), 36);
    skill.skillTier = 100;
    EXPECT_EQ(g->getSkillCost(skill), 1000) << "at most 1000 stars";

    InventoryItem starItem;
    starItem.itemStarCost = 40;
    // A charisma this high cuts gold prices deeply, so a star price that went through getDiscount
    // would not stay at 40.
    g->totalCharisma = 102;
    EXPECT_EQ(g->getItemFinalCost(starItem), 40) << "star prices ignore charisma";
    g->gold = 200;
    // 200 - 500 stops at 0: gold does not go into debt.
    g->changeGold(-500);
    EXPECT_EQ(g->gold, 0);
}

TEST_F(Formula, PowerScore) {
    auto g = bareRecord();
    g->characterLevel = 1;
    // Written after the level and read directly by getPowerScore; no recompute runs in this test,
    // so the totals of 5 stand for both checks.
    setAllTotals(*g, 5);
    g->maxArmourTotal = 0.0;
    EXPECT_EQ(g->getPowerScore(false), 42);
    game->gameDifficultyLevel = 3;
    // Passing true brings the difficulty level into the score: at level 3 the same record rises
    // from 42 to 50.
    EXPECT_EQ(g->getPowerScore(true), 50) << "normal difficulty weighs statistics 1.25";
}

TEST_F(Formula, HitChanceFloorsAndAutoLand) {
    auto attacker = bareRecord();
    attacker->totalAttack = 1;
    struct Row { const char* skillName; double expected; };
    // The floor depends on the skill's name. A base chance of -200 pushes the sum far below it,
    // which leaves 30, 10 or 20, and a base of 500 pushes it over the cap of 99 that the three
    // skills share. The chance is the first member of the returned pair.
    const Row rows[] = {{"ATTACK_QUICK", 30}, {"ATTACK_POWER", 10}, {"ATTACK_MEDIUM", 20}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.skillName);
        Skill s;
        s.skillName = r.skillName;
        s.element = "none";
        EXPECT_EQ(attacker->getHitChance(-200, s).first, r.expected);
        EXPECT_EQ(attacker->getHitChance(500, s).first, 99) << "capped at 99";
    }
    // Set after the loop, because the rule would turn the floors into 100 as well. Its 100 also
    // goes past the cap of 99, which holds for computed chances.
    game->dailyArenaRules = {std::string(ArenaRules::arenaRules::RULE_ALL_HITS_AUTO_LAND)};
    Skill quick;
    quick.skillName = "ATTACK_QUICK";
    EXPECT_EQ(attacker->getHitChance(-200, quick).first, 100);
}

TEST_F(Formula, HitChanceStrengthBonusIsCapped) {
    auto attacker = bareRecord();
    // Attack 0 and a base of 10 keep the sum at 85, under the general cap of 99. The check
    // therefore sees the limit on the strength bonus and not the limit on the whole chance.
    attacker->totalAttack = 0;
    attacker->totalStrength = 200;
    Skill s;
    s.skillName = "ATTACK_MEDIUM";
    s.element = "physical";
    EXPECT_EQ(attacker->getHitChance(10, s).first, 85) << "10 + 0 + 75, not 100";
}

TEST_F(Formula, AlignmentAndHolyAmounts) {
    auto g = bareRecord();
    struct Row { std::int64_t alignment; double holy; double vsGood; double vsEvil; };
    // The holy amounts fit 10 plus 1.3 times the alignment, rounded up before the sign is dropped.
    // For 7, 9.1 becomes 10 and the result is 20; for -7, -9.1 becomes -9 and the result is 19;
    // for -5, -6.5 becomes -6 and the result is 16. Swapping the rounding and the sign would make
    // 7 and -7 equal.
    const Row rows[] = {{-7, 19, 40, 20}, {7, 20, 22, 44}, {1000, 1310, 200, 400}, {-5, 16, 40, 20}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.alignment);
        g->alignmentValue = r.alignment;
        EXPECT_EQ(g->getHolyAmt(), r.holy);
        // The larger amount goes to the opposite side: at -7 the record deals 40 to good and 20 to
        // evil, at 7 it deals 22 to good and 44 to evil. At 1000 the pair is 200 and 400.
        EXPECT_EQ(g->getPaladinDamage(true), r.vsGood);
        EXPECT_EQ(g->getPaladinDamage(false), r.vsEvil);
    }
}

TEST_F(Formula, BornAlignmentsAndConviction) {
    auto g = bareRecord();
    g->characterSubClassName = "THUG";
    // A stored 50 contradicts the subclass on purpose: for a THUG even a shift of 0 brings the
    // value back to -10.
    g->alignmentValue = 50;
    g->changeAlignment(0);
    EXPECT_EQ(g->alignmentValue, -10) << "born evil is restored on every recompute";
    g->changeAlignment(30);
    EXPECT_EQ(g->alignmentValue, -10) << "born evil ignores positive shifts";

    auto h = bareRecord();
    h->characterSubClassName = "SELLSWORD";
    h->myTalents->addTalent(T::CONVICTION, 2);
    // Talents are added first and then folded together by this call; every test here that adds
    // talents makes it before reading a result.
    h->myTalents->combineOriginalAndBonusTalents();
    h->changeAlignment(3);
    EXPECT_EQ(h->alignmentValue, 11) << "CONVICTION 2 (8) turns +3 into +11";
    // CONVICTION enlarges a shift in the direction it already has: -3 becomes -11, which takes 11
    // back to 0.
    h->changeAlignment(-3);
    EXPECT_EQ(h->alignmentValue, 0);
}

TEST_F(Formula, RestMoveJumpAndKnockback) {
    auto g = bareRecord();
    neutralBody(*g);
    g->totalVitality = 10;
    g->totalStamina = 10;
    // The flag picks what is restored: true asks for health, false for essence.
    EXPECT_EQ(g->getRestRecoveryAmt(true), 5) << "4.5 rounded up";
    EXPECT_EQ(g->getRestRecoveryAmt(false), 200);
    game->temperature = 0.7;
    EXPECT_EQ(g->getRestRecoveryAmt(false), 100) << "extreme heat halves essence";
    // The temperature belongs to the shared game object, so it is put back to keep the heat out of
    // the remaining checks.
    game->temperature = 0;

    g->totalAgility = 10;
    EXPECT_EQ(g->getMoveSpeed(), 8);
    EXPECT_NEAR(g->getJumpPower(), -16.8, 1e-9);
    g->lostFrontLeg = true;
    // A lost leg counts twice for the jump: speed falls from 8 to 4, which lowers the jump from
    // 16.8 to 12.4, and then a quarter of that is left. The tolerance is needed because numbers
    // such as 16.8 have no exact binary form.
    EXPECT_NEAR(g->getJumpPower(), -3.1, 1e-9) << "speed 4, jump 12.4 x 0.25";
    // The front leg stays lost as well. Both results now rest on their limits, a speed of 1 and a
    // jump of -2, so such a fighter can still shuffle and hop.
    g->lostBothLegs = true;
    EXPECT_EQ(g->getMoveSpeed(), 1) << "0.8 clamps to 1";
    EXPECT_EQ(g->getJumpPower(), -2);

    auto strong = bareRecord();
    auto foe = bareRecord();
    strong->totalStrength = 20;
    foe->totalDefence = 20;
    EXPECT_EQ(strong->getKnockbackPower(*foe), 9);
    strong->totalStrength = 4;
    foe->totalDefence = 40;
    // Defence outweighs strength tenfold here, and the push is still 6 and not zero.
    EXPECT_EQ(strong->getKnockbackPower(*foe), 6);
}

TEST_F(Formula, ParryChance) {
    auto g = bareRecord();
    // Height alone can move the parry chance by 3 either way, so the sum of 16 holds for a neutral
    // body.
    neutralBody(*g);
    g->totalStrength = 20;
    g->totalDefence = 10;
    EXPECT_EQ(g->getDefendChance(0, "parry").first, 16) << "5 + 11";
}

TEST_F(Formula, BodyBonuses) {
    auto g = bareRecord();
    g->minHeight = 150, g->maxHeight = 250;
    g->minWeight = 60, g->maxWeight = 160;
    struct Row { double height; double weight; std::int64_t parry, dodge, health, speed; };
    // Height drives parry and dodge with opposite signs, and weight does the same for health and
    // speed. The weight of 140 lies 60 percent of the way from the middle, 110, to the top, 160.
    // Health follows in a straight line, 6 of 10, but speed does not: it has already lost 18 of
    // 25.
    const Row rows[] = {
        {150, 60, -3, 3, -10, 25},
        {200, 110, 0, 0, 0, 0},
        {250, 140, 3, -3, 6, -18},
        {250, 160, 3, -3, 10, -25},
    };
    for (const auto& r : rows) {
        // The weight names the row because it differs in all four, while the height of 250 occurs
        // twice.
        SCOPED_TRACE(r.weight);
        g->characterHeight = r.height;
        g->characterWeight = r.weight;
        EXPECT_EQ(g->getCharacterHeightParryBonus(), r.parry);
        EXPECT_EQ(g->getCharacterHeightDodgeBonus(), r.dodge);
        EXPECT_EQ(g->getCharacterWeightHealthBonus(), r.health);
        EXPECT_EQ(g->getCharacterWeightSpeedBonus(), r.speed);
    }
}

TEST_F(Formula, StatPointAllowances) {
    auto g = bareRecord();
    g->characterLevel = 10;
    EXPECT_EQ(g->getBossPowerOrbs(), 33);
    g->grandChampionID = 1;
    // A grand champion gets 4 more boss orbs at the same level, 33 + 4.
    EXPECT_EQ(g->getBossPowerOrbs(), 37);
    EXPECT_EQ(g->getRegularPowerOrbsBase(), 28);
    g->myTalents->addTalent(T::BLISSFUL_IGNORANCE, 1);
    g->myTalents->combineOriginalAndBonusTalents();
    // The talent adds 50 to the regular base, 28 + 50.
    EXPECT_EQ(g->getRegularPowerOrbsBase(), 78);
    g->characterSubClassName = "FOOL";
    // Unlike the getters above, this call stores its result in powerOrbs, so the field is what
    // gets checked.
    g->resetPrimaryStats();
    EXPECT_EQ(g->powerOrbs, 15);
}

TEST_F(Formula, DifficultyScalesOpponentsOnly) {
    auto npc = bareRecord();
    auto player = bareRecord(true);
    game->gameDifficultyLevel = 1;
    npc->baseStrength = 5;
    player->baseStrength = 5;
    // The totals are stored values, so a changed setting shows after the next updatePrimaryStats.
    // That is why the call is repeated whenever this test alters a difficulty.
    npc->updatePrimaryStats();
    player->updatePrimaryStats();
    EXPECT_EQ(npc->totalStrength, 3) << "5 x 0.5 rounded up";
    EXPECT_EQ(player->totalStrength, 5);

    auto finalChampion = bareRecord();
    finalChampion->championID = 26;
    finalChampion->baseStrength = 10;
    // The champion numbered 26 has its own scale m: 10 x 0.5 = 5 with this setting, and 10 x 2.0 =
    // 20 with level 3 and boostChampions. Champion 5, under the latter settings, gets 2.2 and ends
    // at 22.
    game->bossDifficultyLevel = 2;
    finalChampion->updatePrimaryStats();
    EXPECT_EQ(finalChampion->totalStrength, 5) << "m = 0.5 below 1.0";
    game->bossDifficultyLevel = 3;
    game->boostChampions = true;
    finalChampion->updatePrimaryStats();
    EXPECT_EQ(finalChampion->totalStrength, 20) << "m = 2.0";
    auto champion = bareRecord();
    champion->championID = 5;
    champion->baseStrength = 10;
    champion->updatePrimaryStats();
    EXPECT_EQ(champion->totalStrength, 22) << "m = 2.2";
}

TEST_F(Formula, RecomputeRefillsOnlyOutsideCombat) {
    auto g = bareRecord();
    g->updateGladiatorStats();
    // Nothing that feeds the maximum changes after this point, so the last recompute has to arrive
    // at the same number.
    const double full = g->maxHealth;
    g->currentHealth = 3;
    g->currentEssence = 2;
    // A recompute also happens in the middle of a battle, for instance when a status effect is
    // added. If it refilled health there, it would undo the wounds.
    game->inCombat = true;
    g->updateGladiatorStats();
    EXPECT_EQ(g->currentHealth, 3);
    EXPECT_EQ(g->currentEssence, 2);
    game->inCombat = false;
    g->updateGladiatorStats();
    EXPECT_EQ(g->currentHealth, full);
    EXPECT_EQ(g->currentEssence, g->maxEssence);
    EXPECT_TRUE(g->mySkills->checkForSkill(TomeOfSkills::SURRENDER)) << "surrender comes back";
}

TEST_F(Formula, HealthChanges) {
    auto g = bareRecord();
    g->updateGladiatorStats();
    // Combat has to be on before the effects are added: adding one recomputes the record, and
    // outside combat that would refill the health of 5.
    game->inCombat = true;
    g->currentHealth = 5;
    g->myStatusEffects->addStatusEffectByName("poisoned", true, 1, 3);
    g->changeHealthValue(10);
    EXPECT_EQ(g->currentHealth, 5) << "poison stops healing";
    g->myStatusEffects->clearAllStatusEffects();
    g->myStatusEffects->addStatusEffectByName("galvanized", false, 1, 3);
    g->myTalents->addTalent(T::HEALING_EXPERT, 1);
    g->myTalents->combineOriginalAndBonusTalents();
    // Set after the effect, since a recompute would replace the maximum. It leaves room for the
    // full gain: 10 doubled twice is 40, and 5 + 40 = 45.
    g->maxHealth = 100;
    g->changeHealthValue(10);
    EXPECT_EQ(g->currentHealth, 45) << "doubled twice";
    g->changeHealthValue(-1000);
    EXPECT_TRUE(g->isDead) << "no rescue talents: death";
}

TEST_F(Formula, ArmourWearInNameOrder) {
    auto g = bareRecord();
    auto helmet = g->myInventory->addItemToInventoryByID(1001);
    auto plate = g->myInventory->addItemToInventoryByID(2001);
    ASSERT_TRUE(helmet && plate);
    helmet->itemCurrentArmour = 10;
    plate->itemCurrentArmour = 20;
    // The helmet absorbs 10 of the 15 and breaks; the remaining 5 go back to the caller, because
    // the other piece does not cover the head.
    auto r = g->myInventory->damageArmour("head", 15);
    EXPECT_EQ(r.amountLeft, 5) << "the breastplate is not on the head";
    EXPECT_EQ(helmet->itemCurrentArmour, 0);
    EXPECT_EQ(r.damagedText, r.brokenText);

    auto h = bareRecord();
    auto boots = h->myInventory->addItemToInventoryByID(6001);
    auto cape = h->myInventory->addItemToInventoryByID(8001);
    ASSERT_TRUE(boots && cape);
    // The names fix the order of wear, A before B. Of the 25 points the boots take 5 and break,
    // and the cape takes the other 20 and keeps 10.
    boots->itemName = "A boots";
    cape->itemName = "B cape";
    boots->itemCurrentArmour = 5;
    cape->itemCurrentArmour = 30;
    cape->itemEquipped = true;
    auto all = h->myInventory->damageArmour("all", 25);
    EXPECT_EQ(all.amountLeft, 0);
    EXPECT_EQ(boots->itemCurrentArmour, 0);
    EXPECT_EQ(cape->itemCurrentArmour, 10);

    auto fractional = bareRecord();
    auto piece = fractional->myInventory->addItemToInventoryByID(1001);
    piece->itemCurrentArmour = 5;
    EXPECT_DOUBLE_EQ(fractional->myInventory->damageArmour("head", 7.5).amountLeft, 2)
        << "5 - 7.5 is cut to -2: the fraction is lost";
}

// Names are compared on their first 20 characters, by character code; shown names in the other
// languages carry letters of two and more bytes.
TEST_F(Formula, ArmourWearOrderCountsCharacters) {
    struct Case {
        const char* addedFirst;
        const char* addedSecond;
        bool secondWornFirst;
        const char* why;
    };
    // In the French pair four accented letters come before the difference, so the 20th character
    // is the 24th byte in UTF-8. A cut at 20 bytes would find the names alike and hand the tie to
    // the newer piece, the opposite of what is expected.
    const Case cases[] = {
        {"B cape", "A boots", true, "plain names in character order"},
        {"Épaulière écaillée argentée", "Épaulière écaillée dorée", false,
         "the 20th character decides, though it lies past the 20th byte"},
        {"Плащ Чемпиона Арены", "Плащ Чемпиона Бури", false, "Cyrillic letters count once each"},
        {"Kettenhemd der Wacht Nord", "Kettenhemd der Wacht Ost", true,
         "alike for 20 characters: the newer piece, first in the inventory, wears first"},
        {"Zinnhelm", "Ärmel", false, "by character code: Ä comes after Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        auto g = bareRecord();
        auto first = g->myInventory->addItemToInventoryByID(1001);
        // The same item is added twice, so the name and the order of adding are what tells the two
        // pieces apart.
        auto second = g->myInventory->addItemToInventoryByID(1001);
        ASSERT_TRUE(first && second);
        first->itemName = c.addedFirst;
        second->itemName = c.addedSecond;
        for (auto* piece : {first.get(), second.get()}) {
            piece->itemEquipped = true;
            piece->itemCurrentArmour = 10;
        }
        // 4 is less than the 10 on either piece, so the first in order takes it whole, 10 - 4 = 6,
        // and the other keeps its 10.
        g->myInventory->damageArmour("all", 4);
        EXPECT_EQ(second->itemCurrentArmour, c.secondWornFirst ? 6 : 10);
        EXPECT_EQ(first->itemCurrentArmour, c.secondWornFirst ? 10 : 6);
    }
}

TEST_F(Formula, CriticalChance) {
    auto g = bareRecord();
    g->characterLevel = 80;
    g->totalVitality = 1;
    EXPECT_EQ(g->getCriticalHitChance(), 10) << "unarmed counts as a sword";
    auto foe = bareRecord();
    EXPECT_EQ(g->getCriticalHitChance(foe.get()), 9) << "less the record's own resistance";
    const std::int64_t axeID = oneHandedAxe();
    ASSERT_NE(axeID, 0);
    // The bonuses checked next depend on the axe being in the hand, so the test stops here if
    // adding it did not equip it.
    ASSERT_TRUE(g->myInventory->addItemToInventoryByID(axeID)->itemEquipped);
    EXPECT_EQ(g->getCriticalHitChance(), 30) << "10, +10 axe in hand, +10 axe special bonus";
    game->inCombat = true;
    g->myStatusEffects->addStatusEffectByName("battle_rage", false, 1, 3);
    // 90 + 10 would be 100, and the clamp holds it at 90. The arena rule below returns 100 all the
    // same, so it is not subject to that clamp.
    EXPECT_EQ(g->getCriticalHitChance(), 90) << "rage 90 plus the axe 10, clamped";
    game->dailyArenaRules = {std::string(ArenaRules::arenaRules::RULE_ALL_HITS_CRITICAL)};
    EXPECT_EQ(g->getCriticalHitChance(), 100);
}

TEST_F(Formula, HitChanceAgainstLimbLossAndRest) {
    auto attacker = bareRecord();
    attacker->totalAttack = 10;
    auto foe = bareRecord();
    // With defence and charisma at 0 the foe ignores nothing, so the first sum is the plain 50.
    // The two lost parts account for 20 of it.
    foe->totalDefence = 0;
    foe->totalCharisma = 0;
    foe->lostHead = true;
    foe->lostFrontLeg = true;
    Skill taunt;
    taunt.ID = TomeOfSkills::TAUNT;
    taunt.skillName = "TAUNT";
    taunt.element = "none";
    attacker->totalCharisma = 20;
    // 10 base + 10 attack + 10 charisma (taunts count as sonic) + 20 limb loss
    EXPECT_EQ(attacker->getHitChance(10, taunt, foe.get()).first, 50);
    game->inCombat = true;
    foe->characterLevel = 2;
    // Adding the effect recomputes the foe: its totals are 1 again, so it ignores 2 (1.35 up).
    foe->myStatusEffects->addStatusEffectByName("rest", false, 1, 2);
    // The doubling comes before the foe's share is taken off: 50 x 2 = 100, less 2 is 98, while
    // the other order would give 96. At level 1 the same effect doubles nothing, and 50 - 2 = 48
    // remains.
    EXPECT_EQ(attacker->getHitChance(10, taunt, foe.get()).first, 98) << "a resting foe doubles 50";
    foe->characterLevel = 1;
    EXPECT_EQ(attacker->getHitChance(10, taunt, foe.get()).first, 48) << "not at level 1";
}

TEST_F(Formula, WeaponPartDamageAndReach) {
    // Returns the ID of the first item row that meets the condition, or 0 if none does. The 0 is
    // spelled as std::int64_t because both return statements of a lambda must deduce the same
    // type.
    auto find = [&](auto pred) {
        for (const ItemRow& row : game->itemData) {
            if (pred(row)) return row.ID;
        }
        return std::int64_t{0};
    };
    const auto greatSwordID = find([](const ItemRow& r) { return r.itemWeaponType == "sword" && r.twoHands; });
    const auto swordID =
        find([](const ItemRow& r) { return r.itemWeaponType == "sword" && !r.twoHands && r.itemLevel == 1; });
    const auto polearmID = find([](const ItemRow& r) { return r.itemWeaponType == "polearm" && r.itemLevel == 1; });
    ASSERT_TRUE(greatSwordID && swordID && polearmID);

    auto g = bareRecord();
    g->characterLevel = 80;
    g->myTalents->addTalent(T::SWORD_MASTERY, 2);
    g->myTalents->combineOriginalAndBonusTalents();
    auto great = g->myInventory->addItemToInventoryByID(greatSwordID);
    // 6 - 20 is -14, which is raised to 0. The texts returned beside the number still list mastery
    // and penalty separately.
    auto [part, lines] = g->getWeaponHitChance(*great);
    EXPECT_EQ(part, 0) << "mastery 6 less a penalty of 20 stops at 0";
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("20"), std::string::npos) << "the entry still shows the penalty";

    auto h = bareRecord();
    h->characterLevel = 80;
    h->myTalents->addTalent(T::COMBATANT, 1);
    h->myTalents->combineOriginalAndBonusTalents();
    auto sword = h->myInventory->addItemToInventoryByID(swordID);
    // The expected damage is built from the item's own statistics, so the check does not depend on
    // the numbers of the sword that find happened to pick.
    const double base = static_cast<double>(
        TomeOfArtefacts::setItemDamage(TomeOfArtefacts::ItemStats::fromItem(*sword)));
    EXPECT_EQ(h->getWeaponDamage(sword.get()), base + std::round(base * 25 / 100)) << "COMBATANT 25 %";
    // A copy by value, so that marking it as held in the other hand leaves the equipped sword
    // untouched.
    InventoryItem offHand = *sword;
    offHand.inAltHand = true;
    EXPECT_EQ(h->getWeaponDamage(&offHand), std::ceil(base / 2)) << "half, rounded up, no COMBATANT";
    EXPECT_EQ(h->getWeaponDamage(nullptr), 1) << "no weapon still deals 1";

    h->setWeaponReach(600.0);
    EXPECT_EQ(h->weaponReach, 125) << "a quarter of 600, capped";
    auto pole = h->myInventory->addItemToInventoryByID(polearmID);
    ASSERT_TRUE(pole->itemEquipped);
    h->setWeaponReach(600.0);
    // The cap comes before the polearm factor: 600 / 4 = 150 is cut to 125, and 125 x 1.4 = 175.
    // Without the cap it would be 210.
    EXPECT_DOUBLE_EQ(h->weaponReach, 175) << "a polearm reaches 1.4 times as far";
    h->setWeaponReach(std::nullopt);
    EXPECT_DOUBLE_EQ(h->weaponReach, 175) << "no texture keeps the reach";
}

TEST_F(Formula, ResistancesEssenceRulesAndStatLimits) {
    auto g = bareRecord();
    g->myTalents->addTalent(T::FIRE_BONUS, 1);
    g->myTalents->addTalent(T::FIRE_PROTECTION, 2);
    g->myTalents->combineOriginalAndBonusTalents();
    g->getProtections();
    EXPECT_EQ(g->fireResist, 90) << "75 + 24 stops at 90";
    EXPECT_EQ(g->psychicResist, 0);

    g->maxEssence = 100;
    g->currentEssence = 50;
    game->dailyArenaRules = {std::string(ArenaRules::arenaRules::RULE_NO_ESSENCE_LOST)};
    g->changeEssenceValue(-30);
    EXPECT_EQ(g->currentEssence, 50) << "no essence is lost under the rule";
    g->changeEssenceValue(80);
    EXPECT_EQ(g->currentEssence, 100) << "gains count and stop at the maximum";

    // The mode lives in the GameModes singleton and must be set before checkMinMaxStats. Base and
    // total statistics are then held to at most 299, and the total of -4 is raised to 1.
    GameModes::get().setGameMode(GameModes::gameModes::MULTIPLAYER);
    g->baseStrength = 500;
    g->totalDefence = 1000;
    g->totalAgility = -4;
    g->checkMinMaxStats();
    EXPECT_EQ(g->baseStrength, 299);
    EXPECT_EQ(g->totalDefence, 299);
    EXPECT_EQ(g->totalAgility, 1);
}

TEST_F(Formula, FirstBloodKillsWithoutRescue) {
    auto g = bareRecord();
    g->updateGladiatorStats();
    game->inCombat = true;
    game->dailyArenaRules = {std::string(ArenaRules::arenaRules::RULE_FIRST_BLOOD)};
    g->changeHealthValue(-1);
    EXPECT_TRUE(g->isDead) << "any wound is deadly under first blood";

    auto shielded = bareRecord();
    shielded->updateGladiatorStats();
    const double health = shielded->currentHealth;
    shielded->myStatusEffects->addStatusEffectByName("essence_shield", false, 1, 3);
    shielded->currentEssence = shielded->maxEssence;
    // The first blood rule is still on, so surviving this wound shows that the shield diverts the
    // loss before health is touched: 5 points leave the essence instead.
    shielded->changeHealthValue(-5);
    EXPECT_FALSE(shielded->isDead) << "the essence shield takes the wound";
    EXPECT_EQ(shielded->currentHealth, health);
    EXPECT_EQ(shielded->currentEssence, shielded->maxEssence - 5);
}

}  // namespace game::test
