#pragma once

// One learned skill, built from a row of the skills table. A skill may be bound to a backpack
// item (potions and other usable items), which the skill then uses up.

#include "game/characters/InventoryItem.h"
#include "game/globals/GameDataRows.h"

#include <cstdint>
#include <memory>
#include <string>

namespace game {

class Skill {
public:
    std::int64_t ID = 0;
    std::int64_t skillID = 0;
    std::string skillName;
    std::string fileName;
    std::string talentTree;
    std::string element;
    std::int64_t essenceCost = 0;  // computed by the skill tome, never stored here
    std::int64_t currentLevel = 1;
    std::int64_t duration = 0;
    std::string skillRange;
    std::string attackArea;
    bool targetSelf = false;
    std::int64_t skillLevel = 0;  // 3 for tier 1, otherwise tier * 6 - 6
    std::int64_t maxLevel = 0;
    std::int64_t buttonSlot = 0;
    std::int64_t baseHitChance = 0;
    std::int64_t cooldown = 0;
    std::int64_t cooldownMax = 0;
    std::string animUseName;
    InventoryItemPtr item;  // the backpack item the skill is bound to, or none
    std::int64_t itemID = 0;
    std::int64_t itemGoldCost = 0;
    std::int64_t itemStarCost = 0;
    std::int64_t itemPowerOrbCost = 0;
    std::int64_t itemFinalCost = 0;
    bool isSkill = true;
    double skillTier = 0;
    bool availableInShop = false;
    bool knockback = false;
    bool uniqueSkill = false;
    std::string skillMechanic = "none";
    std::string areaSpecial = "none";
    bool bypassArmour = false;
    std::int64_t skillDamage = 0;

    Skill() = default;
    // Builds from a skills-table row; a row naming an item id gets a fresh item of that id.
    explicit Skill(const SkillRow& row);

    // The level a skill of this tier belongs to.
    [[nodiscard]] static std::int64_t levelForTier(double tier);
};

using SkillPtr = std::shared_ptr<Skill>;

}  // namespace game
