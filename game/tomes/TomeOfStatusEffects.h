#pragma once

// The kinds of lasting effect a fighter can carry, and the two builders of effect records:
// from a skill (what the skill inflicts or grants) and by kind name (what a rule imposes).

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/tomes/StatusEffect.h"

namespace game {

class Skill;

class TomeOfStatusEffects {
public:
    struct statusEffectTypes {
        static constexpr std::string_view NORMAL = "normal";
        static constexpr std::string_view FROZEN = "frozen";
        static constexpr std::string_view IMMOLATED = "immolated";
        static constexpr std::string_view POISONED = "poisoned";
        static constexpr std::string_view NECROTIZED = "necrotized";
        static constexpr std::string_view SCARED = "scared";
        static constexpr std::string_view ENRAGED = "enraged";
        static constexpr std::string_view STUNNED = "stunned";
        static constexpr std::string_view ELECTRIFIED = "electrified";
        static constexpr std::string_view IMMOBILE = "immobile";
        static constexpr std::string_view SLOWED = "slowed";
        static constexpr std::string_view HASTENED = "hastened";
        static constexpr std::string_view CONFUSED = "confused";
        static constexpr std::string_view GALVANIZED = "galvanized";
        static constexpr std::string_view BATTLE_RAGE = "battle_rage";
        static constexpr std::string_view INDOMITABLE = "indomitable";
        static constexpr std::string_view UNYIELDING = "unyielding";
        static constexpr std::string_view FEROCIOUS = "ferocious";
        static constexpr std::string_view ANGUISHED = "anguished";
        static constexpr std::string_view WRETCHED = "wretched";
        static constexpr std::string_view DEMORALIZED = "demoralized";
        static constexpr std::string_view DESPAIRING = "despairing";
        static constexpr std::string_view HOPELESS = "hopeless";
        static constexpr std::string_view SHIELD_BLOCK = "shield_block";
        static constexpr std::string_view RESTING = "rest";
        static constexpr std::string_view ESSENCE_SHIELD = "essence_shield";
        static constexpr std::string_view PHALANX = "phalanx";
        static constexpr std::string_view BOUNDLESS_ENERGY = "boundless_energy";
        static constexpr std::string_view EXTRA_STRENGTH = "extra_strength";
        static constexpr std::string_view EXTRA_VITALITY = "extra_vitality";
        static constexpr std::string_view EXTRA_AGILITY = "extra_agility";
        static constexpr std::string_view EXTRA_CHARISMA = "extra_charisma";
        static constexpr std::string_view EXTRA_ATTACK = "extra_attack";
        static constexpr std::string_view EXTRA_DEFENCE = "extra_defence";
        static constexpr std::string_view EXTRA_INTELLECT = "extra_intellect";
        static constexpr std::string_view EXTRA_STAMINA = "extra_stamina";
        static constexpr std::string_view PENALTY_STRENGTH = "penalty_strength";
        static constexpr std::string_view PENALTY_VITALITY = "penalty_vitality";
        static constexpr std::string_view PENALTY_AGILITY = "penalty_agility";
        static constexpr std::string_view PENALTY_CHARISMA = "penalty_charisma";
        static constexpr std::string_view PENALTY_ATTACK = "penalty_attack";
        static constexpr std::string_view PENALTY_DEFENCE = "penalty_defence";
        static constexpr std::string_view PENALTY_INTELLECT = "penalty_intellect";
        static constexpr std::string_view PENALTY_STAMINA = "penalty_stamina";
        static constexpr std::string_view COLOSSUS = "colossus";
        static constexpr std::string_view LITTLE_FAT_KID = "little_fat_kid";
        static constexpr std::string_view HEX = "hex";
        static constexpr std::string_view IRON_WILL = "iron_will";
        static constexpr std::string_view SECOND_WIND = "second_wind";
        static constexpr std::string_view FUSING = "fusing";
        static constexpr std::string_view FLEET_FOOT = "fleet_foot";
        static constexpr std::string_view ROCK_OF_AGES = "rock_of_ages";
        static constexpr std::string_view IMPERVIOUS = "impervious";
        static constexpr std::string_view BLEEDING = "bleeding";
        static constexpr std::string_view HEALING = "healing";
        static constexpr std::string_view DETONATING = "detonating";
    };
    // All 56 kind values in table order.
    static const std::array<std::string_view, 56>& allStatusEffectTypes();

    // The effect a skill causes; a no-effect record (kind "normal", amt -1) when none.
    // Accepts any record with skillID, skillName, element and targetSelf set. Defined beside the
    // skill record (characters/); it reads those four and asks the overload below.
    [[nodiscard]] static StatusEffect getStatusEffect(const Skill& skill);
    // The same from the skill's facts: id is its skillID, or its ID when that is 0.
    [[nodiscard]] static StatusEffect getStatusEffect(std::string_view skillName, std::string_view element,
                                                      bool targetSelf, int id);
    // An effect imposed by a rule; negativeEffect is left for the status-effect system to set.
    [[nodiscard]] static StatusEffect addStatusEffectByName(std::string_view statusEffectType,
                                                            int amt = 1, int coolDownMax = 9);
    // The five good (or evil) spirit states, in their fixed order.
    [[nodiscard]] static std::vector<std::string> getSpiritArray(bool good);

    // "STATUS_FROZEN"; and the description key ("STATUS_BONUS_STAT" for extra_ kinds,
    // "STATUS_PENALTY_STAT" for penalty_ kinds, else the name key + "_DESC").
    [[nodiscard]] static std::string getStatusNameKey(std::string_view statusEffectType);
    [[nodiscard]] static std::string getStatusDescKey(std::string_view statusEffectType);
};

}  // namespace game
