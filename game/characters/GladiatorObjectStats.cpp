// Statistic totals, resistances, health and essence, and the talent-amount operations that
// every formula of the record reads.

#include "game/characters/GladiatorObjectParts.h"

#include "game/characters/Gladiator.h"

#include "game/tomes/GameDifficulties.h"
#include "game/tomes/TomeOfBlueprints.h"
#include "game/tomes/TomeOfRunes.h"
#include "game/utils/DecimalRounding.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {

namespace {

double difficultyMod(int level) { return GameDifficulties::getGameDifficultyMod(level); }

// A status effect that moves a primary total: up by its amount, or down to no less than 1.
struct TotalStep {
    // A view, not a copy: the text it points to must outlive the table, which holds for the SE
    // constants used below.
    std::string_view effect;  // empty: no step
    bool bonus;
};

// A primary total: its base scaled by the difficulty, then moved by its effects in order.
struct PrimaryTotal {
    // Pointers to members let one loop in updatePrimaryStats serve all eight statistics. A row
    // names the field to write and the base to read, and the base is not changed.
    double GladiatorObject::*total;
    double GladiatorObject::*base;
    // Rows with fewer than four steps leave the rest empty, and the loop stops at the first empty
    // one. Steps must therefore fill the array from the front without gaps.
    std::array<TotalStep, 4> steps;
};

using G = GladiatorObject;
// The order of steps within a row affects the result, because a penalty stops at 1. A total of 5
// with a penalty of 10 and then a bonus of 3 ends at 4; with the bonus first it would end at 1.
constexpr PrimaryTotal PRIMARY_TOTALS[] = {
    {&G::totalStrength, &G::baseStrength,
     {{{SE::EXTRA_STRENGTH, true}, {SE::PENALTY_STRENGTH, false}, {SE::COLOSSUS, true}, {SE::LITTLE_FAT_KID, false}}}},
    {&G::totalAgility, &G::baseAgility, {{{SE::EXTRA_AGILITY, true}, {SE::PENALTY_AGILITY, false}}}},
    {&G::totalIntellect, &G::baseIntellect, {{{SE::EXTRA_INTELLECT, true}, {SE::PENALTY_INTELLECT, false}}}},
    {&G::totalVitality, &G::baseVitality, {{{SE::EXTRA_VITALITY, true}, {SE::PENALTY_VITALITY, false}}}},
    {&G::totalAttack, &G::baseAttack,
     {{{SE::EXTRA_ATTACK, true}, {SE::PENALTY_ATTACK, false}, {SE::COLOSSUS, true}, {SE::HEX, false}}}},
    {&G::totalDefence, &G::baseDefence,
     {{{SE::EXTRA_DEFENCE, true}, {SE::PENALTY_DEFENCE, false}, {SE::LITTLE_FAT_KID, false}, {SE::HEX, false}}}},
    {&G::totalStamina, &G::baseStamina,
     {{{SE::EXTRA_STAMINA, true}, {SE::PENALTY_STAMINA, false}, {SE::COLOSSUS, true}, {SE::SLOWED, false}}}},
    {&G::totalCharisma, &G::baseCharisma, {{{SE::EXTRA_CHARISMA, true}, {SE::PENALTY_CHARISMA, false}}}},
};

}  // namespace

// --- talent amounts ---

std::pair<double, double> GladiatorObject::getTalentAmount(std::int64_t talentID) const {
    // A record without a talent system counts as having level 0 in every talent.
    const std::int64_t level = myTalents ? myTalents->checkForTalent(talentID) : 0;
    // A talent that is not held gives zero amounts, so the helpers below can be called for any
    // talent without asking first whether the record has it.
    if (level <= 0) return {0.0, 0.0};
    const auto a = TomeOfTalents::getTalentAmount(static_cast<int>(talentID), static_cast<int>(level));
    return {static_cast<double>(a[0]), static_cast<double>(a[1])};
}

double GladiatorObject::addBonusTalentAsPercent(double value, std::int64_t talentID) const {
    return RC::addPercent(value, getTalentAmount(talentID).first);
}

double GladiatorObject::addBonusTalentAsNumber(double value, std::int64_t talentID) const {
    return value + getTalentAmount(talentID).first;
}

double GladiatorObject::subtractBonusTalentAsPercent(double value, std::int64_t talentID) const {
    return RC::subtractPercent(value, getTalentAmount(talentID).first);
}

