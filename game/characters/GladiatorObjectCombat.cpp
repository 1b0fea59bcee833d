// The fighting arithmetic of a record: hit and defend chances with their explanations,
// criticals, weapon damage and reach, rest, movement, jumps and knockback.

#include "game/characters/GladiatorObjectParts.h"

#include "game/tomes/TomeOfArtefacts.h"
#include "game/utils/DecimalRounding.h"
#include "game/utils/TitleCase.h"

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

std::string num(double v) { return TomeOfSkills::numberText(v); }
std::string colour(double v, bool bad = false) { return TomeOfSkills::doColourizeStat(v, bad); }

// "LABEL [value] : +N%" for a statistic; the value in brackets is the statistic itself.
std::string statLabel(std::string_view key, double value) {
    return RC::tr(key) + " [" + num(value) + "]";
}

// The sign is printed exactly as the caller gives it, so a reduction is written with "-" and a
// positive number. The bad flag is only passed on to the colouring.
std::string entry(const std::string& label, std::string_view sign, double number, bool bad = false) {
    return label + " : " + std::string(sign) + colour(number, bad) + "%";
}

// These are the elements that getHitChance settles with intellect and the "resist" defence.
// Physical and sonic are left out because they have branches of their own there.
bool isElemental(std::string_view e) {
    return e == "fire" || e == "frost" || e == "lightning" || e == "necrotic" || e == "poison" ||
           e == "psychic";
}

}  // namespace

// --- hit chance ---

