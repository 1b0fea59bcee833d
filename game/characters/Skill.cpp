/*
 * Fills a skill from its table row and passes a skill's facts on to the effect tome. The level and
 * the bound item are derived from fields already copied from the row, so those steps have to stay
 * after the copying.
 */
#include "game/characters/Skill.h"

#include "game/tomes/TomeOfArtefacts.h"
#include "game/tomes/TomeOfStatusEffects.h"

#include <cmath>

namespace game {

// The effect table lives with the tome; it reads only these facts of the skill.
StatusEffect TomeOfStatusEffects::getStatusEffect(const Skill& skill) {
    // A skillID of 0 counts as unset, and the plain ID is used in its place.
    return getStatusEffect(skill.skillName, skill.element, skill.targetSelf,
                           static_cast<int>(skill.skillID != 0 ? skill.skillID : skill.ID));
}

std::int64_t Skill::levelForTier(double tier) {
    auto t = static_cast<std::int64_t>(std::trunc(tier));
    // Tier 1 is an exception because the formula would give 0. Tier 2 gives 6, and 3.7 is cut to 3
    // and gives 12.
    return t == 1 ? 3 : t * 6 - 6;
}

Skill::Skill(const SkillRow& row) {
    ID = row.ID;
    skillID = ID;
    skillName = row.skillName;
    fileName = row.fileName;
    talentTree = row.talentTree;
    element = row.element;
    duration = row.duration;
    skillRange = row.skillRange;
    attackArea = row.attackArea;
    targetSelf = row.targetSelf;
    skillTier = row.skillTier;
    buttonSlot = row.buttonSlot;
    baseHitChance = row.baseHitChance;
    cooldownMax = row.cooldownMax;
    essenceCost = 0;
    cooldown = 0;
    animUseName = row.animUseName;
    bypassArmour = row.bypassArmour;
    availableInShop = row.availableInShop;
    knockback = row.knockback;
    itemID = row.itemID;
    // An empty mechanic or area reads as none.
    if (!row.skillMechanic.empty()) skillMechanic = row.skillMechanic;
    if (!row.areaSpecial.empty()) areaSpecial = row.areaSpecial;
    uniqueSkill = row.uniqueSkill;
    skillLevel = levelForTier(skillTier);
    if (itemID > 0) item = TomeOfArtefacts::generateItemFromItemID(itemID);
}

}  // namespace game
