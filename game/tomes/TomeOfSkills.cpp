/*
 * Lists skills, finds them by identifier and works out what using one costs and how likely it is
 * to hit. Lists and lookups read the current game's skill table and wrap the rows in fresh Skill
 * objects. Essence cost starts from a per-skill rule or a tier formula and then passes through
 * tree, weather and talent adjustments in a fixed order before it is capped. Hit chance mostly
 * comes from the attacking gladiator, with separate rules for unique skills. The ranked elemental
 * spells are recognised by their place in one run of identifiers, which several functions here
 * depend on.
 */
#include "game/tomes/TomeOfSkills.h"

#include "engine/core/Translation.h"
#include "game/characters/RecordContext.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfStatusEffects.h"
#include "game/tomes/TomeOfTalents.h"
#include "game/utils/JEXUtils.h"
#include "game/utils/DecimalRounding.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using S = TomeOfSkills;

// Pairs a constant with its own spelling, so REST becomes {S::REST, "REST"} and the key text
// cannot drift from the constant's name. It is undefined after the table to keep it local.
#define SKILL_KEY(name) {S::name, #name}
const std::vector<std::pair<int, std::string_view>> kKeys = {
    SKILL_KEY(NO_SKILL), SKILL_KEY(REST), SKILL_KEY(WALK_FORWARD), SKILL_KEY(WALK_BACKWARD),
    SKILL_KEY(JUMP), SKILL_KEY(ATTACK_POWER), SKILL_KEY(ATTACK_MEDIUM), SKILL_KEY(ATTACK_QUICK),
    SKILL_KEY(NO_SKILL2), SKILL_KEY(USE_SKILL), SKILL_KEY(USE_SPECIES_SPECIAL),
    SKILL_KEY(USE_ALIGNMENT_SPECIAL), SKILL_KEY(USE_ITEM), SKILL_KEY(ATTACK_LEGS_RANGED),
    SKILL_KEY(ATTACK_ARMS_RANGED), SKILL_KEY(ATTACK_TORSO_RANGED), SKILL_KEY(ATTACK_HEAD_RANGED),
    SKILL_KEY(ATTACK_LEAP), SKILL_KEY(RELOAD), SKILL_KEY(BARBARIAN_STORM), SKILL_KEY(MIGHTY_SMASH),
    SKILL_KEY(CHARGE), SKILL_KEY(SWITCH_WEAPON), SKILL_KEY(THROW_WEAPON), SKILL_KEY(PHALANX),
    SKILL_KEY(PSYCHE_UP), SKILL_KEY(SUNDER_ARMOUR), SKILL_KEY(ULTRA_SMASH), SKILL_KEY(COLOSSUS),
    SKILL_KEY(GALE), SKILL_KEY(TELEPORT), SKILL_KEY(COMMAND), SKILL_KEY(SHIELD_BLOCK),
    SKILL_KEY(LITTLE_FAT_KID), SKILL_KEY(BOUNDLESS_ENERGY), SKILL_KEY(SWIFT_CORVALON),
    SKILL_KEY(ESSENCE_SHIELD), SKILL_KEY(TAUNT), SKILL_KEY(BOAST), SKILL_KEY(PROVOKE),
    SKILL_KEY(INTIMIDATE), SKILL_KEY(I_AM_FARTACUS), SKILL_KEY(POWER_CHORD), SKILL_KEY(WAIL),
    SKILL_KEY(SOLO), SKILL_KEY(SHRED), SKILL_KEY(REQUIEM_OF_STORMS), SKILL_KEY(SHOVE),
    SKILL_KEY(GRAPPLE), SKILL_KEY(SURRENDER), SKILL_KEY(FROST_BOLT_1), SKILL_KEY(FIRE_BALL_1),
    SKILL_KEY(LIGHTNING_BOLT_1), SKILL_KEY(POISON_CLOUD_1), SKILL_KEY(DEATH_BOLT_1),
    SKILL_KEY(FROST_BOLT_2), SKILL_KEY(FIRE_BALL_2), SKILL_KEY(LIGHTNING_BOLT_2),
    SKILL_KEY(POISON_CLOUD_2), SKILL_KEY(DEATH_BOLT_2), SKILL_KEY(FROST_BOLT_3),
    SKILL_KEY(FIRE_BALL_3), SKILL_KEY(LIGHTNING_BOLT_3), SKILL_KEY(POISON_CLOUD_3),
    SKILL_KEY(DEATH_BOLT_3), SKILL_KEY(FROST_BOLT_4), SKILL_KEY(FIRE_BALL_4),
    SKILL_KEY(LIGHTNING_BOLT_4), SKILL_KEY(POISON_CLOUD_4), SKILL_KEY(DEATH_BOLT_4),
    SKILL_KEY(FROST_BOLT_5), SKILL_KEY(FIRE_BALL_5), SKILL_KEY(LIGHTNING_BOLT_5),
    SKILL_KEY(POISON_CLOUD_5), SKILL_KEY(DEATH_BOLT_5), SKILL_KEY(HEX), SKILL_KEY(SLUGGISH),
    SKILL_KEY(NULLIFY), SKILL_KEY(STUPIFY), SKILL_KEY(REPUGNUS), SKILL_KEY(SUPRAGENIUS),
    SKILL_KEY(GREAT_AURA), SKILL_KEY(MOLTEN_DEATH), SKILL_KEY(GHOST_STRIKE), SKILL_KEY(LETHARGY),
    SKILL_KEY(ATTACK_LEGS), SKILL_KEY(ATTACK_ARMS), SKILL_KEY(ATTACK_TORSO),
    SKILL_KEY(ATTACK_HEAD), SKILL_KEY(FART), SKILL_KEY(BURP), SKILL_KEY(REAPERS_BARGAIN),
    SKILL_KEY(HAMSTRING), SKILL_KEY(TRUE_SHOT), SKILL_KEY(SUPPRESSIVE_FIRE),
    SKILL_KEY(DAZING_SHOT), SKILL_KEY(EAGLE_TALON), SKILL_KEY(HEART_PIERCE),
    SKILL_KEY(HEAVENLY_LIGHT), SKILL_KEY(KNIGHTLY_RESOLVE), SKILL_KEY(WARRIOR_STRIKE),
    SKILL_KEY(ARCANE_BLAST), SKILL_KEY(SHADOW_STRIKE), SKILL_KEY(CURE_WOUNDS),
    SKILL_KEY(ARIA_OF_RESPITE), SKILL_KEY(HONOURED_SALUTE), SKILL_KEY(PURIFY),
    SKILL_KEY(DESTROY_UNDEAD), SKILL_KEY(BLOOD_PACT), SKILL_KEY(SPIRITUAL_HAMMER),
    SKILL_KEY(THIS_IS_ZEZARIR), SKILL_KEY(FLAME_HANDS), SKILL_KEY(THE_HUMAN_SPIRIT),
    SKILL_KEY(ANCESTRAL_WARCRY), SKILL_KEY(OCCULT_AURA), SKILL_KEY(CALL_OF_THE_SEA),
    SKILL_KEY(ELEMENTAL_FUSING), SKILL_KEY(MOUNTAIN_AIR), SKILL_KEY(HOG_HACK),
    SKILL_KEY(FLEET_FOOT), SKILL_KEY(WRATH_OF_ELITIA), SKILL_KEY(GRAVE_PACT),
    SKILL_KEY(LIMB_FROM_LIMB), SKILL_KEY(ROCK_OF_AGES), SKILL_KEY(PHOTOSYNTHESIS),
    SKILL_KEY(BUBBLE_UP), SKILL_KEY(PARASITIC_BITE), SKILL_KEY(GRAVITY_PLUNGE),
    SKILL_KEY(NEUTRON_COLLISION), SKILL_KEY(MALEVOLENT_HEAL), SKILL_KEY(METEOR_SHOWER),
    SKILL_KEY(DETONATE), SKILL_KEY(HOLY_HEAL), SKILL_KEY(UNHOLY_HEAL), SKILL_KEY(HOLY_SMITE),
    SKILL_KEY(UNHOLY_SMITE), SKILL_KEY(DRINK_SMALL_HEALTH_POTION),
    SKILL_KEY(DRINK_MEDIUM_HEALTH_POTION), SKILL_KEY(DRINK_LARGE_HEALTH_POTION),
    SKILL_KEY(DRINK_HUGE_HEALTH_POTION), SKILL_KEY(DRINK_SMALL_ESSENCE_POTION),
    SKILL_KEY(DRINK_MEDIUM_ESSENCE_POTION), SKILL_KEY(DRINK_LARGE_ESSENCE_POTION),
    SKILL_KEY(DRINK_HUGE_ESSENCE_POTION), SKILL_KEY(DRINK_COOLDOWN_POTION),
    SKILL_KEY(DRINK_PURIFICATION_POTION), SKILL_KEY(DRINK_TRANQUILITY_POTION),
    SKILL_KEY(DRINK_SPIRIT_POTION), SKILL_KEY(DRINK_STRENGTH_POTION),
    SKILL_KEY(DRINK_SUPERIOR_STRENGTH_POTION), SKILL_KEY(DRINK_AGILITY_POTION),
    SKILL_KEY(DRINK_SUPERIOR_AGILITY_POTION), SKILL_KEY(DRINK_STAMINA_POTION),
    SKILL_KEY(DRINK_SUPERIOR_STAMINA_POTION), SKILL_KEY(DRINK_VITALITY_POTION),
    SKILL_KEY(DRINK_SUPERIOR_VITALITY_POTION), SKILL_KEY(DRINK_CHARISMA_POTION),
    SKILL_KEY(DRINK_SUPERIOR_CHARISMA_POTION), SKILL_KEY(DRINK_INTELLECT_POTION),
    SKILL_KEY(DRINK_SUPERIOR_INTELLECT_POTION), SKILL_KEY(DRINK_ATTACK_POTION),
    SKILL_KEY(DRINK_SUPERIOR_ATTACK_POTION), SKILL_KEY(DRINK_DEFENCE_POTION),
    SKILL_KEY(DRINK_SUPERIOR_DEFENCE_POTION),
};
#undef SKILL_KEY