NumberAndText GladiatorObject::getHitChance(double baseHitChance, const Skill& skill,
                                            const GladiatorObject* opponent) const {
    // Two sums are kept apart until the end: h is the attack side and d the defence side. Their
    // text lines are kept apart too, so the attack lines are printed first and the opponent's
    // after them. The order of the steps matters, because some status effects double whatever h
    // has reached by then.
    double h = baseHitChance + totalAttack;
    double d = 0;
    std::vector<std::string> lines;
    std::vector<std::string> defence;
    const InventorySystem* inv = myInventory.get();

    if (inv) {
        // Only a physical skill draws on the weapon. The part returned is already held between 0
        // and 100, so a clumsy weapon can add nothing but cannot pull h down.
        if (auto weapon = inv->getCurrentWeapon(); weapon && skill.element == "physical") {
            auto [part, weaponLines] = getWeaponHitChance(*weapon, "physical");
            h += part;
            lines.insert(lines.end(), weaponLines.begin(), weaponLines.end());
        }
    }
    lines.push_back(entry(statLabel("ATTACK", totalAttack), "+", totalAttack));

    std::string element = skill.element;
    // Taunts are settled as sonic whatever element the skill carries, which makes them use
    // charisma and the "ignore" defence below.
    if (TomeOfSkills::isSpecialTauntSkill(static_cast<int>(skill.ID))) element = "sonic";
    const bool ranged = inv && inv->hasRangedWeaponEquipped();
    std::string defendKind;
    auto addStat = [&](std::string_view key, double total) {
        // Half the statistic counts, up to 75 points: strength 40 gives 20, and anything from 150
        // upwards gives 75.
        const double bonus = std::min(75.0, total / 2);
        h += bonus;
        lines.push_back(entry(statLabel(key, total), "+", bonus));
    };
    auto addTalent = [&](std::int64_t talent, std::string_view key) {
        const double amount = getTalentAmount(talent).first;
        if (myTalents && myTalents->checkForTalent(talent) > 0) {
            h += amount;
            lines.push_back(RC::tr(key) + " : " + colour(amount) + "%");
        }
    };
    if (element == "physical" && !ranged) {
        addStat("STRENGTH", totalStrength);
        defendKind = "parry";
    } else if (element == "physical") {
        addStat("AGILITY", totalAgility);
        defendKind = "dodge";
    } else if (element == "sonic") {
        addStat("CHARISMA", totalCharisma);
        addTalent(T::SONIC_MASTERY, "SONIC_MASTERY");
        defendKind = "ignore";
    } else if (isElemental(element)) {
        addStat("INTELLECT", totalIntellect);
        addTalent(T::ARCANE_TENDRILS, "ARCANE_TENDRILS");
        defendKind = "resist";
    }
    // An element without a branch above leaves defendKind empty. The opponent's defend chance is
    // then not asked for, and d stays 0 unless SHIELD_BLOCK raises it further down.
    if (opponent && !defendKind.empty()) {
        auto [chance, text] = opponent->getDefendChance(0, defendKind);
        d = chance;
        defence.push_back(text);
    }

    if (RC::inCombat()) {
        // Both modifiers come back already signed, so a terrain penalty lowers h through the same
        // addition. A hit chance worked out outside combat leaves weather and terrain out.
        for (const auto& [mod, text] : {doWeatherImpacts(), doTerrainImpacts()}) {
            h += mod;
            if (!text.empty()) lines.push_back(text);
        }
    }

    if (opponent) {
        // Each flag counts as 0 or 1, and each lost part makes the opponent 10 points easier to
        // hit. An opponent without a head and one leg gives 20.
        const int lost = opponent->lostFrontLeg + opponent->lostBackLeg + opponent->lostHead +
                         opponent->lostWeaponArm + opponent->lostShieldArm;
        if (lost > 0) {
            h += 10.0 * lost;
            lines.push_back(RC::tr("LIMB_LOSS") + " x " + std::to_string(lost) + " : " +
                            std::to_string(10 * lost) + "%");
        }
    }
    // Only the talent for the current half of the day is looked up, so a night penalty costs
    // nothing by day.
    const std::int64_t timePenalty = RC::isDaytime() ? T::DAY_PENALTY : T::NIGHT_PENALTY;
    if (myTalents && myTalents->checkForTalent(timePenalty) > 0) {
        const double amount = getTalentAmount(timePenalty).first;
        h -= amount;
        lines.push_back(RC::tr(RC::isDaytime() ? "DAY_PENALTY" : "NIGHT_PENALTY") + num(amount) + "%");
    }

    if (opponent && opponent->myStatusEffects) {
        const auto& effects = *opponent->myStatusEffects;
        if (effects.checkForStatusEffect(SE::WRETCHED)) {
            // The line is built before the doubling, because the amount gained equals h as it
            // stands here.
            lines.push_back(
                entry(RC::tr("ENEMY") + " " + TitleCase::capitalised(RC::tr("STATUS_WRETCHED")), "+", h));
            h = decimalRound(h * 2);
        }
        if (effects.checkForStatusEffect(SE::SHIELD_BLOCK)) {
            defence.push_back(
                entry(RC::tr("ENEMY") + " " + TitleCase::capitalised(RC::tr("STATUS_SHIELD_BLOCK")), "+", 10));
            d += 10;
        }
        // Resting opponents of level 1 are spared this doubling. It stacks with WRETCHED: an h of
        // 30 becomes 60 and then 120.
        if (effects.checkForStatusEffect(SE::RESTING) && opponent->characterLevel > 1) {
            defence.push_back(
                entry(RC::tr("ENEMY") + " " + TitleCase::capitalised(RC::tr("REST")), "-", h, true));
            h = decimalRound(h * 2);
        }
    }

    // Defence comes off after the doublings, so it is not doubled with them. With h at 40, doubled
    // to 80, and d at 30, the chance is 50 rather than 20.
    double chance = h - d;
    const bool feroc = myStatusEffects && myStatusEffects->checkForStatusEffect(SE::FEROCIOUS);
    // A guaranteed hit skips the clamp below, whose ceiling of 99 would otherwise leave room for a
    // miss.
    if (RC::dailyRulesContain(Rules::RULE_ALL_HITS_AUTO_LAND) || feroc) {
        chance = 100;
    } else {
        // The floor depends on the skill. If h is 25 and d is 40, the result of -15 is raised to
        // 30 for ATTACK_QUICK, to 10 for ATTACK_POWER and to 20 for the rest.
        const double floor = skill.skillName == "ATTACK_QUICK"   ? 30
                             : skill.skillName == "ATTACK_POWER" ? 10
                                                                 : 20;
        chance = std::clamp(chance, floor, 99.0);
    }

    // This shows h before defence and before the clamp, so the printed lines need not add up to
    // the chance returned.
    lines.push_back(RC::tr("AFTER_MODIFIERS") + " : " + colour(h) + "%");
    lines.insert(lines.end(), defence.begin(), defence.end());
    if (opponent) lines.push_back(entry(RC::tr("ENEMY_TOTAL"), "-", d, true));
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    text = TomeOfSkills::addLineBreak(text);
    return {decimalRound(chance), text};
}