double GladiatorObject::subtractBonusTalentAsNumber(double value, std::int64_t talentID) const {
    return value - getTalentAmount(talentID).first;
}

// Gives only the talent's share of the value, not the value with the share added: 10 percent of 50
// gives 5.
double GladiatorObject::returnBonusTalentAsPercent(double value, std::int64_t talentID) const {
    return RC::returnPercent(value, getTalentAmount(talentID).first);
}

// --- totals ---

double GladiatorObject::addPrimaryBonus(std::string_view statusEffect, double value) const {
    // Status effects count in combat only. Elsewhere the value comes back unchanged, even if
    // effects are still attached.
    if (!RC::inCombat() || !myStatusEffects) return value;
    return value + static_cast<double>(myStatusEffects->checkForStatusEffect(statusEffect));
}

double GladiatorObject::addPrimaryPenalty(std::string_view statusEffect, double value) const {
    if (!RC::inCombat() || !myStatusEffects) return value;
    // The floor of 1 holds in combat even when the effect is absent and takes nothing off, so a
    // scaled total of 0.5 comes back as 1.
    return std::max(1.0, value - static_cast<double>(myStatusEffects->checkForStatusEffect(statusEffect)));
}

// Sets each total afresh from its base, so repeated calls do not pile up. Amounts that
// checkInventoryBonuses added to the totals are lost here and must be applied again afterwards.
void GladiatorObject::updatePrimaryStats() {
    double m = 1.0;
    const GameData* g = RC::game();
    if (checkIsArenaChampion()) {
        m = difficultyMod(RC::bossDifficultyLevel());
        // Grows with progress: 40 rounds and loop level 1 add 0.1 and 0.5, so 0.6 on top of the
        // difficulty.
        if (RC::isBossRush() && g) {
            m += 0.0025 * g->bossRushTotalRounds + 0.5 * g->bossRushLoopLevel;
        }
    } else {
        m = difficultyMod(RC::gameDifficultyLevel());
    }
    // Below 1 the multiplier becomes exactly 0.5 and the champion extras are skipped. At 1 or more
    // this champion goes to the branch below, where it misses the 0.2 but can still get the boost.
    // An ordinary champion at 1.0 with the boost reaches 2.2.
    if (checkIsUltratusOmega() && m < 1.0) {
        m = 0.5;
    } else if (checkIsArenaChampion()) {
        if (!checkIsUltratusOmega() && championID != THE_FEARFUL_PRISONER) m += 0.2;
        if (g && g->boostChampions) m += 1.0;
    }
    // Must stay last, because it overrides difficulty and champion extras alike.
    if (checkIsRealPerson()) m = 1.0;

    for (const PrimaryTotal& stat : PRIMARY_TOTALS) {
        // Scaled and rounded up before the effects are applied, so their amounts are not
        // multiplied by the difficulty: a base of 7 at 1.25 gives 8.75, rounded to 8.8.
        double total = decimalCeil(this->*stat.base * m);
        for (const TotalStep& step : stat.steps) {
            if (step.effect.empty()) break;
            total = step.bonus ? addPrimaryBonus(step.effect, total) : addPrimaryPenalty(step.effect, total);
        }
        this->*stat.total = total;
    }
}

void GladiatorObject::getProtections() {
    auto sum = [this](std::initializer_list<std::int64_t> talents) {
        double s = 0;
        for (auto t : talents) s += getTalentAmount(t).first;
        // The sum is limited before it is cut to a whole number: talents worth 60 and 45 give 90,
        // not 105.
        return static_cast<std::int64_t>(decimalTrunc(std::clamp(s, 0.0, 90.0)));
    };
    physicalResist = sum({T::IRON_WILL, T::ARMOUR_EXPERT, T::CHEAP_SHOT});
    fireResist = sum({T::FIRE_PROTECTION, T::FIRE_BONUS});
    frostResist = sum({T::FROST_PROTECTION, T::FROST_BONUS});
    lightningResist = sum({T::LIGHTNING_PROTECTION, T::LIGHTNING_BONUS});
    poisonResist = sum({T::POISON_PROTECTION, T::POISON_BONUS});
    necroticResist = sum({T::NECROMANCY_PROTECTION, T::NECROTIC_BONUS});
    sonicResist = sum({T::SONIC_PROTECTION, T::SONIC_BONUS});
    // No talent feeds this one, so a call replaces whatever value was loaded.
    psychicResist = 0;
}

// --- health and essence ---

double GladiatorObject::getHealthPercent() const { return RC::getPercent(currentHealth, maxHealth); }