// These lists may overlap: SHOVE and GRAPPLE stand in all four of them. getAllSkills does not use
// them; it filters by the talentTree of the table row.
const std::vector<int> kWarfare = {
    S::BARBARIAN_STORM, S::MIGHTY_SMASH, S::CHARGE, S::SWITCH_WEAPON, S::THROW_WEAPON, S::PHALANX,
    S::PSYCHE_UP, S::SUNDER_ARMOUR, S::ULTRA_SMASH, S::COLOSSUS, S::COMMAND, S::SHIELD_BLOCK,
    S::SHOVE, S::GRAPPLE, S::ATTACK_LEGS, S::ATTACK_ARMS, S::ATTACK_TORSO, S::ATTACK_HEAD, S::FART,
    S::BURP, S::HAMSTRING, S::TRUE_SHOT, S::SUPPRESSIVE_FIRE, S::DAZING_SHOT, S::EAGLE_TALON,
    S::HEART_PIERCE};

std::vector<int> makeArcane() {
    std::vector<int> v = {S::BARBARIAN_STORM, S::GALE, S::TELEPORT, S::LITTLE_FAT_KID,
                          S::BOUNDLESS_ENERGY, S::SWIFT_CORVALON, S::ESSENCE_SHIELD, S::SHOVE, S::GRAPPLE};
    // Adds all ranked spells in one sweep, which works only while their identifiers run without
    // gaps from FROST_BOLT_1 to DEATH_BOLT_5. An identifier placed in between would become an
    // arcane skill too.
    for (int id = S::FROST_BOLT_1; id <= S::DEATH_BOLT_5; ++id) v.push_back(id);
    v.insert(v.end(), {S::SUPRAGENIUS, S::GREAT_AURA, S::MOLTEN_DEATH, S::GHOST_STRIKE, S::LETHARGY});
    return v;
}