std::pair<double, std::vector<std::string>> GladiatorObject::getWeaponHitChance(
    const InventoryItem& item, std::string_view element) const {
    const bool sonicWeapon = InventorySystem::isSonicWeapon(item);
    // A sonic weapon lends nothing to a physical attack, nor a physical weapon to a sonic one. An
    // element other than these two passes through with either kind of weapon.
    if ((element == "sonic" && !sonicWeapon) || (element == "physical" && sonicWeapon)) return {0, {}};
    std::vector<std::string> lines;
    const auto [key, talent] = getWeaponTalentName(item.itemWeaponType);
    double part = getTalentAmount(talent).first;
    if (part != 0) lines.push_back(RC::tr(key) + " : " + colour(part) + "%");
    double penalty = 0;
    if (item.twoHands) {
        // Mastery works the penalty off point by point: an amount of 15 leaves 5 of the 20. The
        // two-handed case is tested first, so the dual-wielding penalty never comes on top of it.
        penalty = 20 - getTalentAmount(T::TWO_HANDED_WEAPON_MASTERY).first;
        lines.push_back("2 " + RC::tr("HANDS") + " " + RC::tr("PENALTY") + " -" + colour(penalty, true) + "%");
    } else if (myInventory && myInventory->hasDualWieldingEquipped()) {
        penalty = 25 - getTalentAmount(T::DUAL_WIELDING).first;
        lines.push_back("2 " + RC::tr("WEAPON") + " " + RC::tr("PENALTY") + " -" + colour(penalty, true) + "%");
    }
    part -= penalty;
    // The penalty can at most cancel the mastery. A mastery of 12 against a full penalty of 20
    // gives -8, which is returned as 0, while the lines still list both numbers.
    return {std::clamp(part, 0.0, 100.0), lines};
}

// Extreme weather changes the hit chance only for holders of WEATHER_EXPERT; for others the result
// is zero with no text.
NumberAndText GladiatorObject::doWeatherImpacts() const {
    if (RC::isExtremeWeather() && myTalents && myTalents->checkForTalent(T::WEATHER_EXPERT) > 0) {
        const double amount = getTalentAmount(T::WEATHER_EXPERT).first;
        return {amount, RC::tr("WEATHER_EXPERT") + " : +" + num(amount) + "%"};
    }
    return {0, ""};
}

NumberAndText GladiatorObject::doTerrainImpacts() const {
    const std::string terrain = RC::arenaTerrain();
    const auto [bonus, penalty] = getTerrainBonusPenalties(terrain);
    double mod = 0;
    std::string text;
    const std::string name = TitleCase::capitalised(RC::tr(engine::utf8::asciiUpper(terrain)));
    if (bonus != 0 && myTalents && myTalents->checkForTalent(bonus) > 0) {
        mod = getTalentAmount(bonus).first;
        text = name + " " + RC::tr("BONUS") + " : +" + num(mod) + "%";
    }
    // A fighter may hold both talents for one terrain, and then they are netted: a bonus of 15 and
    // a penalty of 10 leave a modifier of 5.
    if (penalty != 0 && myTalents && myTalents->checkForTalent(penalty) > 0) {
        mod -= getTalentAmount(penalty).first;
        text = name + " " + RC::tr("PENALTY") + " : " + num(mod) + "%";
    }
    return {mod, text};
}