// Recomputes and stores maxHealth in either case, so it is more than a getter. At level 10 with
// vitality 20 the starting value is 4 + 40 + 160 = 204. totalVitality must be up to date before
// the call.
double GladiatorObject::getHealthValue(bool returnCurrent) {
    double value = 4 + 4.0 * static_cast<double>(characterLevel) + 8 * totalVitality;
    const auto w = getCharacterWeightHealthBonus();
    if (w > 0) value = RC::addPercent(value, static_cast<double>(w));
    if (w < 0) value = RC::subtractPercent(value, static_cast<double>(-w));
    // Each percentage is applied to the result of the one before, so two talents of 10 percent
    // turn 100 into 121, not 120.
    for (auto t : {T::BATTLE_FORGED, T::SYSTEM_SHIELD, T::MASSIVE, T::JUGGERNAUT, T::BEAST_OF_BURDEN}) {
        value = addBonusTalentAsPercent(value, t);
    }
    // The 20 points are added before the percentage, so 200 becomes 264. The doubling for
    // automatons follows and includes them.
    if (checkIsArenaChampion()) value = RC::addPercent(value + 20, 20);
    if (checkIsAutomaton()) value = decimalCeil(value * 2);
    maxHealth = decimalCeil(value);
    if (!returnCurrent) return maxHealth;
    const GameData* g = RC::game();
    // In a survival run or a dungeon the current health is kept, so damage carries over between
    // fights. Elsewhere, asking for the current value refills it.
    const bool keep = g && (g->currentSurvivalRound > 0 || g->inDungeon);
    if (!keep) currentHealth = maxHealth;
    return currentHealth;
}

// Refilling is a separate choice here, unlike in getHealthValue. At level 10 with stamina 5 and
// intellect 10 the starting value is 4 + 8 + 240 + 80 = 332.
double GladiatorObject::getEssenceValue(bool returnCurrent, bool refill) {
    double value = 4 + 0.8 * static_cast<double>(characterLevel) + 48 * totalStamina + 8 * totalIntellect;
    for (auto t : {T::MAGICAL_VEINS, T::HEATING_SYSTEM, T::INNATE_SORCERY}) {
        value = addBonusTalentAsPercent(value, t);
    }
    maxEssence = decimalCeil(value);
    if (refill) currentEssence = maxEssence;
    return returnCurrent ? currentEssence : maxEssence;
}

// Positive amounts heal and negative ones hurt. The order is fixed: effects change the amount,
// health moves, talents react, and death is decided last.
void GladiatorObject::changeHealthValue(double amt, bool forcedFullHeal) {
    // Skips every effect and the isDead test, so within this method it is the one way to bring
    // back a dead record.
    if (forcedFullHeal) {
        currentHealth = maxHealth;
        currentEssence = maxEssence;
        isDead = false;
        return;
    }
    if (isDead) return;
    auto effect = [this](std::string_view kind) {
        return myStatusEffects && myStatusEffects->checkForStatusEffect(kind) != 0;
    };
    auto holds = [this](std::int64_t t) { return myTalents && myTalents->checkForTalent(t) > 0; };
    // Healing is cancelled before the doublings, so they cannot revive it. Without these effects
    // the two doublings multiply: 10 with both becomes 40.
    if (amt > 0 && (effect(SE::POISONED) || effect(SE::DESPAIRING))) amt = 0;
    if (amt > 0 && effect(SE::GALVANIZED)) amt *= 2;
    if (amt > 0 && holds(T::HEALING_EXPERT)) amt *= 2;
    // The whole hit goes to essence and the method ends, so health, the talents below and the
    // death test are not touched. The shield sees the negative amount unchanged.
    if (amt < 0 && effect(SE::ESSENCE_SHIELD)) {
        changeEssenceValue(amt);
        return;
    }
    currentHealth += amt;
    // Less than 1 counts as down, so 0.4 health left is dying. Under the first blood rule any
    // damage is enough.
    const bool dying = (amt < 0 && RC::checkArenaHasRule(Rules::RULE_FIRST_BLOOD)) || currentHealth < 1;
    // The inner maximum keeps the upper limit from falling below 0; std::clamp is undefined when
    // its limits are reversed.
    currentHealth = std::clamp(currentHealth, 0.0, std::max(0.0, maxHealth));

    const bool combat = RC::inCombat();
    if (amt < 1 && combat) {
        // Damage is negative, so its size is taken first: a hit of 50 at 10 percent returns 5
        // essence. This runs before the death test, so a fatal hit counts too.
        const double magi = returnBonusTalentAsPercent(std::abs(amt), T::SECRETS_OF_THE_MAGI);
        if (magi > 0) changeEssenceValue(magi);
        const double rage = getTalentAmount(T::RAGE_OF_AGES).first;
        if (rage > 0) changeSpiritValue(rage);
    }
    // Outside combat health may rest at 0 without doDeath being called.
    if (!dying || !combat) return;

    // Gives the recursive heal below a living start. With a maximum of 200 it ends at 1 + 100 =
    // 101. Even if poison cancels that heal, health stays at 1, so the inner call does not find
    // the record dying again.
    currentHealth = 1;
    const double secondWind = getTalentAmount(T::SECOND_WIND).first;
    const double cores = getTalentAmount(T::MULTIPLE_CORES).first;
    if (secondWind <= 0 && cores <= 0) {
        doDeath();
        return;
    }
    const double roll = RC::isMultiplayer() && checkIsRealPerson()
                            ? RC::commonDiceRoll()
                            : static_cast<double>(RC::randomBetween(1, 100));
    // A talent's amount is its chance: 25 succeeds on rolls 1 to 25. Both talents are held against
    // the same roll, so 20 and 30 together give 30 percent, not 50.
    if (secondWind >= roll || cores >= roll) {
        changeHealthValue(RC::returnPercent(maxHealth, 50));
        if (myGladiator) myGladiator->doSecondWinded();
    } else {
        doDeath();
    }
}