const std::vector<int> kTheatrics = {
    S::TAUNT, S::BOAST, S::PROVOKE, S::INTIMIDATE, S::I_AM_FARTACUS, S::POWER_CHORD, S::WAIL,
    S::SOLO, S::SHRED, S::REQUIEM_OF_STORMS, S::SHOVE, S::GRAPPLE, S::DEATH_BOLT_5, S::HEX,
    S::SLUGGISH, S::NULLIFY, S::STUPIFY, S::REPUGNUS, S::SUPRAGENIUS, S::GREAT_AURA, S::GHOST_STRIKE,
    S::LETHARGY, S::ATTACK_LEGS, S::ATTACK_ARMS, S::ATTACK_TORSO, S::ATTACK_HEAD, S::FART, S::BURP};

const std::vector<int> kEssential = {S::CHARGE, S::SWITCH_WEAPON, S::THROW_WEAPON, S::ESSENCE_SHIELD,
                                     S::TAUNT, S::SHOVE, S::GRAPPLE};

// Rank 1..5 of a ranked elemental spell, 0 for anything else.
int elementalRank(int id) {
    if (id < S::FROST_BOLT_1 || id > S::DEATH_BOLT_5) return 0;
    // Each rank takes five neighbouring identifiers, one per spell family. An offset of 12 gives
    // 12 / 5 + 1 = 3, and the last one, 24, gives 5.
    return (id - S::FROST_BOLT_1) / 5 + 1;
}