// The pair holds talent numbers, bonus first and penalty second, not amounts. Zero stands for no
// talent, and doTerrainImpacts tests for it before looking anything up, so a terrain not listed
// here has no effect.
std::pair<std::int64_t, std::int64_t> GladiatorObject::getTerrainBonusPenalties(std::string_view terrain) {
    if (terrain == "beach") return {T::TERRAIN_BEACH_BONUS, T::TERRAIN_BEACH_PENALTY};
    if (terrain == "urban") return {T::TERRAIN_URBAN_BONUS, T::TERRAIN_URBAN_PENALTY};
    if (terrain == "desert") return {T::TERRAIN_DESERT_BONUS, T::TERRAIN_DESERT_PENALTY};
    if (terrain == "underground") return {T::TERRAIN_UNDERGROUND_BONUS, T::TERRAIN_UNDERGROUND_PENALTY};
    if (terrain == "mountains") return {T::TERRAIN_MOUNTAINS_BONUS, T::TERRAIN_MOUNTAINS_PENALTY};
    if (terrain == "marsh") return {T::TERRAIN_MARSH_BONUS, T::TERRAIN_MARSH_PENALTY};
    if (terrain == "forest") return {T::TERRAIN_FOREST_BONUS, T::TERRAIN_FOREST_PENALTY};
    if (terrain == "plains") return {T::TERRAIN_PLAINS_BONUS, T::TERRAIN_PLAINS_PENALTY};
    if (terrain == "hills") return {T::TERRAIN_HILLS_BONUS, T::TERRAIN_HILLS_PENALTY};
    return {0, 0};
}

// --- criticals ---

double GladiatorObject::getCriticalHitResistChance() const { return std::clamp(totalVitality, 0.0, 90.0); }

// The chance starts at 10 and gathers talents, weapon, status and weather in that order. The two
// early returns of 100 bypass the final clamp, which otherwise keeps the result between 1 and 90.
double GladiatorObject::getCriticalHitChance(const GladiatorObject* opponent) const {
    if (RC::dailyRulesContain(Rules::RULE_ALL_HITS_CRITICAL)) return 100;
    auto holds = [this](std::int64_t t) { return myTalents && myTalents->checkForTalent(t) > 0; };
    auto amount = [this](std::int64_t t) { return getTalentAmount(t).first; };
    double c = 10;
    // Here the talent's amount is a health threshold, not a bonus: with an amount of 15, the
    // fighter always scores criticals at 15 percent health or less.
    if (holds(T::ULTIMATE_FUSION) && getHealthPercent() <= amount(T::ULTIMATE_FUSION)) return 100;
    c += amount(T::MEMORY_UPGRADE) + amount(T::UNSEEN_ENEMY) + amount(T::CHEAP_SHOT);
    const InventorySystem* inv = myInventory.get();
    // A sonic weapon swaps CRITICAL_MASTERY and the weapon bonuses of the other branch for AMPLIFY
    // alone.
    if (inv && inv->hasSonicWeaponEquipped()) {
        c += amount(T::AMPLIFY);
    } else {
        c += amount(T::CRITICAL_MASTERY);
        const bool ranged = inv && inv->hasRangedWeaponEquipped();
        if (ranged) c += amount(T::FALCON_EYES);
        // These bonuses add up: a two-handed axe earns 10 as an axe and 10 for its grip, and an
        // axe in each hand also gives 20. Ranged weapons are kept out of the grip bonus.
        if (inv && inv->getCurrentWeapon()) {
            if (inv->getCurrentWeaponType(false) == "axe") c += 10;
            if (auto off = inv->getCurrentWeapon(true); off && off->itemWeaponType == "axe") c += 10;
            if (inv->hasTwoHandedWeaponEquipped() && !ranged) c += 10;
        }
    }
    // BATTLE_RAGE replaces the sum so far instead of adding to it. The steps after it still count,
    // so snowfall takes a raging fighter from 90 to 80.
    if (myStatusEffects && myStatusEffects->checkForStatusEffect(SE::BATTLE_RAGE)) c = 90;
    const std::string mainKind = inv ? inv->getCurrentWeaponType(false) : std::string("sword");
    if (mainKind == "axe") c += decimalCeil(TomeOfArtefacts::weaponSpecialBonus / 2.0);
    if (RC::isStormy()) {
        c += 10;
    } else if (RC::isSnowing()) {
        c -= 10;
    }
    if (opponent) {
        if (opponent->getHealthPercent() <= 25) c += amount(T::FINAL_JUDGEMENT);
        c -= getCriticalHitResistChance();
    }
    return decimalRound(std::clamp(c, 1.0, 90.0));
}

// --- weapon damage and reach ---