// A positive percent takes health away. The result is the amount asked for, which can be more than
// health actually dropped once limits and effects have acted.
double GladiatorObject::changeHealthValueByPercent(double percent) {
    const double amount = RC::returnPercent(maxHealth, percent);
    changeHealthValue(-amount);
    return amount;
}

void GladiatorObject::changeEssenceValue(double amt) {
    // Under this rule losses are ignored entirely, including hits passed on by the essence shield;
    // gains still count.
    if (amt < 0 && RC::dailyRulesContain(Rules::RULE_NO_ESSENCE_LOST)) return;
    currentEssence = std::clamp(currentEssence + amt, 0.0, std::max(0.0, maxEssence));
}

void GladiatorObject::checkMinMaxStats() {
    // The limit applies to bases as well as totals, so in multiplayer a base above 299 is itself
    // cut down and stays so.
    const double limit = RC::isMultiplayer() ? 299 : 9999999;
    for (double* s : {&baseStrength, &baseAgility, &baseIntellect, &baseVitality, &baseAttack,
                      &baseDefence, &baseStamina, &baseCharisma, &totalStrength, &totalAgility,
                      &totalIntellect, &totalVitality, &totalAttack, &totalDefence, &totalStamina,
                      &totalCharisma}) {
        *s = std::clamp(*s, 1.0, limit);
    }
}

// Adds to the totals as they stand. Call it after updatePrimaryStats has rebuilt them, because a
// second run without that adds the statistic bonuses twice.
void GladiatorObject::checkInventoryBonuses() {
    if (!myInventory) return;
    // A copy of the list, so the loop stays valid even if the inventory's own list changes
    // meanwhile.
    const auto items = myInventory->invItems;
    for (const auto& item : items) {
        if (!item->itemEquipped) continue;
        // Armour worn down to 0 gives no bonuses though it is still equipped. Other item types are
        // not tested for armour.
        if (item->itemType == "armour" && item->itemCurrentArmour <= 0) continue;
        for (std::int64_t bp : {item->itemPrefix, item->itemSuffix}) {
            if (bp == 0) continue;
            doBlueprintChangeStat(bp);
            doBlueprintChangeTalent(bp);
        }
    }
}

void GladiatorObject::doBlueprintChangeStat(std::int64_t blueprintID, bool add) {
    const auto row = TomeOfBlueprints::getBlueprint(blueprintID);
    // An unknown blueprint and one marked as touching no statistic both end here without effect.
    if (!row || row->statAffected == "---") return;
    double amount = TomeOfBlueprints::getBlueprintAmt(*row, false);
    if (!add) amount = -std::abs(amount);
    if (double* total = totalStatField(row->statAffected)) {
        *total += amount;
        // Limits are applied after each single bonus, so order can matter: a total of 5 with -10
        // and then +3 ends at 4.
        checkMinMaxStats();
    }
}

