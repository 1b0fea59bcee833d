/*
 * Builds status-effect records in two ways, from a skill's facts or straight from a kind name, and
 * turns kind names into text keys. For a skill, the element and the tier in its name give a first
 * kind, strength and duration; a table row for the skill's number then replaces all three, and the
 * result is written into the record. The functions keep no state between calls, so they can be
 * called in any order. The kind strings tie the parts together: they fill the records, the spirit
 * lists and the text keys alike.
 */
#include "game/tomes/TomeOfStatusEffects.h"

#include "engine/core/Utf8.h"
#include "game/tomes/TomeOfSkills.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {

using K = TomeOfStatusEffects::statusEffectTypes;
using S = TomeOfSkills;

// One row of the table below, matched by skill number. The kind need not share the skill's name:
// PHALANX grants extra_defence, and FLEET_FOOT grants extra_agility.
struct SkillEffect {
    int skill;
    std::string_view kind;
    int amt;
    // Becomes cooldownMax unchanged, while the running cooldown may start one higher: REST with 2
    // starts at 3 when the skill targets its user.
    int duration;
};

// What a skill inflicts or grants of its own, over whatever its element would cause.
constexpr SkillEffect kSkillEffects[] = {
    {S::REST, K::RESTING, 1, 2},
    {S::SHIELD_BLOCK, K::SHIELD_BLOCK, 4, 5},
    {S::TAUNT, K::STUNNED, 1, 1},
    {S::BOAST, K::ENRAGED, 1, 3},
    {S::INTIMIDATE, K::SCARED, 1, 3},
    {S::PROVOKE, K::CONFUSED, 1, 1},
    {S::SWIFT_CORVALON, K::HASTENED, 1, 5},
    {S::SLUGGISH, K::SLOWED, 1, 5},
    {S::PHALANX, K::EXTRA_DEFENCE, 8, 6},
    {S::HEX, K::HEX, 14, 6},
    {S::MIGHTY_SMASH, K::STUNNED, 1, 1},
    {S::ESSENCE_SHIELD, K::ESSENCE_SHIELD, 1, 6},
    {S::BOUNDLESS_ENERGY, K::BOUNDLESS_ENERGY, 1, 5},
    {S::KNIGHTLY_RESOLVE, K::EXTRA_DEFENCE, 10, 4},
    {S::THIS_IS_ZEZARIR, K::STUNNED, 1, 1},
    {S::COLOSSUS, K::COLOSSUS, 25, 6},
    {S::REAPERS_BARGAIN, K::EXTRA_DEFENCE, 20, 1},
    {S::LITTLE_FAT_KID, K::LITTLE_FAT_KID, 25, 6},
    {S::DRINK_STRENGTH_POTION, K::EXTRA_STRENGTH, 10, 4},
    {S::DRINK_AGILITY_POTION, K::EXTRA_AGILITY, 10, 4},
    {S::DRINK_VITALITY_POTION, K::EXTRA_VITALITY, 10, 4},
    {S::DRINK_INTELLECT_POTION, K::EXTRA_INTELLECT, 10, 4},
    {S::DRINK_ATTACK_POTION, K::EXTRA_ATTACK, 10, 4},
    {S::DRINK_DEFENCE_POTION, K::EXTRA_DEFENCE, 10, 4},
    {S::DRINK_STAMINA_POTION, K::EXTRA_STAMINA, 10, 4},
    {S::DRINK_CHARISMA_POTION, K::EXTRA_CHARISMA, 10, 4},
    {S::DRINK_SUPERIOR_STRENGTH_POTION, K::EXTRA_STRENGTH, 20, 4},
    {S::DRINK_SUPERIOR_AGILITY_POTION, K::EXTRA_AGILITY, 20, 4},
    {S::DRINK_SUPERIOR_VITALITY_POTION, K::EXTRA_VITALITY, 20, 4},
    {S::DRINK_SUPERIOR_INTELLECT_POTION, K::EXTRA_INTELLECT, 20, 4},
    {S::DRINK_SUPERIOR_ATTACK_POTION, K::EXTRA_ATTACK, 20, 4},
    {S::DRINK_SUPERIOR_DEFENCE_POTION, K::EXTRA_DEFENCE, 20, 4},
    {S::DRINK_SUPERIOR_STAMINA_POTION, K::EXTRA_STAMINA, 20, 4},
    {S::DRINK_SUPERIOR_CHARISMA_POTION, K::EXTRA_CHARISMA, 20, 4},
    {S::STUPIFY, K::PENALTY_INTELLECT, 20, 6},
    {S::REPUGNUS, K::PENALTY_CHARISMA, 20, 6},
    {S::SUPRAGENIUS, K::EXTRA_INTELLECT, 20, 6},
    {S::GREAT_AURA, K::EXTRA_CHARISMA, 20, 6},
    {S::REQUIEM_OF_STORMS, K::ELECTRIFIED, 3, 3},
    {S::ULTRA_SMASH, K::STUNNED, 2, 2},
    {S::MOLTEN_DEATH, K::IMMOLATED, 3, 3},
    {S::LETHARGY, K::PENALTY_STAMINA, 10, 6},
    {S::ANCESTRAL_WARCRY, K::DEMORALIZED, 4, 4},
    {S::OCCULT_AURA, K::ANGUISHED, 4, 4},
    {S::CALL_OF_THE_SEA, K::STUNNED, 2, 2},
    {S::ELEMENTAL_FUSING, K::FUSING, 33, 5},
    {S::FLEET_FOOT, K::EXTRA_AGILITY, 10, 5},
    {S::ROCK_OF_AGES, K::IMPERVIOUS, 4, 4},
    {S::PHOTOSYNTHESIS, K::HEALING, 80, 4},
    {S::BUBBLE_UP, K::HEALING, 60, 6},
    {S::PARASITIC_BITE, K::POISONED, 10, 3},
    {S::SUPPRESSIVE_FIRE, K::PENALTY_DEFENCE, 10, 3},
    {S::TRUE_SHOT, K::PENALTY_ATTACK, 6, 3},
    {S::HEART_PIERCE, K::SCARED, 1, 3},
    {S::DETONATE, K::DETONATING, 1, 999},
};