std::pair<std::string, std::int64_t> GladiatorObject::getWeaponTalentName(std::string_view kind) {
    // A kind not listed here falls back to sword mastery, so callers always get a talent number
    // they can look up.
    if (kind == "axe") return {"AXE_MASTERY", T::AXE_MASTERY};
    if (kind == "sword") return {"SWORD_MASTERY", T::SWORD_MASTERY};
    if (kind == "club") return {"CLUB_MASTERY", T::CLUB_MASTERY};
    if (kind == "polearm") return {"POLEARM_MASTERY", T::POLEARM_MASTERY};
    if (kind == "bow") return {"BOW_MASTERY", T::BOW_MASTERY};
    if (kind == "gun") return {"GUN_MASTERY", T::GUN_MASTERY};
    if (kind == "sonic") return {"SONIC_MASTERY", T::SONIC_MASTERY};
    return {"", T::SWORD_MASTERY};
}

// Each bonus is applied to the running total, so the percentages compound and the order of the
// steps affects the rounding. Without an item the damage is 1, which keeps a bare-handed fighter
// from doing none.
double GladiatorObject::getWeaponDamage(const InventoryItem* item) const {
    if (!item) return 1;
    double d = static_cast<double>(TomeOfArtefacts::setItemDamage(TomeOfArtefacts::ItemStats::fromItem(*item)));
    d = addBonusTalentAsPercent(d, getWeaponTalentName(item->itemWeaponType).second);
    d = addBonusTalentAsPercent(d, T::WEAPONS_MASTER);
    d = addBonusTalentAsPercent(d, T::PNEUMATIC_UPGRADE);
    // The off-hand weapon is halved after the mastery bonuses but before the dual-wielding, grip
    // and arena bonuses.
    if (item->inAltHand) d = decimalCeil(d / 2);
    const InventorySystem* inv = myInventory.get();
    if (inv && inv->hasDualWieldingEquipped()) d = addBonusTalentAsPercent(d, T::DUAL_MASTERY);
    if (inv && inv->hasRangedWeaponEquipped()) {
        d = addBonusTalentAsPercent(d, T::SNIPER);
        if (RC::checkArenaHasRule(Rules::RULE_DOUBLE_RANGED)) d *= 2;
    } else if (inv && inv->hasTwoHandedWeaponEquipped()) {
        d = addBonusTalentAsPercent(d, T::TWO_HANDED_EXPERT);
    }
    if (inv && inv->hasSonicWeaponEquipped()) {
        d = addBonusTalentAsPercent(d, T::CREATIVE);
        d = addBonusTalentAsPercent(d, T::SMASH_HIT);
        if (RC::checkArenaHasRule(Rules::RULE_DOUBLE_SONIC)) d *= 2;
    } else {
        // The lambda checks inv itself because this branch is also reached without an inventory.
        auto has = [inv](std::string_view k) { return inv && inv->hasWeaponTypeEquipped(k); };
        if (!item->inAltHand) d = addBonusTalentAsPercent(d, T::COMBATANT);
        if (has("sword") && inv && inv->hasShieldEquipped()) {
            d = addBonusTalentAsPercent(d, T::SWORD_AND_SHIELD);
        } else if (has("club")) {
            d = addBonusTalentAsPercent(d, T::HIGHER_POWER);
        }
        // The weapon rules are joined into one test, so two matching rules still double only once
        // here. The ranged rule above is separate: a gun under both RULE_DOUBLE_RANGED and
        // RULE_DOUBLE_GUNS goes from 10 to 40.
        if ((has("sword") && RC::checkArenaHasRule(Rules::RULE_DOUBLE_SWORDS)) ||
            (has("axe") && RC::checkArenaHasRule(Rules::RULE_DOUBLE_AXES)) ||
            (has("club") && RC::checkArenaHasRule(Rules::RULE_DOUBLE_CLUBS)) ||
            (has("polearm") && RC::checkArenaHasRule(Rules::RULE_DOUBLE_POLEARMS)) ||
            (has("gun") && RC::checkArenaHasRule(Rules::RULE_DOUBLE_GUNS))) {
            d *= 2;
        }
    }
    if (championID == THE_YETI_PROJECT) d = decimalCeil(d * 1.5);
    return d;
}

