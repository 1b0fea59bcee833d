// Damage and amounts of TomeOfSkills.

#include "game/characters/RecordContext.h"
#include "game/tomes/TomeOfSkills.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/tomes/ItemTypes.h"
#include "game/tomes/TomeOfArtefacts.h"
#include "game/tomes/TomeOfCharacterClasses.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/tomes/TomeOfStatusEffects.h"
#include "game/tomes/TomeOfTalents.h"
#include "game/utils/JEXUtils.h"
#include "game/utils/DecimalRounding.h"

#include <cmath>

namespace game {

namespace {

using S = TomeOfSkills;
using T = TomeOfTalents;
using K = TomeOfStatusEffects::statusEffectTypes;
using W = ItemTypes::itemWeaponTypes;

// Looks at the talent's first amount and not its level, so an amount of 0 counts as not having the
// talent.
bool hasTalent(const GladiatorObject& g, int talent) { return g.getTalentAmount(talent).first != 0; }

double firstAmount(const GladiatorObject& g, int talent) { return g.getTalentAmount(talent).first; }

// A fighter without a status system has no effects, and an effect whose amount is 0 counts as
// absent.
bool hasStatus(const GladiatorObject& g, std::string_view kind) {
    return g.myStatusEffects && g.myStatusEffects->checkForStatusEffect(kind) != 0;
}

double addPct(double v, double p) { return JEXUtils::addPercent(v, p); }
double subPct(double v, double p) { return JEXUtils::subtractPercent(v, p); }

// Ids from FROST_BOLT_1 to DEATH_BOLT_5 are split into blocks of five by their distance from the
// first: 0 to 4 add 18, 5 to 9 add 24, 10 to 14 add 30. Renumbering the ids would change the
// damage.
int rankAddend(int id) {
    if (id == S::MOLTEN_DEATH) return 50;
    if (id < S::FROST_BOLT_1 || id > S::DEATH_BOLT_5) return 0;
    return 18 + 6 * ((id - S::FROST_BOLT_1) / 5);
}

// The base of the damage by element (the first step of the formula).
double elementBase(const Skill& skill, GladiatorObject& g, GladiatorObject* e, int id) {
    const std::string& el = skill.element;
    if (el == "physical") {
        double d = (g.myInventory ? g.myInventory->getAllWeaponsDamage() : 0.0) + g.getStrengthBonus();
        const bool good = g.checkIsGood();
        // Each of the two talents works only for its own alignment. With no opponent given, the
        // paladin damage is worked out as if against a good one.
        if ((good && hasTalent(g, T::FIGHTER_OF_FAITH)) || (!good && hasTalent(g, T::DARK_PURPOSE)))
            d += g.getPaladinDamage(e ? e->checkIsGood() : true);
        // Arcane fury doubles only in battle, at or above its essence threshold.
        if (hasTalent(g, T::ARCANE_FURY) && g.myGladiator != nullptr &&
            g.currentEssence >= g.maxEssence * firstAmount(g, T::ARCANE_FURY) / 100.0)
            d *= 2;
        return d;
    }
    int mastery = 0;
    if (el == "frost") mastery = T::FROST_MASTERY;
    else if (el == "fire") mastery = T::FIRE_MASTERY;
    else if (el == "lightning") mastery = T::LIGHTNING_MASTERY;
    else if (el == "poison") mastery = T::POISON_MASTERY;
    else if (el == "necrotic") mastery = T::NECROMANCY_MASTERY;
    // Elemental spells start from a base of 1, which getElementalDamageMod raises by rank, before
    // the element's own mastery is applied. A mastery of 0 means the element has none and is
    // handled below.
    if (mastery != 0) {
        const double d = S::getElementalDamageMod(1, id, g);
        return g.addBonusTalentAsPercent(d, mastery);
    }
    // Sonic damage grows from charisma instead of weapons or spell rank, and a sonic weapon lets a
    // second talent add its percentage on top of the first.
    if (el == "sonic") {
        double d = g.addBonusTalentAsPercent(g.getCharismaBonus(), T::FORKED_TONGUE);
        if (g.myInventory && g.myInventory->hasSonicWeaponEquipped()) d = g.addBonusTalentAsPercent(d, T::CREATIVE);
        return d;
    }
    // Other elements start at 1 and get nearly all their size from skillAddend.
    return 1;
}

double skillAddend(double d, int id, GladiatorObject& g) {
    // The level part is one and a half times the character level, rounded up: level 4 gives 6, so
    // WARRIOR_STRIKE adds 18 in all.
    const double levMod = decimalCeil(static_cast<double>(g.characterLevel) * 1.5);
    const double weapons = g.myInventory ? g.myInventory->getAllWeaponsDamage() : 0.0;
    switch (id) {
        case S::PSYCHE_UP: return d + 45;
        case S::POWER_CHORD: return d + weapons + 10;
        case S::GRAVITY_PLUNGE: return d + 70;
        case S::NEUTRON_COLLISION: return d + 60;
        case S::METEOR_SHOWER: return d + 52;
        case S::REQUIEM_OF_STORMS: case S::ULTRA_SMASH: return d + 50;
        case S::WAIL: return d + 7.5;
        // The fixed part and a third of the charisma bonus are added before the mastery, so its
        // percentage raises the whole sum. The next three cases work the same way with larger
        // fixed parts.
        case S::TAUNT: return g.addBonusTalentAsPercent(d + 10.1 + g.getCharismaBonus() * 0.33, T::TAUNT_MASTERY);
        case S::BURP: return g.addBonusTalentAsPercent(d + 18.2 + g.getCharismaBonus() * 0.33, T::TAUNT_MASTERY);
        case S::FART: return g.addBonusTalentAsPercent(d + 24.3 + g.getCharismaBonus() * 0.33, T::TAUNT_MASTERY);
        case S::I_AM_FARTACUS:
            return g.addBonusTalentAsPercent(d + 30.4 + g.getCharismaBonus() * 0.33, T::TAUNT_MASTERY);
        case S::SPIRITUAL_HAMMER: return d + 26 + g.getCharismaBonus();
        case S::ARCANE_BLAST: return d + 29 + g.getIntellectBonus();
        case S::FLAME_HANDS: return d + 28 + g.getIntellectBonus();
        case S::SHADOW_STRIKE: return d + 10 + levMod + g.getAgilityBonus();
        case S::GHOST_STRIKE: return d + 10 + g.getAgilityBonus();
        case S::BARBARIAN_STORM: case S::HAMSTRING: case S::CHARGE: return d + 12;
        case S::TRUE_SHOT: return d + 16;
        case S::SUPPRESSIVE_FIRE: return d + 20;
        case S::DAZING_SHOT: case S::MIGHTY_SMASH: return d + 24;
        case S::EAGLE_TALON: return d + 28;
        case S::HEART_PIERCE: return d + 40;
        case S::WARRIOR_STRIKE: case S::HONOURED_SALUTE: return d + 12 + levMod;
        // These four scale the base instead of adding to it, so they follow the fighter's weapon
        // and strength: a physical base of 40 becomes 48, 60, 32 or 20.
        case S::THROW_WEAPON: return d * 1.2;
        case S::ATTACK_POWER: return d * 1.5;
        case S::ATTACK_LEAP: return d * 0.8;
        case S::ATTACK_QUICK: return d * 0.5;
        // The base is thrown away here; level 4 gives 6 * 15 = 90 whatever the element brought.
        case S::HEAVENLY_LIGHT: return levMod * 15;
        default: return d;
    }
}

// The defender's side of the formula, by element.
double defenderTerms(double d, const Skill& skill, GladiatorObject& g, GladiatorObject& e) {
    const std::string& el = skill.element;
    if (el == "physical") {
        // A fighter without an inventory is treated as holding a sword.
        const std::string kind = g.myInventory ? g.myInventory->getCurrentWeaponType(false) : std::string(W::SWORD);
        // The sword bonus needs a defender without armour, an unset total counting as 0, or a
        // skill that ignores armour.
        if (kind == W::SWORD && (e.currentArmourTotal.value_or(0) == 0 || skill.bypassArmour))
            d = addPct(d, TomeOfArtefacts::weaponSpecialBonus);
        // These weaknesses are the defender's talents, so the percentage is read from e; the sword
        // talent below is the attacker's and is read from g.
        if (kind == W::AXE && hasTalent(e, T::WOODEN)) d = e.addBonusTalentAsPercent(d, T::WOODEN);
        else if (kind == W::CLUB && hasTalent(e, T::BRITTLE)) d = e.addBonusTalentAsPercent(d, T::BRITTLE);
        else if (kind == W::SWORD && hasTalent(e, T::SQUISHY)) d = e.addBonusTalentAsPercent(d, T::SQUISHY);
        if (kind == W::SWORD && hasTalent(g, T::KNOW_THY_SWORD)) d = g.addBonusTalentAsPercent(d, T::KNOW_THY_SWORD);
    } else if (el == "frost" || el == "fire" || el == "lightning" || el == "poison") {
        double resist = 0;
        int penalty = 0;
        if (el == "frost") { resist = static_cast<double>(e.frostResist); penalty = T::FROST_PENALTY; }
        else if (el == "fire") { resist = static_cast<double>(e.fireResist); penalty = T::FIRE_PENALTY; }
        else if (el == "lightning") { resist = static_cast<double>(e.lightningResist); penalty = T::LIGHTNING_PENALTY; }
        else { resist = static_cast<double>(e.poisonResist); penalty = T::POISON_PENALTY; }
        // Resistance comes off first, and the defender's penalty talent then works on what is
        // left.
        d = subPct(d, resist);
        if (hasTalent(e, penalty)) d = e.addBonusTalentAsPercent(d, penalty);
    } else if (el == "necrotic") {
        d = subPct(d, static_cast<double>(e.necroticResist));
    } else if (el == "sonic") {
        d = subPct(d, static_cast<double>(e.sonicResist));
        if (e.speciesNum == TomeOfSpecies::SPECIES_UNDEAD) d = g.addBonusTalentAsPercent(d, T::WAKE_THE_DEAD);
        if (hasTalent(e, T::SONIC_PENALTY)) d = e.addBonusTalentAsPercent(d, T::SONIC_PENALTY);
        // This is a flat amount added after the percentages, so sonic resistance doesn't reduce
        // it; without the talent it adds 0.
        if (e.speciesNum == TomeOfSpecies::SPECIES_AUTOMATON) d += firstAmount(g, T::ROBOTIC_HARMONIES);
    }
    if (el == "physical" && hasTalent(e, T::IRON_WILL)) d = e.subtractBonusTalentAsPercent(d, T::IRON_WILL);
    return d;
}

}  // namespace

// The rank is added before the multipliers, so they raise it too. Leaving the talents aside, a
// base of 1 with rank 18 gives 19 * 0.9 = 17.1, and an intellect bonus of 5 makes that 25.65.
double TomeOfSkills::getElementalDamageMod(double d, int id, GladiatorObject& g) {
    d = (d + rankAddend(id)) * 0.9;
    d = g.addBonusTalentAsPercent(d, T::MASTER_OF_ELEMENTS);
    d = g.addBonusTalentAsPercent(d, T::INTENSIFY);
    d = g.addBonusTalentAsPercent(d, T::LUNAR_TECH);
    return d * (1 + g.getIntellectBonus() * 0.1);
}

// Runs a fixed sequence: base by element, the skill's own addition, attacker bonuses, halvings,
// the defender's side, then last-stand bonuses. The order matters because flat additions,
// percentages and roundings are mixed. A null e leaves out every step that needs a defender.
int TomeOfSkills::getSkillDamage(const Skill& skill, GladiatorObject& g, GladiatorObject* e) {
    const auto id = static_cast<int>(skill.skillID != 0 ? skill.skillID : skill.ID);
    double d = elementBase(skill, g, e, id);
    d = skillAddend(d, id, g);

    if (isElementalSkill(id)) {
        // Repeating the last element lets OVERLOAD raise the damage: with an amount of 20, 50
        // becomes 60. Without the talent the factor is 1 and only the rounding remains.
        if (!g.lastElement.empty() && g.lastElement == skill.element)
            d = decimalRound(d * (100 + firstAmount(g, T::OVERLOAD)) / 100);
        if (hasStatus(g, K::FUSING)) d *= 1.33;
        if (e && hasTalent(*e, T::BHAARGLES_APPRENTICE)) d = e->subtractBonusTalentAsPercent(d, T::BHAARGLES_APPRENTICE);
    }
    if (e && e->speciesNum == TomeOfSpecies::SPECIES_UNDEAD && hasTalent(g, T::UNDEAD_BANE)) d *= 1.5;

    const bool day = RecordContext::isDaytime();
    if (!day && hasTalent(g, T::NIGHT_BONUS)) d = g.addBonusTalentAsPercent(d, T::NIGHT_BONUS);
    else if (day && hasTalent(g, T::DAY_BONUS)) d = g.addBonusTalentAsPercent(d, T::DAY_BONUS);

    // The two halvings stack, each rounding up: a necrotized fighter's physical 21 becomes 11 and
    // then 6. They come before the defender's terms, which therefore work on the halved figure.
    if (hasStatus(g, K::NECROTIZED)) d = decimalCeil(d * 0.5);
    if (skill.element == "physical") d = decimalCeil(d * 0.5);

    if (e) d = defenderTerms(d, skill, g, *e);

    if (hasTalent(g, T::CORNERED_ANIMAL)) {
        // The less health is left, the larger the bonus: at 40 percent it is (100 - 40) * 3 = 180
        // percent. Zero health or a zero maximum counts as 0 percent, which gives the full 300 and
        // avoids dividing by zero.
        const double hp = (g.currentHealth == 0 || g.maxHealth == 0)
                              ? 0
                              : decimalRound(g.currentHealth / g.maxHealth * 100);
        d = addPct(d, (100 - hp) * 3);
    }
    if (hasTalent(g, T::CHI_ENERGY) && g.currentArmourTotal.value_or(0) == 0)
        d = g.addBonusTalentAsPercent(d, T::CHI_ENERGY);
    // Both smites replace everything worked out so far with the holy amount, so talents, halvings
    // and resistances have no effect on them.
    if (id == HOLY_SMITE || id == UNHOLY_SMITE) d = g.getHolyAmt();

    // Even a fully resisted hit does 1 point.
    if (d < 1) d = 1;
    return static_cast<int>(decimalCeil(d));
}

// Gives the one or two numbers that belong to a skill. A null who means the player's own record,
// and with no record either the answer is a pair of zeros.
std::array<int, 2> TomeOfSkills::getSkillAmount(int id, GladiatorObject* who) {
    GladiatorObject* g = who;
    if (!g) {
        GameData* gd = GlobalVars::get().gameData.get();
        g = gd ? gd->myGladiatorObject.get() : nullptr;
    }
    if (!g) return {0, 0};
    auto whole = [](double v) { return static_cast<int>(decimalCeil(v)); };
    // Ids listed here never reach the damage formula below. NEUTRON_COLLISION answers 20 here,
    // although skillAddend gives it 60 in a damage calculation.
    switch (id) {
        case REST: return {whole(g->getRestRecoveryAmt(false)), 0};
        case CURE_WOUNDS: {
            // Clerics get their full maximum health and others half, rounded up, so a maximum of
            // 90 gives 45.
            const bool cleric = g->characterSubClassName.value_or("") == TomeOfCharacterClasses::characterSubClasses::CLERIC;
            return {whole(g->maxHealth * (cleric ? 1.0 : 0.5)), 0};
        }
        case ARIA_OF_RESPITE: return {whole(g->maxEssence * 0.5), 0};
        case SOLO: case SHRED: return {25, 0};
        case SHIELD_BLOCK: case SWIFT_CORVALON: case SLUGGISH: return {5, 0};
        case PHALANX: return {8, 5};
        case BOUNDLESS_ENERGY: case LETHARGY: case FLEET_FOOT: return {10, 5};
        case COLOSSUS: return {25, 6};
        case REAPERS_BARGAIN: return {20, 10};
        case LITTLE_FAT_KID: return {25, 4};
        case HEX: return {14, 4};
        case GREAT_AURA: case SUPRAGENIUS: case REPUGNUS: case STUPIFY: return {20, 6};
        case KNIGHTLY_RESOLVE: return {10, 4};
        case THE_HUMAN_SPIRIT: return {50, 0};
        case ANCESTRAL_WARCRY: case OCCULT_AURA: return {20, 4};
        case MOUNTAIN_AIR: case WRATH_OF_ELITIA: return {30, 0};
        case CALL_OF_THE_SEA: return {2, 0};
        case ELEMENTAL_FUSING: return {33, 5};
        case HOG_HACK: return {25, 0};
        case NEUTRON_COLLISION: return {20, 0};
        case GRAVE_PACT: return {90, 0};
        case LIMB_FROM_LIMB: return {35, 0};
        case ROCK_OF_AGES: return {4, 4};
        case PHOTOSYNTHESIS: return {80, 4};
        case BUBBLE_UP: return {70, 6};
        case PARASITIC_BITE: return {50, 5};
        case DRINK_SMALL_HEALTH_POTION: case DRINK_SMALL_ESSENCE_POTION: return {100, 0};
        case DRINK_MEDIUM_HEALTH_POTION: case DRINK_MEDIUM_ESSENCE_POTION: return {200, 0};
        case DRINK_LARGE_HEALTH_POTION: case DRINK_LARGE_ESSENCE_POTION: return {400, 0};
        case DRINK_HUGE_HEALTH_POTION: case DRINK_HUGE_ESSENCE_POTION: return {800, 0};
        case DRINK_STRENGTH_POTION: case DRINK_AGILITY_POTION: case DRINK_STAMINA_POTION:
        case DRINK_VITALITY_POTION: case DRINK_CHARISMA_POTION: case DRINK_INTELLECT_POTION:
        case DRINK_ATTACK_POTION: case DRINK_DEFENCE_POTION: return {10, 4};
        case DRINK_SUPERIOR_STRENGTH_POTION: case DRINK_SUPERIOR_AGILITY_POTION:
        case DRINK_SUPERIOR_STAMINA_POTION: case DRINK_SUPERIOR_VITALITY_POTION:
        case DRINK_SUPERIOR_CHARISMA_POTION: case DRINK_SUPERIOR_INTELLECT_POTION:
        case DRINK_SUPERIOR_ATTACK_POTION: case DRINK_SUPERIOR_DEFENCE_POTION: return {20, 10};
        case HOLY_HEAL: case UNHOLY_HEAL: case HOLY_SMITE: case UNHOLY_SMITE: return {whole(g->getHolyAmt()), 0};
        default: break;
    }
    // A fighter with a skill set is asked for its own copy; the general lookup by id serves only a
    // fighter without one. If no skill is found, both numbers are 0.
    SkillPtr skill = g->mySkills ? g->mySkills->getSkill(id) : getSkillByID(id);
    if (!skill) return {0, 0};
    // For these three the useful number is how long they last, not their damage.
    if (id == INTIMIDATE || id == PROVOKE || id == BOAST) return {static_cast<int>(skill->duration), 0};
    // With no opponent passed, the figure leaves out resistances and weaknesses, so a real hit can
    // differ from it.
    return {getSkillDamage(*skill, *g, nullptr), 0};
}

}  // namespace game