// The size is fixed at 56 here and in the header. A new kind needs both raised: a surplus entry
// does not compile, but a missing one silently leaves an empty string at the end.
constexpr std::array<std::string_view, 56> kAllTypes = {
    K::NORMAL, K::FROZEN, K::IMMOLATED, K::POISONED, K::NECROTIZED, K::SCARED, K::ENRAGED,
    K::STUNNED, K::ELECTRIFIED, K::IMMOBILE, K::SLOWED, K::HASTENED, K::CONFUSED, K::GALVANIZED,
    K::BATTLE_RAGE, K::INDOMITABLE, K::UNYIELDING, K::FEROCIOUS, K::ANGUISHED, K::WRETCHED,
    K::DEMORALIZED, K::DESPAIRING, K::HOPELESS, K::SHIELD_BLOCK, K::RESTING, K::ESSENCE_SHIELD,
    K::PHALANX, K::BOUNDLESS_ENERGY, K::EXTRA_STRENGTH, K::EXTRA_VITALITY, K::EXTRA_AGILITY,
    K::EXTRA_CHARISMA, K::EXTRA_ATTACK, K::EXTRA_DEFENCE, K::EXTRA_INTELLECT, K::EXTRA_STAMINA,
    K::PENALTY_STRENGTH, K::PENALTY_VITALITY, K::PENALTY_AGILITY, K::PENALTY_CHARISMA,
    K::PENALTY_ATTACK, K::PENALTY_DEFENCE, K::PENALTY_INTELLECT, K::PENALTY_STAMINA, K::COLOSSUS,
    K::LITTLE_FAT_KID, K::HEX, K::IRON_WILL, K::SECOND_WIND, K::FUSING, K::FLEET_FOOT,
    K::ROCK_OF_AGES, K::IMPERVIOUS, K::BLEEDING, K::HEALING, K::DETONATING,
};

}  // namespace

const std::array<std::string_view, 56>& TomeOfStatusEffects::allStatusEffectTypes() { return kAllTypes; }