// Holding the element's talent is enough, whatever its amount. An element without an entry, such
// as "physical" or "psychic", leaves t at 0 and is never immune.
bool GladiatorObject::isImmune(std::string_view element) const {
    std::int64_t t = 0;
    if (element == "sonic") t = T::SONIC_BONUS;
    if (element == "poison") t = T::POISON_BONUS;
    if (element == "fire") t = T::FIRE_BONUS;
    if (element == "frost") t = T::FROST_BONUS;
    if (element == "lightning") t = T::LIGHTNING_BONUS;
    if (element == "necrotic") t = T::NECROTIC_BONUS;
    return t != 0 && myTalents && myTalents->checkForTalent(t) > 0;
}

void GladiatorObject::setWeaponReach(std::optional<double> textureWidth) {
    if (textureWidth) {
        weaponReach = *textureWidth * 0.25;
    } else {
        // Without a texture width the previous reach is the starting point, and the equipped
        // weapons are logged so that the missing picture can be traced.
        std::string ids;
        if (myInventory) {
            for (const auto& i : myInventory->invItems) {
                if (i->itemEquipped && i->itemType == "weapon") ids += " " + std::to_string(i->ID);
            }
        }
        engine::log("No weapon texture for the reach of " + characterName + "; weapons:" + ids);
    }
    // The cap comes before the polearm factor, so a polearm can reach 125 x 1.4 = 175 while other
    // weapons stop at 125. A texture 400 wide gives 100, or 140 for a polearm.
    weaponReach = std::min(weaponReach, 125.0);
    if (myInventory && myInventory->getCurrentWeaponType(false) == "polearm" && myInventory->getCurrentWeapon()) {
        weaponReach *= 1.4;
    }
}

// --- rest, movement and defence ---

double GladiatorObject::getRestRecoveryAmt(bool health) {
    auto holds = [this](std::int64_t t) { return myTalents && myTalents->checkForTalent(t) > 0; };
    double r = 0;
    if (health) {
        // Vitality 20 and stamina 8 give 1 + 2 x (1 + 1) = 5 before the talents.
        r = 1 + 2 * (0.05 * totalVitality + 0.125 * totalStamina);
        r = addBonusTalentAsPercent(r, T::ROBUST_CONSTITUTION);
        r = addBonusTalentAsPercent(r, T::COOLING_SYSTEM);
        // WEATHER_EXPERT cancels the cold altogether. Otherwise COLD_BONUS prevents the first
        // halving and COLD_PENALTY adds a second, so a fighter with only the penalty recovers a
        // quarter: 12 becomes 3.
        if (RC::isExtremeCold() && !holds(T::WEATHER_EXPERT)) {
            if (!holds(T::COLD_BONUS)) r /= 2;
            if (holds(T::COLD_PENALTY)) r /= 2;
        }
    } else {
        r = 20 * totalStamina;
        r = addBonusTalentAsPercent(r, T::SORCEROUS_BLOOD);
        r = addBonusTalentAsPercent(r, T::BATTERY_BOOST);
        if (myStatusEffects && myStatusEffects->checkForStatusEffect(SE::INDOMITABLE)) r *= 2;
        // Heat cuts this recovery by the same scheme as cold cuts the health recovery, so each
        // extreme touches only one of the two.
        if (RC::isExtremeHeat() && !holds(T::WEATHER_EXPERT)) {
            if (!holds(T::HEAT_BONUS)) r /= 2;
            if (holds(T::HEAT_PENALTY)) r /= 2;
        }
    }
    r = addBonusTalentAsPercent(r, T::HARDY);
    return decimalCeil(r);
}

// The result is also stored in moveSpeed, so this is not a plain query. Agility 20 gives a base of
// 3 + 10 = 13.
double GladiatorObject::getMoveSpeed() {
    double s = 3 + 0.5 * totalAgility;
    const auto b = getCharacterWeightSpeedBonus();
    // The weight bonus is a signed percentage. It is split by sign so that the percent helpers
    // receive a positive amount, and zero leaves the speed alone.
    if (b > 0) s = RC::addPercent(s, static_cast<double>(b));
    if (b < 0) s = RC::subtractPercent(s, static_cast<double>(-b));
    s = addBonusTalentAsPercent(s, T::ACROBATICS);
    if (myStatusEffects && myStatusEffects->checkForStatusEffect(SE::HASTENED)) s *= 2;
    if (myStatusEffects && myStatusEffects->checkForStatusEffect(SE::SLOWED)) s /= 2;
    if (lostBothLegs) {
        s *= 0.1;
    } else if (lostFrontLeg || lostBackLeg) {
        s *= 0.5;
    }
    if (speciesNum == TomeOfSpecies::SPECIES_YEREN || speciesNum == TomeOfSpecies::SPECIES_HAXXAPOD) s *= 0.5;
    if (RC::isExtremeHeat()) s *= 0.5;
    // The daily rule is applied after the clamp on purpose of range: the speed lies between 1 and
    // 60 normally, and between 2 and 120 under that rule.
    s = std::clamp(s, 1.0, 60.0);
    if (RC::dailyRulesContain(Rules::RULE_MOVEMENT_SPEEDS_DOUBLE)) s *= 2;
    moveSpeed = s;
    return s;
}