double talentFirstAmount(const GladiatorObject& g, int talent) { return g.getTalentAmount(talent).first; }

// A gladiator without a status effect record counts as having no effects.
bool hasStatus(const GladiatorObject& g, std::string_view kind) {
    return g.myStatusEffects && g.myStatusEffects->checkForStatusEffect(kind) != 0;
}

}  // namespace

const std::vector<int>& TomeOfSkills::warfareSkills() { return kWarfare; }
const std::vector<int>& TomeOfSkills::arcaneSkills() {
    // Built on the first call and then shared, so the returned reference stays valid for later
    // callers.
    static const std::vector<int> v = makeArcane();
    return v;
}
const std::vector<int>& TomeOfSkills::theatricsSkills() { return kTheatrics; }
const std::vector<int>& TomeOfSkills::essentialSkills() { return kEssential; }

const std::vector<std::pair<int, std::string_view>>& TomeOfSkills::allSkillKeys() { return kKeys; }

// A linear search that returns the first match, or an empty view for an identifier that has no
// key.
std::string_view TomeOfSkills::skillKey(int id) {
    for (const auto& [k, name] : kKeys)
        if (k == id) return name;
    return {};
}

// Filters the skill table in steps: shop limits, ownership, then talent tree. An empty talentTree
// applies no tree filter, while "all" still leaves out the universal and special trees. The result
// is empty when no game is loaded.
std::vector<SkillPtr> TomeOfSkills::getAllSkills(std::string_view talentTree, bool hideIfOwned, bool isShop) {
    std::vector<SkillPtr> out;
    GameData* gd = GlobalVars::get().gameData.get();
    if (!gd) return out;
    GladiatorObject* player = gd->myGladiatorObject.get();
    const std::int64_t playerLevel = player ? player->characterLevel : 1;
    for (const SkillRow& rawRow : gd->skillsData) {
        std::optional<SkillRow> row;
        // With a player's skill record the row is fetched through that record, which may yield
        // nothing; the skill is then left out of the list.
        if (player && player->mySkills) row = player->mySkills->retrieveSkillFromData(rawRow.ID);
        else row = rawRow;
        if (!row) continue;
        auto skill = std::make_shared<Skill>(*row);
        // Shops show skills up to five levels above the player: at level 10 those up to 15, and
        // without a player, counted as level 1, those up to 6.
        if (isShop && !(skill->availableInShop && skill->skillLevel <= playerLevel + 5)) continue;
        if (hideIfOwned && player && player->mySkills && player->mySkills->checkForSkill(skill->skillID)) continue;
        const std::string_view tree = row->talentTree;
        if (talentTree == "all") {
            if (tree == "universal" || tree == "special") continue;
        } else if (!talentTree.empty() && tree != talentTree) {
            continue;
        }
        out.push_back(std::move(skill));
    }
    // Only the whole part of the tier is compared, so 2.1 and 2.9 rank as equal and keep their
    // table order thanks to the stable sort.
    std::stable_sort(out.begin(), out.end(),
                     [](const SkillPtr& a, const SkillPtr& b) { return decimalTrunc(a->skillTier) < decimalTrunc(b->skillTier); });
    return out;
}

SkillPtr TomeOfSkills::getSkillByID(std::int64_t id) {
    GameData* gd = GlobalVars::get().gameData.get();
    if (!gd) return nullptr;
    return getSkillByID(gd->skillsData, id);
}

SkillPtr TomeOfSkills::getSkillByID(const RowTable<SkillRow>& table, std::int64_t id) {
    const SkillRow* row = table.find(id);
    // Each call makes a new Skill, so two lookups of one identifier do not share an object. The
    // result is null when the table has no such row.
    return row ? std::make_shared<Skill>(*row) : nullptr;
}