StatusEffect TomeOfStatusEffects::getStatusEffect(std::string_view skillName, std::string_view element,
                                                  bool targetSelf, int id) {
    StatusEffect rec;
    // A strength of -1 marks the record as carrying no effect, and it stays if neither element nor
    // table supplies one.
    rec.amt = -1;
    rec.skillName = std::string(skillName);
    rec.element = std::string(element);
    rec.negativeEffect = !targetSelf;

    // The ranked bolts carry their tier as the last character ("FROST_BOLT_4").
    int tier = 1;
    const std::string_view name = skillName;
    // The size test comes first because size() - 2 would wrap round on a shorter name. Only a
    // single digit right after an underscore counts, so a name ending in "_12" stays at tier 1.
    // The cast keeps isdigit defined for negative char values.
    if (name.size() >= 2 && name[name.size() - 2] == '_' &&
        std::isdigit(static_cast<unsigned char>(name.back())))
        tier = name.back() - '0';

    std::string_view kind = K::NORMAL;
    int amt = -1;
    int duration = 0;
    const std::string_view el = element;
    if (el == "fire") {
        kind = K::IMMOLATED; amt = tier; duration = tier;
    } else if (el == "frost") {
        kind = K::FROZEN; amt = tier; duration = tier + 1;
    } else if (el == "lightning") {
        // Strength stops at 3 and duration runs one below it: tier 5 gives 3 and 2, while tier 1
        // gives 1 and 0, which the minimum further down lifts to 1.
        kind = K::ELECTRIFIED; amt = std::min(tier, 3); duration = amt - 1;
    } else if (el == "poison") {
        kind = K::POISONED; amt = tier; duration = tier + 2;
    } else if (el == "necrotic") {
        kind = K::NECROTIZED; amt = tier; duration = tier + 1;
    }

    // Runs after the element choice so that a listed skill overrides it entirely; nothing is
    // merged. The first matching row wins, so a second row for the same skill would have no
    // effect.
    for (const SkillEffect& e : kSkillEffects) {
        if (e.skill == id) {
            kind = e.kind; amt = e.amt; duration = e.duration;
            break;
        }
    }
    duration = std::max(duration, 1);

    // Zero passes as a real strength; only -1 means none. For "FROST_BOLT_4" with element "frost",
    // no table row and another target, this stores frozen, strength 4, and 5 for both cooldowns;
    // aimed at the user, cooldown would be 6.
    if (amt >= 0) {
        rec.statusEffectType = std::string(kind);
        rec.amt = amt;
        rec.cooldownMax = duration;
        rec.skillID = id;
        // A self-granted effect loses its first step in the user's own round end.
        rec.cooldown = targetSelf ? duration + 1 : duration;
    } else {
        rec.cooldownMax = 1;
    }
    return rec;
}

// The kind is stored as given, without a check against the known list. Unlike a self-granted skill
// effect, cooldown starts equal to cooldownMax with no extra step, and the skill name, element and
// skill number keep the record's defaults.
StatusEffect TomeOfStatusEffects::addStatusEffectByName(std::string_view statusEffectType, int amt,
                                                        int coolDownMax) {
    StatusEffect rec;
    rec.amt = amt;
    rec.cooldownMax = coolDownMax;
    rec.cooldown = coolDownMax;
    rec.statusEffectType = std::string(statusEffectType);
    return rec;
}

std::vector<std::string> TomeOfStatusEffects::getSpiritArray(bool good) {
    if (good)
        return {std::string(K::GALVANIZED), std::string(K::BATTLE_RAGE), std::string(K::INDOMITABLE),
                std::string(K::UNYIELDING), std::string(K::FEROCIOUS)};
    return {std::string(K::ANGUISHED), std::string(K::WRETCHED), std::string(K::DEMORALIZED),
            std::string(K::DESPAIRING), std::string(K::HOPELESS)};
}

// The key follows the string value, not the constant's name: RESTING holds "rest" and so gives
// "STATUS_REST". Changing a kind's string therefore changes its text keys too.
std::string TomeOfStatusEffects::getStatusNameKey(std::string_view statusEffectType) {
    return "STATUS_" + engine::utf8::asciiUpper(statusEffectType);
}

// The prefix tests come first so that all stat bonuses share one description and all stat
// penalties another: "extra_attack" gives "STATUS_BONUS_STAT", while "frozen" falls through to
// "STATUS_FROZEN_DESC".
std::string TomeOfStatusEffects::getStatusDescKey(std::string_view statusEffectType) {
    if (statusEffectType.starts_with("extra_")) return "STATUS_BONUS_STAT";
    if (statusEffectType.starts_with("penalty_")) return "STATUS_PENALTY_STAT";
    return getStatusNameKey(statusEffectType) + "_DESC";
}

}  // namespace game