std::string GladiatorObject::getMoveSpeedText() {
    return RC::getMetricAmount(getMoveSpeed(), RC::useMetricSystem());
}

double GladiatorObject::getJumpPower() {
    // This calls getMoveSpeed, so it refreshes moveSpeed as well. A speed of 20 gives 8 + 22 = 30.
    double j = std::clamp(8 + 1.1 * getMoveSpeed(), 10.0, 100.0);
    // Leg losses are applied after the clamp, so an injured fighter can fall below its minimum of
    // 10. With both legs gone the speed no longer matters.
    if (lostBothLegs) {
        j = 2;
    } else if (lostFrontLeg || lostBackLeg) {
        j *= 0.25;
    }
    // The power is stored and returned as a negative number; callers must keep the sign in mind
    // when comparing jumps.
    jumpPower = -j;
    return jumpPower;
}

double GladiatorObject::getPushPower() const { return 5 + totalStrength / 2; }

std::string GladiatorObject::getPushPowerText() const {
    return RC::getMetricAmount(getPushPower(), RC::useMetricSystem());
}

// The floor of 6 means defence can cancel the strength share but not the basic shove. Strength 20
// against defence 40 gives 6 + 10 - 14 = 2, which is raised to 6.
double GladiatorObject::getKnockbackPower(const GladiatorObject& opponent) const {
    return decimalCeil(std::max(6.0, 6 + totalStrength / 2 - 0.35 * opponent.totalDefence));
}

