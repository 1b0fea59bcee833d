/*
 * Gives one spelling to each kind that is stored or compared, split into nested structs that serve
 * purely as name scopes. Nothing here has state or needs an object: the constants are compile-time
 * views of string literals, which last for the whole program. Views compare by characters, so text
 * read back from storage matches whichever object holds it.
 */
#pragma once

// Damage, element, outcome and defence kinds. The values are stored and compared; element
// values are the `element` field of skills, runes and status effects, and a damage level's
// value is also the translation key of its outcome label.

#include <string_view>

namespace game {

class DamageTypes {
public:
    // ESSENCE has the same text here and in elementTypes, but HEAL is "heal" while the element
    // HEALING is "healing", so the two sets cannot stand in for each other.
    struct splatTypes {
        static constexpr std::string_view DAMAGE = "damage";
        static constexpr std::string_view HEAL = "heal";
        static constexpr std::string_view ESSENCE = "essence";
    };

    struct elementTypes {
        static constexpr std::string_view NONE = "none";
        static constexpr std::string_view PHYSICAL = "physical";
        static constexpr std::string_view SONIC = "sonic";
        static constexpr std::string_view FIRE = "fire";
        static constexpr std::string_view FROST = "frost";
        static constexpr std::string_view LIGHTNING = "lightning";
        static constexpr std::string_view POISON = "poison";
        static constexpr std::string_view NECROTIC = "necrotic";
        static constexpr std::string_view PSYCHIC = "psychic";
        static constexpr std::string_view HEALING = "healing";
        static constexpr std::string_view ESSENCE = "essence";
        static constexpr std::string_view MISC = "misc";
    };

    // Outcomes are spelled as past forms: "blocked" here does not equal "block" in defendTypes, so
    // going from a defence to its outcome takes an explicit mapping.
    struct damageLevels {
        static constexpr std::string_view BLOCKED = "blocked";
        static constexpr std::string_view DODGED = "dodged";
        static constexpr std::string_view PARRIED = "parried";
        static constexpr std::string_view IGNORED = "ignored";
        static constexpr std::string_view RESISTED = "resisted";
        static constexpr std::string_view TRIVIAL = "trivial";
        static constexpr std::string_view REGULAR = "regular";
        static constexpr std::string_view CRITICAL = "critical";
        static constexpr std::string_view GRIEVOUS = "grievous";
        static constexpr std::string_view FATAL = "fatal";
        static constexpr std::string_view ARMOUR = "armour";
        // Written in camel case, and comparison is case-sensitive, so the capitals are part of the
        // value.
        static constexpr std::string_view ARMOUR_AND_REGULAR = "armourAndRegular";
        static constexpr std::string_view YIELD = "yield";
        static constexpr std::string_view IMMUNE = "immune";
    };

    struct defendTypes {
        static constexpr std::string_view BLOCK = "block";
        static constexpr std::string_view PARRY = "parry";
        static constexpr std::string_view DODGE = "dodge";
        static constexpr std::string_view RESIST = "resist";
        static constexpr std::string_view IGNORE = "ignore";
    };
};

}  // namespace game