// Both a null pointer and the NO_SKILL placeholder count as no skill.
bool TomeOfSkills::isSkill(const Skill* skill) { return skill != nullptr && skill->skillName != "NO_SKILL"; }

// Returns the essence to take from the gladiator; a negative result gives essence back, as REST
// and walking do. The order matters: the base cost comes first, then the tree discount, cold, the
// talent discount and the cap, so the later steps work on an already adjusted figure.
int TomeOfSkills::getEssenceCost(const Skill& skill, GladiatorObject& g) {
    if (skill.uniqueSkill) return 0;
    constexpr double mod = 1.3;
    // Falls back to the row's ID when skillID was never set, so the switch still finds the skill's
    // rule.
    const auto id = static_cast<int>(skill.skillID != 0 ? skill.skillID : skill.ID);
    double cost = 0;
    switch (id) {
        case DETONATE: case SURRENDER: case BLOOD_PACT: case ARIA_OF_RESPITE: case WAIL: cost = 0; break;
        // The sign is what makes resting restore essence: a totalStamina of 10 gives -60 here,
        // against -30 for a step.
        case REST: cost = -(g.totalStamina * 6); break;
        case SHOVE: case GRAPPLE: cost = g.totalVitality * mod * 1.5; break;
        case WALK_FORWARD: case WALK_BACKWARD: cost = -(g.totalStamina * 3); break;
        case JUMP: cost = 25 + g.totalAgility * 0.33 * mod; break;
        case ESSENCE_SHIELD: cost = g.maxEssence * 0.4; break;
        case ATTACK_POWER: case ATTACK_LEAP: cost = 15 + g.totalAttack * 1.5 * mod; break;
        case ATTACK_MEDIUM: cost = 10 + g.totalAttack * 1.0 * mod; break;
        case ATTACK_QUICK: cost = 5 + g.totalAttack * 0.25 * mod; break;
        case NEUTRON_COLLISION: case METEOR_SHOWER: case GRAVITY_PLUNGE: cost = 500; break;
        // The absolute value makes the cost grow with distance from zero on either side: a spirit
        // of 30 or of -30 both cost 70.
        case KNIGHTLY_RESOLVE: cost = 40 + std::abs(decimalCeil(g.currentSpirit)); break;
        case REAPERS_BARGAIN: cost = decimalCeil(g.maxEssence * 0.25); break;
        case HEAVENLY_LIGHT: cost = decimalCeil(g.maxEssence * 0.9); break;
        default: {
            // Indexed by rank; entry 0 only fills the place, since the branch runs for ranks above
            // 0.
            static constexpr double rankFactor[] = {0, 0.75, 0.7, 0.65, 0.6, 0.5};
            if (const int rank = elementalRank(id); rank > 0) {
                // Ranked spells are priced by the damage they deal with no defender given. A rank
                // 3 spell of 100 damage costs 100 x 1.3 x 0.65 = 84.5 before the later steps. The
                // break leaves the whole switch, so the tier formula and the NECROTIZED doubling
                // below do not apply to them.
                cost = getSkillDamage(skill, g, nullptr) * mod * rankFactor[rank];
                break;
            }
            const double T = decimalTrunc(skill.skillTier);
            const double L = static_cast<double>(g.characterLevel);
            // Tier 3 starts a second formula with a steeper level growth and the extra factor. At
            // level 10, tier 2 costs 2 x 20 x 1.33 = 53.2 and tier 3 costs 3 x 18 x 1.35 x 1.3 =
            // 94.77.
            cost = T < 3 ? T * 20 * (1 + L * 0.033) : T * 18 * (1 + L * 0.035) * mod;
            if (id == LETHARGY) cost = decimalCeil(cost * 0.5) * mod;
            if (skill.element != "physical") {
                // Replaces the tier price for skills that are not physical: tier 2 at level 10
                // gives 50 x 1.33 x 1.3 = 86.45.
                cost = (T * 0.5 * 50) * (1 + L * 0.033) * mod;
                if (hasStatus(g, TomeOfStatusEffects::statusEffectTypes::NECROTIZED)) cost *= 2;
            }
        }
    }
    // The tree discount also reaches the fixed prices from the switch, so a warfare skill with a
    // base cost of 100 ends at 40 and a survival skill at 75.
    if (skill.talentTree == "warfare") cost = decimalCeil(cost * 0.4);
    else if (skill.talentTree == "survival") cost = decimalCeil(cost * 0.75);
    if (RecordContext::isExtremeCold()) cost *= 2;
    if (isElementalSkill(id)) {
        // An amount of 0 means the talent gives nothing, and the cost is left as it is.
        const double a = talentFirstAmount(g, TomeOfTalents::WISE_MAGI);
        if (a != 0) cost = JEXUtils::get().subtractPercent(cost, a);
    }
    // Capped last, after the doublings, so a gladiator with a full pool can pay for any skill.
    if (cost > g.maxEssence) cost = g.maxEssence;
    return static_cast<int>(decimalCeil(cost));
}