NumberAndText GladiatorObject::getDefendChance(double base, std::string_view kind) const {
    // The text is written from the attacker's side, since getHitChance puts it into its own
    // breakdown. Points that raise this defence therefore carry "-", and points that lower it
    // carry "+".
    std::string text = TomeOfSkills::addLineBreak("") + characterName + "\n";
    auto line = [&](const std::string& label, std::string_view sign, double number, bool bad) {
        text += entry(label, sign, number, bad) + "\n";
    };
    auto holds = [this](std::int64_t t) { return myTalents && myTalents->checkForTalent(t) > 0; };
    auto amount = [this](std::int64_t t) { return getTalentAmount(t).first; };
    const bool shield = !lostShieldArm && myInventory && myInventory->hasShieldEquipped();
    double c = base;
    if (kind == "parry") {
        c += 0.25 * totalStrength;
        line(statLabel("STRENGTH", totalStrength), "-", 0.25 * totalStrength, true);
        const auto p = getCharacterHeightParryBonus();
        if (p > 0) {
            c += static_cast<double>(p);
            line(RC::tr("PARRY") + " " + RC::tr("BONUS"), "-", static_cast<double>(p), true);
        } else if (p < 0) {
            c += static_cast<double>(p);
            line(RC::tr("PARRY") + " " + RC::tr("PENALTY"), "+", static_cast<double>(-p), false);
        }
        // The floor is applied before talents and shield, so a height penalty cannot eat into
        // them. Strength 20 gives 5, a penalty of 8 makes it -3 and then 0, and a shield worth 15
        // still counts in full.
        c = std::max(c, 0.0);
        if (!lostWeaponArm && holds(T::DEFENSIVE_TECHNIQUES)) {
            c += amount(T::DEFENSIVE_TECHNIQUES);
            line(RC::tr("DEFENSIVE_TECHNIQUES"), "-", amount(T::DEFENSIVE_TECHNIQUES), true);
        }
        if (shield) {
            c += getShieldBlockChance();
            line(RC::tr("SHIELD"), "-", getShieldBlockChance(), true);
        }
    } else if (kind == "dodge") {
        c += 0.25 * totalAgility;
        line(statLabel("AGILITY", totalAgility), "-", 0.25 * totalAgility, true);
        const auto q = getCharacterHeightDodgeBonus();
        if (q > 0) {
            c += static_cast<double>(q);
            text += RC::tr("DODGE") + " " + RC::tr("BONUS") + " : " + colour(static_cast<double>(-q)) + "%\n";
        } else if (q < 0) {
            c += static_cast<double>(q);
            line(RC::tr("DODGE") + " " + RC::tr("PENALTY"), "+", static_cast<double>(-q), true);
        }
        c = std::max(c, 0.0);
        if (holds(T::ARROW_CATCHER)) {
            c += amount(T::ARROW_CATCHER);
            line(RC::tr("ARROW_CATCHER"), "-", amount(T::ARROW_CATCHER), true);
        }
        if (shield) {
            c += getShieldBlockChance();
            line(TitleCase::capitalised(RC::tr("SHIELD")), "-", getShieldBlockChance(), true);
            // This line only informs. The mastery is already part of getShieldBlockChance, so
            // adding it to c here would count it twice.
            if (holds(T::SHIELD_MASTERY)) {
                line(TitleCase::capitalised(RC::tr("SHIELD_MASTERY")), "-", amount(T::SHIELD_MASTERY), true);
            }
        }
    } else if (kind == "resist") {
        c += 0.25 * totalIntellect;
        line(statLabel("INTELLECT", totalIntellect), "-", 0.25 * totalIntellect, true);
        c = std::max(c, 0.0);
        if (holds(T::FEAR_OF_WIZARDS)) {
            c += amount(T::FEAR_OF_WIZARDS);
            line(RC::tr("FEAR_OF_WIZARDS"), "-", amount(T::FEAR_OF_WIZARDS), true);
        }
    } else if (kind == "ignore") {
        line(statLabel("CHARISMA", totalCharisma), "-", 0.25 * totalCharisma, true);
        c += 0.25 * totalCharisma;
        if (holds(T::SERENITY)) {
            c += amount(T::SERENITY);
            text += RC::tr("SERENITY") + " : " + colour(amount(T::SERENITY)) + "%\n";
        }
    }
    // Defence counts for every kind, at 1.1 points each: defence 20 adds 22. There is no upper
    // limit here, because getHitChance applies its own floor to the final chance.
    line(statLabel("DEFENCE", totalDefence), "-", 1.1 * totalDefence, true);
    c = std::max(c + 1.1 * totalDefence, 0.0);
    return {decimalCeil(c), text};
}

double GladiatorObject::getShieldBlockChance() const {
    if (lostShieldArm || !myInventory) return 0;
    // Block power and mastery share one cap of 25, so 18 and 12 give 25 rather than 30.
    return std::clamp(myInventory->getShieldBlockPower() + getTalentAmount(T::SHIELD_MASTERY).first, 0.0, 25.0);
}

bool GladiatorObject::isSpecialSkill(std::int64_t skillID) {
    return (skillID >= 1200 && skillID <= 1299) || (skillID >= 1300 && skillID <= 1399);
}

// With mark set this records the use and returns true; without it, it only reports whether the
// skill group was used. The two ID ranges have separate flags, so using one group leaves the other
// available. Other skills are never recorded and give false. doRejuvinate clears both flags,
// except under a reaper's bargain.
bool GladiatorObject::checkUseSpecialSkill(std::int64_t skillID, bool mark) {
    if (skillID >= 1200 && skillID <= 1299) {
        if (mark) usedSpecialSkillThisBattle = true;
        return usedSpecialSkillThisBattle;
    }
    if (skillID >= 1300 && skillID <= 1399) {
        if (mark) usedHolySkillThisBattle = true;
        return usedHolySkillThisBattle;
    }
    return false;
}

// The figure is for the medium attack with no opponent named here. It is 0 when the fighter has
// lost the weapon arm or does not have that skill.
double GladiatorObject::showHitChance() {
    if (lostWeaponArm || !mySkills) return 0;
    SkillPtr skill = mySkills->getSkill(TomeOfSkills::ATTACK_MEDIUM);
    if (!skill) return 0;
    return TomeOfSkills::getSkillHitChance(*skill, *this).first;
}

}  // namespace game
