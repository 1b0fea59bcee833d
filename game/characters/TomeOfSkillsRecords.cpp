// The skill tome's rules over a record: the skills a player may learn or buy, the essence a
// skill costs and its chance to hit. They read the fighter's record, so they live beside it.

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

double talentFirstAmount(const GladiatorObject& g, int talent) { return g.getTalentAmount(talent).first; }

bool hasStatus(const GladiatorObject& g, std::string_view kind) {
    return g.myStatusEffects && g.myStatusEffects->checkForStatusEffect(kind) != 0;
}

}  // namespace

// Builds the skill list by passing each table row through the shop, ownership and talent tree
// filters, then sorting what is left by tier. The tree name "all" means every tree except
// universal and special, an empty name lets every tree through, and another name must match
// exactly. Without game data the list is empty.
std::vector<SkillPtr> TomeOfSkills::getAllSkills(std::string_view talentTree, bool hideIfOwned, bool isShop) {
    std::vector<SkillPtr> out;
    GameData* gd = GlobalVars::get().gameData.get();
    if (!gd) return out;
    GladiatorObject* player = gd->myGladiatorObject.get();
    const std::int64_t playerLevel = player ? player->characterLevel : 1;
    for (const SkillRow& rawRow : gd->skillsData) {
        std::optional<SkillRow> row;
        // With a player present, the row comes from the player's own skill tome rather than from
        // the raw table, and an ID that yields nothing there is left out of the list.
        if (player && player->mySkills) row = player->mySkills->retrieveSkillFromData(rawRow.ID);
        else row = rawRow;
        if (!row) continue;
        auto skill = std::make_shared<Skill>(*row);
        // The shop looks five levels ahead: a level 3 player is offered skills up to level 8. With
        // no player the level counts as 1, so the limit is 6.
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
    // Tiers are compared after truncation, so skills whose tiers truncate to the same number count
    // as equal, and the stable sort keeps them in table order.
    std::stable_sort(out.begin(), out.end(),
                     [](const SkillPtr& a, const SkillPtr& b) { return decimalTrunc(a->skillTier) < decimalTrunc(b->skillTier); });
    return out;
}

SkillPtr TomeOfSkills::getSkillByID(std::int64_t id) {
    GameData* gd = GlobalVars::get().gameData.get();
    if (!gd) return nullptr;
    return getSkillByID(gd->skillsData, id);
}

// Each hit builds a new Skill from the row, and an unknown id gives null, so callers must test the
// result before using it.
SkillPtr TomeOfSkills::getSkillByID(const RowTable<SkillRow>& table, std::int64_t id) {
    const SkillRow* row = table.find(id);
    return row ? std::make_shared<Skill>(*row) : nullptr;
}

// A skill named "NO_SKILL" is a placeholder and counts as absent, just like a null pointer.
bool TomeOfSkills::isSkill(const Skill* skill) { return skill != nullptr && skill->skillName != "NO_SKILL"; }

// Works out the price in a fixed order: a base by skill id, the tree discount, doubling in extreme
// cold, the talent reduction for elemental skills, the cap at maxEssence, and last the rounding
// up. Moving a step changes the prices, because the discounts round up on their own. Unique skills
// leave at once with 0.
int TomeOfSkills::getEssenceCost(const Skill& skill, GladiatorObject& g) {
    if (skill.uniqueSkill) return 0;
    constexpr double mod = 1.3;
    // skillID wins when it is set, and ID is the fallback when skillID is 0. Check uses the same
    // rule, so both agree on which skill is meant.
    const auto id = static_cast<int>(skill.skillID != 0 ? skill.skillID : skill.ID);
    double cost = 0;
    switch (id) {
        case DETONATE: case SURRENDER: case BLOOD_PACT: case ARIA_OF_RESPITE: case WAIL: cost = 0; break;
        // Resting and walking have negative costs: 10 stamina gives -60 for REST and -30 for a
        // step. The affordability test compares currentEssence with this number, so a negative
        // cost passes it even at 0 essence.
        case REST: cost = -(g.totalStamina * 6); break;
        case SHOVE: case GRAPPLE: cost = g.totalVitality * mod * 1.5; break;
        case WALK_FORWARD: case WALK_BACKWARD: cost = -(g.totalStamina * 3); break;
        // With 100 agility this is 25 + 100 * 0.33 * 1.3 = 67.9, which ends as 68 if no later step
        // changes it.
        case JUMP: cost = 25 + g.totalAgility * 0.33 * mod; break;
        case ESSENCE_SHIELD: cost = g.maxEssence * 0.4; break;
        case ATTACK_POWER: case ATTACK_LEAP: cost = 15 + g.totalAttack * 1.5 * mod; break;
        case ATTACK_MEDIUM: cost = 10 + g.totalAttack * 1.0 * mod; break;
        case ATTACK_QUICK: cost = 5 + g.totalAttack * 0.25 * mod; break;
        case NEUTRON_COLLISION: case METEOR_SHOWER: case GRAVITY_PLUNGE: cost = 500; break;
        case KNIGHTLY_RESOLVE: cost = 40 + std::abs(decimalCeil(g.currentSpirit)); break;
        case REAPERS_BARGAIN: cost = decimalCeil(g.maxEssence * 0.25); break;
        case HEAVENLY_LIGHT: cost = decimalCeil(g.maxEssence * 0.9); break;
        default: {
            static constexpr double rankFactor[] = {0, 0.75, 0.7, 0.65, 0.6, 0.5};
            // Elemental skills are priced from their own damage, computed without a target. The
            // factor falls as the rank rises: 200 damage costs 200 * 1.3 * 0.75 = 195 at rank 1
            // and 130 at rank 5. Slot 0 only fills the index, and a rank above 5 would read past
            // the table.
            if (const int rank = elementalRank(id); rank > 0) {
                cost = getSkillDamage(skill, g, nullptr) * mod * rankFactor[rank];
                break;
            }
            const double T = decimalTrunc(skill.skillTier);
            const double L = static_cast<double>(g.characterLevel);
            // The last factor belongs to the second formula only. At level 10, tier 2 gives 2 * 20
            // * 1.33 = 53.2 and tier 3 gives 3 * 18 * 1.35 * 1.3 = 94.77.
            cost = T < 3 ? T * 20 * (1 + L * 0.033) : T * 18 * (1 + L * 0.035) * mod;
            if (id == LETHARGY) cost = decimalCeil(cost * 0.5) * mod;
            // This replaces the cost computed above instead of adding to it, and it also covers
            // the element "none". Tier 2 at level 10 gives 2 * 25 * 1.33 * 1.3 = 86.45, or 172.9
            // while necrotized.
            if (skill.element != "physical") {
                cost = (T * 0.5 * 50) * (1 + L * 0.033) * mod;
                if (hasStatus(g, TomeOfStatusEffects::statusEffectTypes::NECROTIZED)) cost *= 2;
            }
        }
    }
    // The discount also reaches the fixed prices of the switch. A base of 94.77 becomes 38 for a
    // warfare skill and 72 for a survival skill.
    if (skill.talentTree == "warfare") cost = decimalCeil(cost * 0.4);
    else if (skill.talentTree == "survival") cost = decimalCeil(cost * 0.75);
    if (RecordContext::isExtremeCold()) cost *= 2;
    if (isElementalSkill(id)) {
        const double a = talentFirstAmount(g, TomeOfTalents::WISE_MAGI);
        if (a != 0) cost = JEXUtils::get().subtractPercent(cost, a);
    }
    // The cap comes after the doublings, so they cannot push a price beyond the fighter's whole
    // pool.
    if (cost > g.maxEssence) cost = g.maxEssence;
    return static_cast<int>(decimalCeil(cost));
}

// Returns the chance in percent together with the text that explains it, which opens with the base
// chance and grows with each modifier. Of the unique skills only LIMB_FROM_LIMB is adjusted; the
// others return their base chance as it stands, without the clamp.
std::pair<int, std::string> TomeOfSkills::getSkillHitChance(Skill& skill, GladiatorObject& g,
                                                            GladiatorObject* e, bool simulated) {
    (void)simulated;
    skill.ID = static_cast<std::int64_t>(skill.ID);
    // This changes the caller's skill: skillID takes the value of ID, so the LIMB_FROM_LIMB test
    // and getHitChance below see the two fields in agreement.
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
            // Each level of difference is worth two points. Base 50 with a level 12 attacker
            // against a level 10 defender gives 54, or 44 when the defender is an arena champion.
            // The result is then held between 1 and 90.
            double S = B + (static_cast<double>(g.characterLevel) * 2 - eLevel * 2);
            text += "\n" + engine::tr("GLADIATOR_LEVEL") + " : " + doColourizeStat(S);
            S = std::clamp(S, 1.0, 90.0);
            return {static_cast<int>(decimalRound(S)), text};
        }
        return {static_cast<int>(skill.baseHitChance), text};
    }
    const NumberAndText hit = g.getHitChance(B, skill, e);
    chance = hit.first;
    text += hit.second;
    // A self-targeted skill without an attack area has nothing to hit, so its explanation is
    // dropped. The clamp below still lifts the 0 to 1, so callers receive 1 with an empty text.
    if (skill.attackArea == "none" && skill.targetSelf) {
        chance = 0;
        text.clear();
    }
    chance = std::clamp(chance, 1.0, 100.0);
    return {static_cast<int>(decimalRound(chance)), text};
}

// Turns an attack area into the animation's body part name. An area outside the four known ones
// gets a drawn part: from the shared roll in multiplayer, where 50 gives Arms and 51 gives Torso,
// and from a local random number otherwise.
std::string TomeOfSkills::getAnimName(std::string_view attackArea) {
    if (attackArea == "head") return "Head";
    if (attackArea == "torso") return "Torso";
    if (attackArea == "arms") return "Arms";
    if (attackArea == "legs") return "Legs";
    if (GameModes::get().isMultiplayer()) {
        // Both machines share this number, so both show the same area.
        const int dice = RecordContext::commonDiceRoll();
        if (dice <= 25) return "Legs";
        if (dice <= 50) return "Arms";
        if (dice <= 75) return "Torso";
        return "Head";
    }
    static constexpr std::string_view areas[] = {"Head", "Torso", "Arms", "Legs"};
    // The bounds 0 and 3 are the first and last index of the array, so they have to change along
    // with it.
    return std::string(areas[JEXUtils::get().randomBetween(0, 3)]);
}

}  // namespace game