// Returns the chance in percent together with the text that explains it. Three paths exist:
// LIMB_FROM_LIMB by level difference, other unique skills with their base chance unchanged, and
// the rest through the gladiator's own calculation.
std::pair<int, std::string> TomeOfSkills::getSkillHitChance(Skill& skill, GladiatorObject& g,
                                                            GladiatorObject* e, bool simulated) {
    (void)simulated;
    skill.ID = static_cast<std::int64_t>(skill.ID);
    // Overwrites skillID in the caller's object, so the two identifiers agree before the
    // comparison with LIMB_FROM_LIMB below.
    skill.skillID = skill.ID;
    double B = static_cast<double>(skill.baseHitChance);
    std::string text = addLineBreak("") + g.characterName + "\n" + engine::tr("BASE_HIT_CHANCE") + " : " +
                       doColourizeStat(B) + "%" + "\n";
    double chance = 0;
    if (skill.uniqueSkill) {
        if (skill.skillID == LIMB_FROM_LIMB) {
            if (e && e->checkIsArenaChampion()) {
                text += "\n" + engine::tr("ARENA_CHAMPION") + ": " + doColourizeStat(-10);
                B -= 10;
            }
            // Without a defender the levels cancel out.
            const double eLevel = e ? static_cast<double>(e->characterLevel) : static_cast<double>(g.characterLevel);
            // Each level of difference is worth two points: base 50 with level 12 against level 10
            // gives 54, or 44 if the defender is an arena champion.
            double S = B + (static_cast<double>(g.characterLevel) * 2 - eLevel * 2);
            text += "\n" + engine::tr("GLADIATOR_LEVEL") + " : " + doColourizeStat(S);
            // Even the best case stays at 90 and the worst at 1. The text was written before this
            // limit, so it may show a figure outside that range.
            S = std::clamp(S, 1.0, 90.0);
            return {static_cast<int>(decimalRound(S)), text};
        }
        return {static_cast<int>(skill.baseHitChance), text};
    }
    const NumberAndText hit = g.getHitChance(B, skill, e);
    chance = hit.first;
    text += hit.second;
    // A skill on oneself without an attack area has nothing to explain, so its text is emptied.
    // The limit that follows lifts its chance from 0 to 1.
    if (skill.attackArea == "none" && skill.targetSelf) {
        chance = 0;
        text.clear();
    }
    chance = std::clamp(chance, 1.0, 100.0);
    return {static_cast<int>(decimalRound(chance)), text};
}

// A named area maps straight to its animation word; any other value, such as "none", picks an area
// by chance.
std::string TomeOfSkills::getAnimName(std::string_view attackArea) {
    if (attackArea == "head") return "Head";
    if (attackArea == "torso") return "Torso";
    if (attackArea == "arms") return "Arms";
    if (attackArea == "legs") return "Legs";
    if (GameModes::get().isMultiplayer()) {
        // Both machines share this number, so both show the same area.
        const int dice = RecordContext::commonDiceRoll();
        // The bands are inclusive at the top: 25 is still Legs and 26 is Arms. Both machines must
        // use the same bounds, or the same roll would show different areas.
        if (dice <= 25) return "Legs";
        if (dice <= 50) return "Arms";
        if (dice <= 75) return "Torso";
        return "Head";
    }
    static constexpr std::string_view areas[] = {"Head", "Torso", "Arms", "Legs"};
    return std::string(areas[JEXUtils::get().randomBetween(0, 3)]);
}

// MOLTEN_DEATH counts as elemental for the talent discount although it has no rank, so its price
// comes from the tier formula instead of its damage.
bool TomeOfSkills::isElementalSkill(int id) { return elementalRank(id) > 0 || id == MOLTEN_DEATH; }

}  // namespace game