void GladiatorObject::doBlueprintChangeTalent(std::int64_t blueprintID, bool /*add*/) {
    const auto row = TomeOfBlueprints::getBlueprint(blueprintID);
    if (!row || row->talentID <= 0 || !myTalents) return;
    const int amount = TomeOfBlueprints::getBlueprintAmt(*row, true);
    // Talent bonuses go to the bonus array, apart from other talent arrays, and are held back
    // while the record is levelling up.
    if (!RC::isLevellingUp()) myTalents->addTalent(row->talentID, amount, TalentSystem::BONUS_ARRAY);
}

double GladiatorObject::getArmourValue(bool current) {
    if (current) return currentArmourTotal.value_or(0);
    // Asking for the maximum has the inventory tally its armour first, so this path does more than
    // read. The current value is returned as last stored, and an unset one counts as 0.
    if (myInventory) myInventory->tallyArmourValues();
    return maxArmourTotal.value_or(0);
}

// --- damage bonuses ---

double GladiatorObject::getStrengthBonus() const {
    // The talent raises the factor by one step: 20 strength gives 80 without it and 100 with it.
    // The level of the talent makes no difference.
    return (myTalents && myTalents->checkForTalent(T::STRENGTH_OF_WILL) > 0 ? 5 : 4) * totalStrength;
}

double GladiatorObject::getAgilityBonus() const {
    return (myTalents && myTalents->checkForTalent(T::ATHLETIC) > 0 ? 6 : 5) * totalAgility;
}

double GladiatorObject::getIntellectBonus() const {
    return (myTalents && myTalents->checkForTalent(T::MASTER_MIND) > 0 ? 6 : 5) * totalIntellect;
}

double GladiatorObject::getCharismaBonus() const {
    return (myTalents && myTalents->checkForTalent(T::ALLURING) > 0 ? 5 : 4) * totalCharisma;
}

NumberAndText GladiatorObject::getBonusStatWeaponDamage(const InventoryItem& item) const {
    // Tested first, so a weapon in the other hand gets no bonus whatever its type; the label is
    // still filled in.
    if (item.inAltHand) return {0, "STR"};
    // Comes before the ranged test, so a sonic weapon that is also ranged uses charisma and not
    // agility.
    if (item.itemWeaponType == "sonic") return {getCharismaBonus(), "CHA"};
    if (InventorySystem::isRangedWeapon(item)) return {getAgilityBonus(), "AGI"};
    return {getStrengthBonus(), "STR"};
}

double GladiatorObject::getBonusRunicDamage(const InventoryItem& item) const {
    if (item.runeID == 0) return 0;
    const auto rune = TomeOfRunes::getRune(item.runeID);
    return rune ? TomeOfRunes::getRuneAmt(*rune).bonusDamage : 0;
}

NumberAndText GladiatorObject::getBonusRunicEffectChance(const InventoryItem& item) const {
    if (item.runeID == 0) return {0, ""};
    const auto rune = TomeOfRunes::getRune(item.runeID);
    if (!rune) return {0, ""};
    // These two elements have no chance of an effect but still report their element, so a chance
    // of 0 does not mean the item has no rune.
    if (rune->element == "physical" || rune->element == "sonic") return {0, rune->element};
    // Starts from a base of 10: a rune amount of 5 gives 15.
    return {10.0 + TomeOfRunes::getRuneAmt(*rune).effectChance, rune->element};
}

bool GladiatorObject::checkIsAutomaton() const {
    return speciesNum == TomeOfSpecies::SPECIES_AUTOMATON;
}

std::pair<std::int64_t, double> GladiatorObject::getArmourWeakPoint() const {
    // The aimed attack at the area with the least armour left; ties go head, torso, legs, arms.
    const std::pair<std::int64_t, double> areas[] = {
        {TomeOfSkills::ATTACK_HEAD, currentArmourHead.value_or(0)},
        {TomeOfSkills::ATTACK_TORSO, currentArmourTorso.value_or(0)},
        {TomeOfSkills::ATTACK_LEGS, currentArmourLegs.value_or(0)},
        {TomeOfSkills::ATTACK_ARMS, currentArmourArms.value_or(0)},
    };
    auto best = areas[0];
    for (const auto& a : areas) {
        // Strictly less, so the earlier area wins a tie: with head 5, torso 3, legs 3 and arms 4
        // the torso is chosen. An area whose armour is unset counts as 0.
        if (a.second < best.second) best = a;
    }
    return best;
}

}  // namespace game
